#include "batch/input_file.h"

#include "batch/system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace batch {
namespace {

bool regularOnly(InputUse use) {
    return use != InputUse::Stream;
}

int openFlags(InputUse use) {
    // Not blocking: a FIFO put in place of a regular file between the look and the opening must
    // not hold the window; it is refused by the look at the opened file.
    if (use == InputUse::RegularFileToAppendTo)
        return O_RDWR | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (use == InputUse::RegularFile)
        return O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    return O_RDONLY | O_CLOEXEC;
}

// Whether the file at `status` can be used; fails with why not, to follow the file's name: a
// folder, or no regular file where one is needed.
fallible::Result<void> usable(const struct stat& status, InputUse use) {
    if (S_ISDIR(status.st_mode))
        return fallible::Failure{"はフォルダです"};
    if (regularOnly(use) && !S_ISREG(status.st_mode))
        return fallible::Failure{"は通常のファイルではありません (FIFO・デバイスなどは開けません)"};
    return fallible::success();
}

} // namespace

fallible::Result<std::unique_ptr<InputFile>> InputFile::open(const std::string& path,
                                                             InputUse use) {
    std::unique_ptr<InputFile> input(new InputFile);
    input->subject_ = path == "-" ? "標準入力" : "入力ファイル " + path + " ";
    const std::string& subject = input->subject_;
    const auto cannotOpen = [&subject] {
        return fallible::Failure{subject + "を開けません: " + systemReason(errno)};
    };
    if (path != "-") {
        struct stat before {};
        if (regularOnly(use) && ::stat(path.c_str(), &before) == 0)
            if (fallible::Result<void> file = usable(before, use); !file)
                return fallible::Failure{subject + file.error()};
        input->descriptor_ = ::open(path.c_str(), openFlags(use));
        if (input->descriptor_ < 0) {
            // A file that may be read but not written is named as such, as cp names it.
            if (use == InputUse::RegularFileToAppendTo && (errno == EACCES || errno == EROFS) &&
                ::access(path.c_str(), R_OK) == 0)
                return fallible::Failure{subject + "に書き込めません: " + systemReason(errno)};
            return cannotOpen();
        }
        input->owned_ = true;
    }
    if (::fstat(input->descriptor_, &input->status_) != 0)
        return cannotOpen();
    if (fallible::Result<void> file = usable(input->status_, use); !file)
        return fallible::Failure{subject + file.error()};
    if (regularOnly(use))
        ::fcntl(input->descriptor_, F_SETFL, ::fcntl(input->descriptor_, F_GETFL) & ~O_NONBLOCK);
    return input;
}

InputFile::~InputFile() {
    if (owned_)
        ::close(descriptor_);
}

std::uint64_t InputFile::size() const {
    return S_ISREG(status_.st_mode) ? static_cast<std::uint64_t>(status_.st_size) : 0;
}

ReadBytes InputFile::reader() const {
    return [descriptor = descriptor_](char* buffer,
                                      std::size_t size) -> fallible::Result<std::size_t> {
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer, size);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                return fallible::Failure{"入力を読めません: " + systemReason(errno)};
        }
    };
}

} // namespace batch
