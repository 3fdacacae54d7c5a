#pragma once
// The outcome of an operation that may fail in an expected way (a file that will not open, a cell
// that does not read): either its value or an error that says why. Exceptions stay for
// programming errors and the program's edge. std::expected would do, but it is C++23 and the
// fuzz build's clang 14 cannot use libstdc++'s.
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace fallible {

// The error half, so that a function can `return Failure{"why"};` whatever its value type.
template <typename E> struct Failure { E error; };
template <typename E> Failure(E) -> Failure<E>;
Failure(const char*)->Failure<std::string>;

// Reading the value of a failed result, or the error of a successful one, is a programming
// error.
class BadAccess : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

template <typename T, typename E = std::string> class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <typename F>
    requires std::is_constructible_v<E, F> Result(Failure<F> failure)
        : state_(std::in_place_index<1>, E(std::move(failure.error))) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return *checkedValue(); }
    T& value() & { return *checkedValue(); }
    T&& value() && { return std::move(*checkedValue()); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    const E& error() const {
        if (ok()) {
            throw BadAccess("the error of a result that succeeded was read");
        }
        return std::get<1>(state_);
    }

  private:
    std::variant<T, E> state_;

    T* checkedValue() {
        if (!ok()) {
            throw BadAccess("the value of a result that failed was read");
        }
        return &std::get<0>(state_);
    }
    const T* checkedValue() const { return const_cast<Result*>(this)->checkedValue(); }
};

// An operation with nothing to return but its success.
template <typename E> class [[nodiscard]] Result<void, E> {
  public:
    Result() = default;
    template <typename F>
    requires std::is_constructible_v<E, F> Result(Failure<F> failure)
        : error_(E(std::move(failure.error))) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }

    const E& error() const {
        if (ok()) {
            throw BadAccess("the error of a result that succeeded was read");
        }
        return *error_;
    }

  private:
    std::optional<E> error_;
};

// The success of an operation with nothing to return: `return fallible::success();`.
inline Result<void, std::string> success() {
    return {};
}

} // namespace fallible
