#pragma once
// Programming errors (a broken invariant, a control that is not what the layout says) are not the
// user's doing and must never look like a calculation fault. They stop a debug build at once;
// in a release build the handler ends and the user sees a box that says what happened and where
// to report it.
#include <QString>

#include <stdexcept>

class InternalError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Asserts in a debug build; throws InternalError otherwise.
[[noreturn]] void internalError(const char* what);

// The Japanese text of the internal-error box for an error's description.
QString internalErrorText(const InternalError& error);
