#include "batch/output_file.h"

#include "batch/system_error.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace batch {
namespace {

// What a signal handler may touch: a fixed buffer and a flag, set while a temporary file exists.
std::array<char, PATH_MAX> pendingTemporary{};
volatile std::sig_atomic_t temporaryPending = 0;

constexpr int TerminatingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void removePendingTemporary(int signal) {
    if (temporaryPending != 0)
        ::unlink(pendingTemporary.data());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Holds the terminating signals back while the temporary file and the flag that tells the handler
// about it change together, so that a signal sees both before or both after.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : TerminatingSignals)
            sigaddset(&held, signal);
        ::sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t previous_{};
};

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

// As many links as the kernel follows in one path.
constexpr int MaxLinksFollowed = 40;

// The descriptor a name stands for when it names one of the process's own: /dev/stdin,
// /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N or /proc/PID/fd/N with this process's PID.
std::optional<int> descriptorNamed(const std::string& path) {
    static const std::pair<std::string_view, int> Standard[] = {{"/dev/stdin", STDIN_FILENO},
                                                                {"/dev/stdout", STDOUT_FILENO},
                                                                {"/dev/stderr", STDERR_FILENO}};
    for (const auto& [name, descriptor] : Standard)
        if (path == name)
            return descriptor;
    const std::string prefixes[] = {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/",
                                    "/proc/" + std::to_string(::getpid()) + "/fd/"};
    for (const std::string& prefix : prefixes) {
        if (!path.starts_with(prefix))
            continue;
        const std::string_view number = std::string_view(path).substr(prefix.size());
        int descriptor = -1;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), descriptor);
        if (error == std::errc() && end == number.data() + number.size() && descriptor >= 0)
            return descriptor;
    }
    return std::nullopt;
}

// The name a chain of symbolic links ends at (a relative link read from its own folder); a name
// that is no link is its own. The end need not exist: a new file is then made there. Fails with
// the system's error number.
fallible::Result<std::string, int> linkTarget(std::string path) {
    for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::array<char, PATH_MAX> target{};
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return fallible::Failure{errno};
        if (static_cast<std::size_t>(length) == target.size())
            return fallible::Failure{ENAMETOOLONG};
        const std::string link(target.data(), static_cast<std::size_t>(length));
        path = link.starts_with('/') ? link : folderOf(path) + "/" + link;
    }
    return fallible::Failure{ELOOP};
}

// The descriptor that `path`, or a link on its way, names: a name the kernel would resolve to
// whatever the descriptor is open on, which need not be a name at all (a deleted file, a pipe).
std::optional<int> ownDescriptorOf(std::string path) {
    for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
        if (const std::optional<int> descriptor = descriptorNamed(path))
            return descriptor;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return std::nullopt;
        std::array<char, PATH_MAX> target{};
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) == target.size())
            return std::nullopt;
        const std::string link(target.data(), static_cast<std::size_t>(length));
        path = link.starts_with('/') ? link : folderOf(path) + "/" + link;
    }
    return std::nullopt;
}

// Hidden beside the target, with the target's name in it so that one left by a crash says what it
// was; that name is shortened, at a character's start, so that the longest name a folder allows
// still leaves room for the random part.
std::string temporaryNameFor(const std::string& target) {
    constexpr std::string_view Marks = "..XXXXXX";
    constexpr std::size_t Room = NAME_MAX - Marks.size();
    std::string base = baseNameOf(target);
    if (base.size() > Room) {
        std::size_t cut = Room;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
            --cut;
        base.resize(cut);
    }
    return folderOf(target) + "/." + base + ".XXXXXX";
}

// The permissions a newly created file gets, as if opened with mode 0666.
mode_t createdFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The owner of the file replaced, where the process may give it away (root may; others may still
// keep the group when they belong to it).
bool keepOwner(int descriptor, const struct stat& replaced) {
    return ::fchown(descriptor, replaced.st_uid, replaced.st_gid) == 0 ||
           ::fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid) == 0;
}

} // namespace

OutputFile::OutputFile(std::string subject) : subject_(std::move(subject)) {}

