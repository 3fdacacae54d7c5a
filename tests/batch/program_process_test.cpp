// halvenor-batch as a process among the files and signals around it: where its output goes (special
// files made in a temporary folder), what a signal or a file size limit leaves behind, and how
// much memory an endless line takes. Each case runs the built program in a folder of its own.
#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <grp.h>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using texttest::utf8;

constexpr const char* Today = "2024-06-01";
// The example has one row with an input error, so a complete run of it ends with status 1.
constexpr int ExampleStatus = 1;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// The names in a folder, so that a temporary file left behind shows.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

const std::string& exampleInput() {
    static const std::string input = contentOf(fs::path(HALVENOR_DOCS_DIR) / "batch-example.csv");
    return input;
}

const std::string& exampleOutput() {
    static const std::string output =
        contentOf(fs::path(HALVENOR_DOCS_DIR) / "batch-example-output.csv");
    return output;
}

// How the child differs from a plain start.
struct ChildSetup {
    std::optional<mode_t> umask;
    std::optional<rlim_t> fileSizeLimit;
    int ignoredSignal = 0; // ignored when the program starts, as nohup ignores SIGHUP
    std::optional<fs::path> standardOutput; // instead of a capture file
    bool appendOutput = false;
    bool outputThroughPipe = false; // standard output a pipe, as in a pipeline
    // Standard output's file name removed once it is open: a descriptor on a deleted name.
    bool outputNameRemoved = false;
    // Run as an ordinary user: the superuser's rights drop to those of "nobody".
    bool unprivileged = false;
};

ChildSetup withUmask(mode_t mask) {
    ChildSetup setup;
    setup.umask = mask;
    return setup;
}

ChildSetup withFileSizeLimit(rlim_t bytes) {
    ChildSetup setup;
    setup.fileSizeLimit = bytes;
    return setup;
}

ChildSetup ignoring(int signal) {
    ChildSetup setup;
    setup.ignoredSignal = signal;
    return setup;
}

ChildSetup appendingOutputTo(const fs::path& file) {
    ChildSetup setup;
    setup.standardOutput = file;
    setup.appendOutput = true;
    return setup;
}

ChildSetup outputThroughPipe() {
    ChildSetup setup;
    setup.outputThroughPipe = true;
    return setup;
}

ChildSetup outputTo(const fs::path& file) {
    ChildSetup setup;
    setup.standardOutput = file;
    return setup;
}

ChildSetup outputToRemovedName(const fs::path& file) {
    ChildSetup setup = outputTo(file);
    setup.outputNameRemoved = true;
    return setup;
}

ChildSetup asOrdinaryUser() {
    ChildSetup setup;
    setup.unprivileged = true;
    return setup;
}

// The user and group "nobody" on Linux.
constexpr uid_t NobodyId = 65534;

struct Ending {
    std::optional<int> exitCode; // none when a signal ended it
    int signal = 0;
    long peakKiB = 0;
    std::string output;
    std::string error;
};

// The program started in the background; `wait` collects how it ended.
class Child {
  public:
    Child(const fs::path& captures, const std::vector<std::string>& arguments,
          const ChildSetup& setup)
        : captures_(captures) {
        // Everything the child needs is made before fork: after it, only what is safe between fork
        // and exec.
        std::vector<std::string> words{HALVENOR_BATCH_PROGRAM};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const std::string output =
            setup.standardOutput ? setup.standardOutput->string() : (captures_ / "stdout").string();
        const int outputFlags = O_WRONLY | O_CREAT | (setup.appendOutput ? O_APPEND : O_TRUNC);
        const std::string error = (captures_ / "stderr").string();
        std::array<int, 2> pipe{-1, -1};
        if (setup.outputThroughPipe && ::pipe2(pipe.data(), O_CLOEXEC) != 0)
            ADD_FAILURE() << "no pipe: " << std::strerror(errno);
        pid_ = ::fork();
        if (pid_ == 0)
            becomeTheProgram(argv.data(), setup, output.c_str(), outputFlags, error.c_str(),
                             pipe[1]);
        if (pipe[1] >= 0) {
            ::close(pipe[1]);
            pipeReader_ =
                std::async(std::launch::async, [from = pipe[0], to = captures_ / "stdout"] {
                    std::string read;
                    std::array<char, 4096> block{};
                    ssize_t got = 0;
                    while ((got = ::read(from, block.data(), block.size())) > 0)
                        read.append(block.data(), static_cast<std::size_t>(got));
                    ::close(from);
                    writeFile(to, read);
                });
        }
    }

