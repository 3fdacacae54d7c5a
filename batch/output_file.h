#pragma once
// Where halvenor-batch writes its output, as a careful Unix tool writes it:
// - "-" is standard output, written directly; so is a name that stands for one of the program's own
//   descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N, also through links);
// - a FIFO or a character device (a terminal, /dev/null) is opened and written directly;
// - a regular file or a new name, also through symbolic links (resolved first, so that a link
//   stays a link), is written to a temporary file in its folder, which is synced and renamed over
//   the name only when complete. A file the user may not write is refused, as is one in a folder
//   that cannot take the temporary file (written in place it could be left half-written). The
//   file replaced keeps its mode and, where the process may set
//   it, its owner; a new file gets the mode the umask gives. An interrupted run (an error, a
//   signal handled by handleTerminatingSignals) removes the temporary file and leaves whatever was
//   under the name before.
#include "fallible/result.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace batch {

class OutputFile {
  public:
    // The output named on the command line, ready to take bytes: the temporary file created in
    // the folder (so a folder that cannot take it is found before anything is read), or the FIFO
    // or device opened. Fails with a one-line Japanese message.
    static fallible::Result<std::unique_ptr<OutputFile>> open(const std::string& name);
    ~OutputFile(); // removes the temporary file unless committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Whether writing would replace or add to this file: the same file however it is named.
    bool overwrites(const struct stat& file) const;
    fallible::Result<void> write(std::string_view bytes);
    // A temporary file is synced and renamed over the name; a direct output needs nothing more.
    fallible::Result<void> commit();
    // Empty when the output is written directly.
    const std::string& temporaryPath() const { return temporary_; }
    // How messages name the output, ready for a particle: "出力ファイル NAME " or "標準出力".
    const std::string& subject() const { return subject_; }

  private:
    explicit OutputFile(std::string subject);
    static fallible::Result<std::unique_ptr<OutputFile>> throughDescriptor(std::string subject,
                                                                           int descriptor);
    fallible::Result<void> createTemporary();
    fallible::Failure<std::string> failure(const char* what, int errorNumber) const;

    std::string subject_;
    std::string target_;    // the name the output lands under, links resolved
    std::string temporary_; // empty when written directly
    int descriptor_ = -1;
    bool ownsDescriptor_ = true;
    // The file the output writes into or replaces, when it is a regular file.
    std::optional<struct stat> existing_;
    bool committed_ = false;
};

// SIGINT, SIGTERM, SIGHUP and SIGQUIT remove the temporary file of the open OutputFile and then end
// the program as the signal would; a signal ignored when the program started (nohup, a background
// job) stays ignored. A file size limit (SIGXFSZ) makes the write fail instead of ending the
// program, so it is reported and cleaned up as any write error.
void handleTerminatingSignals();

} // namespace batch
