#pragma once
// The program's command line, read before any window exists so that asking for the help text or
// the version needs no display. Qt's own options (-style, -platform, -display ...) are let
// through for QApplication, which reads them from the same arguments.
#include <string>

namespace command_line {

inline constexpr int UsageErrorExitCode = 2;

struct Decision {
    bool openWindow = true; // false: end at once with `exitCode`
    int exitCode = 0;
    std::string standardOutput; // UTF-8
    std::string standardError;  // UTF-8
};

Decision decide(int argc, const char* const* argv);

} // namespace command_line
