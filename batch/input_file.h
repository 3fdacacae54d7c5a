#pragma once
// A batch input opened for reading: a file by its name, or standard input ("-").
#include "batch/csv_reader.h"
#include "fallible/result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace batch {

// What an input may be, and what it is opened for.
enum class InputUse {
    // halvenor-batch's input: a regular file, a FIFO or a device (process substitution, a pipe),
    // read from start to end.
    Stream,
    // A file the window reads: a regular file only. Anything else is refused before it is opened,
    // so that a FIFO nobody writes to or an endless device never holds the window.
    RegularFile,
    // A regular file read and then added to at its end: refused as RegularFile is, and also when
    // the process may not write it.
    RegularFileToAppendTo,
};

class InputFile {
  public:
    // Fails with a one-line Japanese message naming the input and the system's reason, or saying
    // that it is a folder or no regular file.
    static fallible::Result<std::unique_ptr<InputFile>> open(const std::string& path,
                                                             InputUse use = InputUse::Stream);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const struct stat& status() const { return status_; }
    // The size of a regular file; 0 when unknown (a pipe).
    std::uint64_t size() const;
    // Hands out the input's bytes; valid while the file is.
    ReadBytes reader() const;
    // The open file, for a file opened to append to.
    int descriptor() const { return descriptor_; }
    // How messages name the input, ready for a particle: "入力ファイル NAME " or "標準入力".
    const std::string& subject() const { return subject_; }

  private:
    InputFile() = default;

    int descriptor_ = 0; // standard input
    bool owned_ = false;
    struct stat status_ {};
    std::string subject_;
};

} // namespace batch
