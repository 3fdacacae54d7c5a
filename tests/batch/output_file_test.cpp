// The output file appears under its name only once complete; an interrupted run leaves what was
// there before and no temporary file.
#include "batch/output_file.h"

#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using texttest::utf8;

// Each test gets its own folder named from the process id and the test's name, so tests and
// parallel runs do not share files; SetUp clears any leftover folder first.
class OutputFileTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("halvenor-batch-test-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = (folder_ / "out.csv").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Read in binary so the content is compared byte for byte, line ends included.
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Counts every entry in the folder, which shows whether a temporary file is left.
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    // The output file of `path`, which must open.
    static std::unique_ptr<batch::OutputFile> opened(const std::string& path) {
        // A file that fails to open becomes an exception, which gtest reports as a failure of the
        // test.
        fallible::Result<std::unique_ptr<batch::OutputFile>> file = batch::OutputFile::open(path);
        if (!file)
            throw std::runtime_error(file.error());
        return std::move(file).value();
    }

    fs::path folder_;
    std::string path_;
};

TEST_F(OutputFileTest, CommittedFileHasEverythingWrittenAndNothingElseRemains) {
    {
        const auto file = opened(path_);
        // The temporary file must sit in the target's own folder.
        EXPECT_EQ(fs::path(file->temporaryPath()).parent_path(), folder_);
        ASSERT_TRUE(file->write("a,b\n").ok());
        ASSERT_TRUE(file->write("1,2\n").ok());
        EXPECT_FALSE(fs::exists(path_)) << "nothing under the name before the end";
        ASSERT_TRUE(file->commit().ok());
    }
    EXPECT_EQ(contentOf(path_), "a,b\n1,2\n");
    // One file only: the temporary file is gone after commit.
    EXPECT_EQ(filesInFolder(), 1u);
    struct stat status {};
    ASSERT_EQ(::stat(path_.c_str(), &status), 0);
    // The committed file must carry the owner-read permission bit.
    EXPECT_NE(status.st_mode & S_IRUSR, 0u);
}

// The scope ends without commit(), so destroying the OutputFile must delete the temporary file and
// leave the earlier content in place.
TEST_F(OutputFileTest, InterruptedRunKeepsThePreviousFileAndRemovesTheTemporaryOne) {
    std::ofstream(path_) << "previous\n";
    {
        const auto file = opened(path_);
        ASSERT_TRUE(file->write("half a ro").ok());
        // Before the end both the earlier file and the temporary one exist.
        EXPECT_EQ(filesInFolder(), 2u) << "the temporary file beside the previous one";
    }
    EXPECT_EQ(contentOf(path_), "previous\n");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(OutputFileTest, CommitReplacesAnEarlierOutput) {
    std::ofstream(path_) << "previous\n";
    const auto file = opened(path_);
    ASSERT_TRUE(file->write("new\n").ok());
    ASSERT_TRUE(file->commit().ok());
    EXPECT_EQ(contentOf(path_), "new\n");
}

TEST_F(OutputFileTest, MissingFolderIsRefusedWithItsName) {
    const std::string path = (folder_ / "no-such-folder" / "out.csv").string();
    const auto file = batch::OutputFile::open(path);
    ASSERT_FALSE(file) << "no error for a missing folder";
    EXPECT_EQ(utf8(file.error()),
              utf8("出力ファイル " + path + " を作れません: ファイルまたはフォルダがありません"));
}

// The longest name a folder takes (255 bytes on Linux) leaves no room for a temporary name made by
// adding to it: the temporary name is shortened instead, not inside a character.
TEST_F(OutputFileTest, LongestNamesTakeAShortenedTemporaryName) {
    // Names of 254 and 255 bytes, and 85 bytes followed by one three-byte UTF-8 character (88
    // bytes). Each temporary name must stay within 255 bytes and start with '.' and the name's
    // first 200 bytes, or the whole name when it is shorter. Each file must still commit under its
    // full name.
    for (const std::string& name :
         {std::string(254, 'a'), std::string(255, 'b'), std::string(85, 'c') + "年"}) {
        const auto file = opened((folder_ / name).string());
        const std::string temporary = fs::path(file->temporaryPath()).filename().string();
        EXPECT_LE(temporary.size(), 255u);
        EXPECT_TRUE(temporary.starts_with("." + name.substr(0, 200))) << temporary;
        ASSERT_TRUE(file->write("x\n").ok());
        ASSERT_TRUE(file->commit().ok());
        EXPECT_EQ(contentOf((folder_ / name).string()), "x\n");
    }
}

} // namespace
