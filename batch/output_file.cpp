#include "batch/output_file.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace batch {
namespace {

// What a signal handler may touch: a fixed buffer and a flag, set while a temporary file exists.
std::array<char, 4096> pendingTemporary{};
volatile std::sig_atomic_t temporaryPending = 0;

void removePendingTemporary(int signal) {
    if (temporaryPending != 0)
        ::unlink(pendingTemporary.data());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permissions a newly created file gets, as if opened with mode 0666.
mode_t createdFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
    temporary_ = folderOf(path_) + "/." + baseNameOf(path_) + ".XXXXXX";
    if (temporary_.size() >= pendingTemporary.size())
        throw std::runtime_error("出力ファイルの名前が長すぎます: " + path_);
    descriptor_ = ::mkstemp(temporary_.data());
    if (descriptor_ < 0)
        fail("を作れません");
    std::memcpy(pendingTemporary.data(), temporary_.c_str(), temporary_.size() + 1);
    temporaryPending = 1;
}

OutputFile::~OutputFile() {
    if (committed_)
        return;
    temporaryPending = 0;
    if (descriptor_ >= 0)
        ::close(descriptor_);
    ::unlink(temporary_.c_str());
}

void OutputFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail("に書き込めません");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OutputFile::commit() {
    if (::fchmod(descriptor_, createdFileMode()) != 0 || ::fsync(descriptor_) != 0)
        fail("に書き込めません");
    if (::close(descriptor_) != 0) {
        descriptor_ = -1;
        fail("に書き込めません");
    }
    descriptor_ = -1;
    // From here on the signal handler must not remove the name: after the rename it is the
    // output's.
    temporaryPending = 0;
    if (::rename(temporary_.c_str(), path_.c_str()) != 0)
        fail("を置き換えられません");
    committed_ = true;
    // The rename itself is made durable by syncing the folder.
    const int folder = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void OutputFile::fail(const char* what) const {
    throw std::runtime_error("出力ファイル " + path_ + " " + what + ": " + std::strerror(errno));
}

void removeTemporaryFileOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        action.sa_handler = removePendingTemporary;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace batch