fallible::Result<std::unique_ptr<OutputFile>> OutputFile::open(const std::string& name) {
    if (name == "-")
        return throughDescriptor("標準出力", STDOUT_FILENO);
    const std::string subject = "出力ファイル " + name + " ";
    // Written through the descriptor, as "-" is: replacing what the name resolves to would make a
    // file of a deleted file's name, or replace the file standard output is open on.
    if (const std::optional<int> descriptor = ownDescriptorOf(name))
        return throughDescriptor(subject, *descriptor);
    std::unique_ptr<OutputFile> output(new OutputFile(subject));
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return fallible::Failure{output->subject_ + "はフォルダです"};
        // Opened by its own name, so that the kernel follows the links, also those of /proc
        // (/dev/stdout on a pipe) that name no file.
        if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)) {
            output->descriptor_ = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (output->descriptor_ < 0)
                return output->failure("を開けません", errno);
            return output;
        }
        if (!S_ISREG(status.st_mode))
            return fallible::Failure{output->subject_ +
                                     "は通常のファイルでも FIFO でも文字デバイスでもありません"};
        // Renaming over a file needs only its folder's permission: a file the user may not write
        // is refused as cp refuses it.
        if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0)
            return output->failure("に書き込めません", errno);
        output->existing_ = status;
    }
    const fallible::Result<std::string, int> target = linkTarget(name);
    if (!target)
        return output->failure("を開けません", target.error());
    output->target_ = target.value();
    if (fallible::Result<void> created = output->createTemporary(); !created)
        return fallible::Failure{created.error()};
    return output;
}

fallible::Result<std::unique_ptr<OutputFile>> OutputFile::throughDescriptor(std::string subject,
                                                                            int descriptor) {
    std::unique_ptr<OutputFile> output(new OutputFile(std::move(subject)));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return output->failure("を開けません", errno);
    output->descriptor_ = descriptor;
    output->ownsDescriptor_ = false;
    if (S_ISREG(status.st_mode))
        output->existing_ = status;
    return output;
}

fallible::Result<void> OutputFile::createTemporary() {
    std::string name = temporaryNameFor(target_);
    if (name.size() >= pendingTemporary.size())
        return failure("を作れません", ENAMETOOLONG);
    const SignalsHeld held;
    descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0 && existing_ && (errno == EACCES || errno == EPERM || errno == EROFS))
        // Written in place, the file would be left half-written by a failure on the way (a full
        // disk, a signal, a crash): it is left as it is.
        return fallible::Failure{subject_ +
                                 "を置き換えられません: フォルダに一時ファイルを作れません (" +
                                 systemReason(errno) +
                                 ")。途中で失敗しても書きかけのファイルが残らないよう、"
                                 "その場では書き換えません"};
    if (descriptor_ < 0)
        return failure("を作れません", errno);
    temporary_ = std::move(name);
    std::memcpy(pendingTemporary.data(), temporary_.c_str(), temporary_.size() + 1);
    temporaryPending = 1;
    return fallible::success();
}

OutputFile::~OutputFile() {
    if (descriptor_ >= 0 && ownsDescriptor_)
        ::close(descriptor_);
    if (committed_ || temporary_.empty())
        return;
    ::unlink(temporary_.c_str());
    temporaryPending = 0;
}

bool OutputFile::overwrites(const struct stat& file) const {
    return existing_ && existing_->st_dev == file.st_dev && existing_->st_ino == file.st_ino;
}

fallible::Result<void> OutputFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failure("に書き込めません", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fallible::success();
}

fallible::Result<void> OutputFile::commit() {
    if (temporary_.empty()) {
        committed_ = true;
        return fallible::success();
    }
    // The owner first: giving a file away clears its set-user-ID bits, which the mode restores.
    if (existing_)
        keepOwner(descriptor_, *existing_);
    const mode_t mode = existing_ ? existing_->st_mode & 07777 : createdFileMode();
    if (::fchmod(descriptor_, mode) != 0 || ::fsync(descriptor_) != 0)
        return failure("に書き込めません", errno);
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0)
        return failure("に書き込めません", errno);
    {
        // After the rename the name is the output's: the handler must no longer remove it.
        const SignalsHeld held;
        if (::rename(temporary_.c_str(), target_.c_str()) != 0)
            return failure("を置き換えられません", errno);
        committed_ = true;
        temporaryPending = 0;
    }
    // The rename itself is made durable by syncing the folder.
    const int folder = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return fallible::success();
}

fallible::Failure<std::string> OutputFile::failure(const char* what, int errorNumber) const {
    return fallible::Failure{subject_ + what + ": " + systemReason(errorNumber)};
}

void handleTerminatingSignals() {
    struct sigaction action {};
    action.sa_handler = removePendingTemporary;
    sigemptyset(&action.sa_mask);
    for (const int signal : TerminatingSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : TerminatingSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
    // Past the limit the kernel's SIGXFSZ would end the program without a word and leave the
    // temporary file; ignored, the write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace batch