    pid_t pid() const { return pid_; }

    Ending wait() {
        Ending ending;
        if (pid_ < 0) {
            ADD_FAILURE() << "fork failed: " << std::strerror(errno);
            return ending;
        }
        int status = 0;
        rusage usage{};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (::wait4(pid_, &status, WNOHANG, &usage) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the program did not end; killed";
                ::kill(pid_, SIGKILL);
                ::wait4(pid_, &status, 0, &usage);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (pipeReader_.valid())
            pipeReader_.get();
        if (WIFEXITED(status))
            ending.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            ending.signal = WTERMSIG(status);
        ending.peakKiB = usage.ru_maxrss;
        if (!fs::exists(captures_ / "stdout"))
            writeFile(captures_ / "stdout", "");
        ending.output = contentOf(captures_ / "stdout");
        ending.error = contentOf(captures_ / "stderr");
        return ending;
    }

  private:
    [[noreturn]] static void becomeTheProgram(char** argv, const ChildSetup& setup,
                                              const char* output, int outputFlags,
                                              const char* error, int outputPipe) {
        if (setup.umask)
            ::umask(*setup.umask);
        if (setup.fileSizeLimit) {
            const rlimit limit{*setup.fileSizeLimit, *setup.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        // SIGQUIT's default would otherwise leave a core file in the test's folder.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ})
            std::signal(signal, signal == setup.ignoredSignal ? SIG_IGN : SIG_DFL);
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = outputPipe >= 0 ? outputPipe : ::open(output, outputFlags, 0644);
        const int err = ::open(error, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0)
            ::_exit(120);
        ::dup2(in, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        if (setup.outputNameRemoved && ::unlink(output) != 0)
            ::_exit(121);
        // The program is opened while the rights last: the folders it was built in (a checkout
        // made by mktemp -d, say) need not be open to the user it runs as.
        const int program = ::open(argv[0], O_RDONLY | O_CLOEXEC);
        if (program < 0)
            ::_exit(127);
        // Only this child drops its rights, after its files are open; an ordinary user already
        // has none to drop.
        if (setup.unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0))
            ::_exit(122);
        ::fexecve(program, argv, environ);
        ::_exit(127);
    }

    fs::path captures_;
    pid_t pid_ = -1;
    std::future<void> pipeReader_;
};

// A fresh folder for a case's files, and one beside it for the program's captured outputs.
class ProgramTest : public testing::Test {
  protected:
    void SetUp() override {
        // A dead FIFO reader must not end the test program.
        std::signal(SIGPIPE, SIG_IGN);
        // A case's name holds a slash ("Test/Case"): one folder, not two, for each.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        root_ = fs::temp_directory_path() /
                ("halvenor-batch-process-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(root_);
        fs::create_directories(root_ / "work");
        fs::create_directories(root_ / "captures");
        writeFile(work() / "in.csv", exampleInput());
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path work() const { return root_ / "work"; }
    Child start(const std::vector<std::string>& arguments, const ChildSetup& setup = {}) const {
        return Child(root_ / "captures", arguments, setup);
    }
    Ending run(const std::vector<std::string>& arguments, const ChildSetup& setup = {}) const {
        return start(arguments, setup).wait();
    }

    fs::path root_;
};

mode_t modeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode;
}

// ----- Where the output goes -----

// What a case finds in its folder after the run.
struct Scene {
    fs::path work;
    std::future<std::string> fifoContent; // what a reader of a FIFO output got
};

struct DestinationCase {
    const char* name;
    // Makes the case's files and returns the arguments after --today.
    std::function<std::vector<std::string>(Scene&)> prepare;
    ChildSetup setup;
    int exitCode;
    std::string errorStart; // standard error starts with it
    // Checks the folder after the run.
    std::function<void(Scene&, const Ending&)> check;
};

void skipCase(const std::string& why) {
    GTEST_SKIP() << why;
}

std::vector<std::string> toFile(const std::string& name) {
    return {"-o", name, "in.csv"};
}

void expectOutputIn(const fs::path& path) {
    EXPECT_EQ(contentOf(path), exampleOutput()) << path;
}

void expectFiles(const fs::path& folder, const std::set<std::string>& names) {
    EXPECT_EQ(namesIn(folder), names) << "a temporary file left behind, or a file missing";
}

void expectInputUntouched(const Scene& scene) {
    EXPECT_EQ(contentOf(scene.work / "in.csv"), exampleInput());
}

// Makes a FIFO in the folder and starts reading it to its end.
void readFifo(Scene& scene, const std::string& name) {
    const fs::path fifo = scene.work / name;
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    scene.fifoContent = std::async(std::launch::async, [fifo] { return contentOf(fifo); });
}

// What the reader of a FIFO got. A reader still waiting for a writer (the program never opened the
// FIFO) is released with an empty input instead of waiting for ever.
std::string whatTheReaderGot(std::future<std::string>& content, const fs::path& fifo) {
    while (content.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    return content.get();
}

void PrintTo(const DestinationCase& c, std::ostream* out) {
    *out << c.name;
}

class OutputDestination : public ProgramTest,
                          public testing::WithParamInterface<DestinationCase> {};

TEST_P(OutputDestination, IsWrittenAsACarefulToolWritesIt) {
    const DestinationCase& c = GetParam();
    Scene scene{work(), {}};
    // The program resolves relative names from its own working folder: give it the case's.
    const fs::path previous = fs::current_path();
    fs::current_path(work());
    std::vector<std::string> arguments{"--today", Today};
    const std::vector<std::string> more = c.prepare(scene);
    if (IsSkipped()) {
        fs::current_path(previous);
        return;
    }
    arguments.insert(arguments.end(), more.begin(), more.end());
    const Ending ending = run(arguments, c.setup);
    fs::current_path(previous);
    EXPECT_EQ(ending.exitCode, c.exitCode) << ending.error;
    EXPECT_EQ(utf8(ending.error.substr(0, c.errorStart.size())), utf8(c.errorStart));
    c.check(scene, ending);
}

// Standard output will be open on out.csv, whose name is then removed; kept.csv, a hard link to
// it, shows what was written. The output is named by a link to `descriptorName`.
std::function<std::vector<std::string>(Scene&)> linkOnADeletedName(const char* descriptorName) {
    return [descriptorName](Scene& s) {
        writeFile(s.work / "kept.csv", "");
        fs::create_hard_link(s.work / "kept.csv", s.work / "out.csv");
        fs::create_symlink(descriptorName, s.work / "link");
        return toFile("link");
    };
}

void expectOutputInTheKeptName(Scene& s, const Ending&) {
    expectOutputIn(s.work / "kept.csv");
    expectFiles(s.work, {"in.csv", "kept.csv", "link"});
}

const DestinationCase DestinationCases[] = {
    {"NewFileTakesTheModeOfTheUmask", [](Scene&) { return toFile("out.csv"); }, withUmask(027),
     ExampleStatus, "",
     [](Scene& s, const Ending&) {
         expectOutputIn(s.work / "out.csv");
         EXPECT_EQ(modeOf(s.work / "out.csv") & 07777, 0640u);
         expectFiles(s.work, {"in.csv", "out.csv"});
     }},
    {"ReplacedPrivateFileStaysPrivate",
     [](Scene& s) {
         writeFile(s.work / "out.csv", "previous\n");
         fs::permissions(s.work / "out.csv", fs::perms::owner_read | fs::perms::owner_write);
         return toFile("out.csv");
     },
     withUmask(022), ExampleStatus, "",
     [](Scene& s, const Ending&) {
         expectOutputIn(s.work / "out.csv");
         EXPECT_EQ(modeOf(s.work / "out.csv") & 07777, 0600u);
         expectFiles(s.work, {"in.csv", "out.csv"});
     }},
    {"ReplacedFileKeepsItsOwner",
     [](Scene& s) -> std::vector<std::string> {
         if (::geteuid() != 0) {
             skipCase("only root may give a file to another user");
             return {};
         }
         writeFile(s.work / "out.csv", "previous\n");
         EXPECT_EQ(::chown((s.work / "out.csv").c_str(), 4321, 4322), 0);
         return toFile("out.csv");
     },
     {},
     ExampleStatus,
     "",
     [](Scene& s, const Ending&) {
         expectOutputIn(s.work / "out.csv");
         struct stat status {};
         ASSERT_EQ(::stat((s.work / "out.csv").c_str(), &status), 0);
         EXPECT_EQ(status.st_uid, 4321u);
         EXPECT_EQ(status.st_gid, 4322u);
     }},
    {"LinkToAFileIsFollowedAndStaysALink",
     [](Scene& s) {
         fs::create_directories(s.work / "kept");
         writeFile(s.work / "kept" / "target.csv", "previous\n");
         fs::create_symlink("kept/target.csv", s.work / "out.csv");
         return toFile("out.csv");
     },
     {},
     ExampleStatus,
     "",
     [](Scene& s, const Ending&) {
         EXPECT_TRUE(fs::is_symlink(s.work / "out.csv"));
         EXPECT_EQ(fs::read_symlink(s.work / "out.csv"), "kept/target.csv");
         expectOutputIn(s.work / "kept" / "target.csv");
         expectFiles(s.work, {"in.csv", "out.csv", "kept"});
         expectFiles({s.work / "kept"}, {"target.csv"});
     }},
    {"ChainOfRelativeLinksInOtherFolders",
     [](Scene& s) {
         fs::create_directories(s.work / "a");
         fs::create_directories(s.work / "b");
         writeFile(s.work / "b" / "target.csv", "previous\n");
         fs::create_symlink("../b/target.csv", s.work / "a" / "second");
         fs::create_symlink("a/second", s.work / "out.csv");
         return toFile("out.csv");
     },
     {},
     ExampleStatus,
     "",
     [](Scene& s, const Ending&) {
         EXPECT_TRUE(fs::is_symlink(s.work / "out.csv"));
         EXPECT_TRUE(fs::is_symlink(s.work / "a" / "second"));
         expectOutputIn(s.work / "b" / "target.csv");
         expectFiles({s.work / "b"}, {"target.csv"});
     }},
    {"LinkToANewNameMakesTheFileAndStays",
     [](Scene& s) {
         fs::create_symlink("made.csv", s.work / "out.csv");
         return toFile("out.csv");
     },
     withUmask(022), ExampleStatus, "",
     [](Scene& s, const Ending&) {
         EXPECT_TRUE(fs::is_symlink(s.work / "out.csv"));
         expectOutputIn(s.work / "made.csv");
         EXPECT_EQ(modeOf(s.work / "made.csv") & 07777, 0644u);
     }},
    {"FifoIsWrittenDirectly",
     [](Scene& s) {
         readFifo(s, "out.fifo");
         return toFile("out.fifo");
     },
     {},
     ExampleStatus,
     "",
     [](Scene& s, const Ending&) {
         EXPECT_EQ(whatTheReaderGot(s.fifoContent, s.work / "out.fifo"), exampleOutput());
         EXPECT_TRUE(fs::is_fifo(s.work / "out.fifo"));
         expectFiles(s.work, {"in.csv", "out.fifo"});
     }},
    {"CharacterDeviceIsWrittenDirectly",
     [](Scene& s) -> std::vector<std::string> {
         // The kernel's null device, made in the case's folder so that a program replacing it
         // would harm nothing.
         if (::mknod((s.work / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
             skipCase(std::string("device nodes cannot be made here: ") + std::strerror(errno));
             return {};
         }
         return toFile("null");
     },
     {},
     ExampleStatus,
     "",
     [](Scene& s, const Ending&) {
         EXPECT_TRUE(fs::is_character_file(s.work / "null"));
         expectFiles(s.work, {"in.csv", "null"});
     }},
    {"DevStdoutOnAPipeIsWrittenDirectly", [](Scene&) { return toFile("/dev/stdout"); },
     outputThroughPipe(), ExampleStatus, "",
     [](Scene& s, const Ending& ending) {
         EXPECT_EQ(ending.output, exampleOutput());
         expectFiles(s.work, {"in.csv"});
     }},
    // Written through the descriptor, as "-" is: the file standard output is open on keeps its
    // links.
    {"DevStdoutOnAFileIsWrittenThroughItsDescriptor",
     [](Scene& s) {
         writeFile(s.work / "out.csv", "previous\n");
         fs::create_hard_link(s.work / "out.csv", s.work / "other-name.csv");
         return toFile("/dev/stdout");
     },
     outputTo("out.csv"), ExampleStatus, "",
     [](Scene& s, const Ending&) {
         expectOutputIn(s.work / "out.csv");
         expectOutputIn(s.work / "other-name.csv");
         expectFiles(s.work, {"in.csv", "out.csv", "other-name.csv"});
     }},
    // Resolved as a name, standard output on a deleted file would make a file named
    // "out.csv (deleted)". Each name reaches the descriptor through a link in the case's folder.
    {"LinkToDevStdoutOnADeletedName", linkOnADeletedName("/dev/stdout"),
     outputToRemovedName("out.csv"), ExampleStatus, "", expectOutputInTheKeptName},
    {"LinkToProcSelfFdOnADeletedName", linkOnADeletedName("/proc/self/fd/1"),
     outputToRemovedName("out.csv"), ExampleStatus, "", expectOutputInTheKeptName},
    {"LinkToDevFdOnADeletedName", linkOnADeletedName("/dev/fd/1"), outputToRemovedName("out.csv"),
     ExampleStatus, "", expectOutputInTheKeptName},
    // Renaming over a file needs only its folder's permission: a file its user may not write is
    // refused all the same, as cp refuses it.
    {"ReadOnlyFileIsRefused",
     [](Scene& s) {
         writeFile(s.work / "out.csv", "previous\n");
         fs::permissions(s.work / "out.csv",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         fs::permissions(s.work, fs::perms::all);
         return toFile("out.csv");
     },
     asOrdinaryUser(), 2,
     "halvenor-batch: 出力ファイル out.csv に書き込めません: アクセスが許可されていません\n",
     [](Scene& s, const Ending&) {
         EXPECT_EQ(contentOf(s.work / "out.csv"), "previous\n");
         expectFiles(s.work, {"in.csv", "out.csv"});
     }},
    // Written in place, a failure on the way would leave the file half-written.
    {"WritableFileInAReadOnlyFolderIsRefusedSayingWhy",
     [](Scene& s) {
         writeFile(s.work / "out.csv", "previous\n");
         fs::permissions(s.work / "out.csv", fs::perms::all);
         fs::permissions(s.work, fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
         return toFile("out.csv");
     },
     asOrdinaryUser(), 2,
     "halvenor-batch: 出力ファイル out.csv を置き換えられません: "
     "フォルダに一時ファイルを作れません "
     "(アクセスが許可されていません)。途中で失敗しても書きかけのファイルが残らないよう、"
     "その場では書き換えません\n",
     [](Scene& s, const Ending&) {
         fs::permissions(s.work, fs::perms::owner_all);
         EXPECT_EQ(contentOf(s.work / "out.csv"), "previous\n");
         expectFiles(s.work, {"in.csv", "out.csv"});
     }},
    {"DashIsStandardOutput",
     [](Scene&) { return toFile("-"); },
     {},
     ExampleStatus,
     "",
     [](Scene& s, const Ending& ending) {
         EXPECT_EQ(ending.output, exampleOutput());
         expectFiles(s.work, {"in.csv"});
     }},
    {"OutputNamingTheInputIsRefused",
     [](Scene&) { return toFile("in.csv"); },
     {},
     2,
     "halvenor-batch: 出力ファイル in.csv は入力ファイルと同じファイルです\n",
     [](Scene& s, const Ending&) {
         expectInputUntouched(s);
         expectFiles(s.work, {"in.csv"});
     }},
    {"LinkToTheInputIsRefused",
     [](Scene& s) {
         fs::create_symlink(s.work / "in.csv", s.work / "link.csv");
         return toFile("link.csv");
     },
     {},
     2,
     "halvenor-batch: 出力ファイル link.csv は入力ファイルと同じファイルです\n",
     [](Scene& s, const Ending&) {
         expectInputUntouched(s);
         expectFiles(s.work, {"in.csv", "link.csv"});
     }},
    {"HardLinkToTheInputIsRefused",
     [](Scene& s) {
         fs::create_hard_link(s.work / "in.csv", s.work / "same.csv");
         return toFile("same.csv");
     },
     {},
     2,
     "halvenor-batch: 出力ファイル same.csv は入力ファイルと同じファイルです\n",
     [](Scene& s, const Ending&) {
         expectInputUntouched(s);
         expectFiles(s.work, {"in.csv", "same.csv"});
     }},
    {"StandardOutputAppendingToTheInputIsRefused",
     [](Scene&) { return std::vector<std::string>{"in.csv"}; }, appendingOutputTo("in.csv"), 2,
     "halvenor-batch: 標準出力は入力ファイルと同じファイルです\n",
     [](Scene& s, const Ending&) { expectInputUntouched(s); }},
    {"MissingFolderIsFoundBeforeTheInputIsOpened",
     [](Scene& s) {
         // Opening a FIFO nobody writes to would wait for ever: the run must end before.
         EXPECT_EQ(::mkfifo((s.work / "in.fifo").c_str(), 0600), 0);
         return std::vector<std::string>{"-o", "no-such-folder/out.csv", "in.fifo"};
     },
     {},
     2,
     "halvenor-batch: 出力ファイル no-such-folder/out.csv を作れません: "
     "ファイルまたはフォルダがありません\n",
     [](Scene& s, const Ending&) {
         expectFiles(s.work, {"in.csv", "in.fifo"});
     }},
    {"FileInPlaceOfAFolderIsRefused",
     [](Scene&) { return toFile("in.csv/out.csv"); },
     {},
     2,
     "halvenor-batch: 出力ファイル in.csv/out.csv を作れません: "
     "途中にフォルダでないものがあります\n",
     [](Scene& s, const Ending&) { expectInputUntouched(s); }},
    {"FolderAsOutputIsRefused",
     [](Scene& s) {
         fs::create_directories(s.work / "folder");
         return toFile("folder");
     },
     {},
     2,
     "halvenor-batch: 出力ファイル folder はフォルダです\n",
     [](Scene& s, const Ending&) {
         expectFiles(s.work, {"in.csv", "folder"});
     }},
    {"LongestLegalNameIsTaken",
     [](Scene&) { return toFile(std::string(254, 'n')); },
     {},
     ExampleStatus,
     "",
     [](Scene& s, const Ending&) {
         expectOutputIn(s.work / std::string(254, 'n'));
         expectFiles(s.work, {"in.csv", std::string(254, 'n')});
     }},
    {"FileSizeLimitIsAWriteError",
     [](Scene& s) {
         writeFile(s.work / "out.csv", "previous\n");
         return toFile("out.csv");
     },
     withFileSizeLimit(1024), 2,
     "halvenor-batch: 出力ファイル out.csv に書き込めません: ファイルの大きさの上限を超えます\n",
     [](Scene& s, const Ending&) {
         EXPECT_EQ(contentOf(s.work / "out.csv"), "previous\n");
         expectFiles(s.work, {"in.csv", "out.csv"});
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, OutputDestination, testing::ValuesIn(DestinationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- Signals -----

struct SignalCase {
    const char* name;
    int signal;
    bool ignoredAtStart;
};

class Signal : public ProgramTest, public testing::WithParamInterface<SignalCase> {};

// The input comes through a FIFO that the test holds open, so the signal arrives while the run is
// under way, its temporary file made and its handlers set.
TEST_P(Signal, EndsTheRunCleanlyOrIsIgnoredAsAtStart) {
    const SignalCase& c = GetParam();
    writeFile(work() / "out.csv", "previous\n");
    const fs::path fifo = work() / "in.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Child child = start({"--today", Today, "-o", (work() / "out.csv").string(), fifo.string()},
                        ignoring(c.ignoredAtStart ? c.signal : 0));
    const int writer = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    const std::string& input = exampleInput();
    const std::size_t firstRowEnd = input.find('\n', input.find('\n') + 1) + 1;
    ASSERT_EQ(::write(writer, input.data(), firstRowEnd), static_cast<ssize_t>(firstRowEnd));
    ASSERT_EQ(::kill(child.pid(), c.signal), 0);
    if (c.ignoredAtStart) {
        const std::string rest = input.substr(firstRowEnd);
        ASSERT_EQ(::write(writer, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    }
    ::close(writer);
    const Ending ending = child.wait();
    if (c.ignoredAtStart) {
        EXPECT_EQ(ending.exitCode, ExampleStatus) << ending.error;
        expectOutputIn(work() / "out.csv");
    } else {
        EXPECT_EQ(ending.signal, c.signal) << "exit " << ending.exitCode.value_or(-1);
        EXPECT_EQ(contentOf(work() / "out.csv"), "previous\n");
    }
    expectFiles(work(), {"in.csv", "in.fifo", "out.csv"});
}

INSTANTIATE_TEST_SUITE_P(Cases, Signal,
                         testing::Values(SignalCase{"Interrupt", SIGINT, false},
                                         SignalCase{"Terminate", SIGTERM, false},
                                         SignalCase{"HangUp", SIGHUP, false},
                                         SignalCase{"Quit", SIGQUIT, false},
                                         SignalCase{"HangUpUnderNohup", SIGHUP, true},
                                         SignalCase{"InterruptOfABackgroundJob", SIGINT, true},
                                         SignalCase{"QuitIgnored", SIGQUIT, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- Memory -----

struct MemoryCase {
    const char* name;
    // Writes the input: a header, the huge line, then a good row.
    std::function<void(std::ostream&)> write;
    int exitCode;
    std::string status; // the huge row's status, or the start of standard error
};

constexpr std::size_t HugeBytes = std::size_t{24} << 20;

void writeRepeated(std::ostream& out, char c, std::size_t count) {
    const std::string block(std::size_t{1} << 20, c);
    for (std::size_t written = 0; written < count; written += block.size())
        out << block;
}

void PrintTo(const MemoryCase& c, std::ostream* out) {
    *out << c.name;
}

class BoundedMemory : public ProgramTest, public testing::WithParamInterface<MemoryCase> {};

TEST_P(BoundedMemory, HugeLineTakesLittleMemoryAndTheNextRowReads) {
    const MemoryCase& c = GetParam();
    {
        std::ofstream input(work() / "huge.csv", std::ios::binary);
        c.write(input);
    }
    const Ending ending = run({"--today", Today, (work() / "huge.csv").string()});
    EXPECT_EQ(ending.exitCode, c.exitCode) << ending.error;
    if (c.exitCode == 2) {
        EXPECT_EQ(utf8(ending.error), utf8(c.status));
    } else {
        std::istringstream lines(ending.output);
        std::string header, huge, next;
        std::getline(lines, header);
        std::getline(lines, huge);
        std::getline(lines, next);
        EXPECT_TRUE(huge.starts_with("," + c.status + ",")) << huge.substr(0, 200);
        EXPECT_TRUE(next.starts_with("next,完了,")) << next.substr(0, 200);
    }
#if defined(__SANITIZE_ADDRESS__)
    std::cout << "peak memory not checked under the address sanitizer\n";
#else
    EXPECT_LT(ending.peakKiB, 48 * 1024) << "peak resident memory in KiB";
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedMemory,
    testing::Values(MemoryCase{"LineOfCommas",
                               [](std::ostream& out) {
                                   out << "id,age\n";
                                   writeRepeated(out, ',', HugeBytes);
                                   out << "\nnext,30\n";
                               },
                               1, "2行目: 行が上限の 4 MiB を超えています"},
                    MemoryCase{"EndlessCell",
                               [](std::ostream& out) {
                                   out << "id,age\n";
                                   writeRepeated(out, '7', HugeBytes);
                                   out << ",30\nnext,30\n";
                               },
                               1, "2行目 id: セルが上限の 1 MiB を超えています"},
                    MemoryCase{"EndlessQuotedCellWithLineBreaks",
                               [](std::ostream& out) {
                                   out << "id,age\n\"";
                                   for (std::size_t i = 0; i < HugeBytes / 8; ++i)
                                       out << "a\"\"b\r\nc,";
                                   out << "\",30\nnext,30\n";
                               },
                               1, "2行目 id: セルが上限の 1 MiB を超えています"},
                    MemoryCase{"EndlessHeader",
                               [](std::ostream& out) {
                                   out << "id,";
                                   writeRepeated(out, 'a', HugeBytes);
                                   out << "\nnext\n";
                               },
                               2, "halvenor-batch: 見出し行が上限の 64 KiB を超えています\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
