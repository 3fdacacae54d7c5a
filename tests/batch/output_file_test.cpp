// The output file appears under its name only once complete; an interrupted run leaves what was
// there before and no temporary file.
#include "batch/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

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

    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
    std::string path_;
};

TEST_F(OutputFileTest, CommittedFileHasEverythingWrittenAndNothingElseRemains) {
    {
        batch::OutputFile file(path_);
        EXPECT_EQ(fs::path(file.temporaryPath()).parent_path(), folder_);
        file.write("a,b\n");
        file.write("1,2\n");
        EXPECT_FALSE(fs::exists(path_)) << "nothing under the name before the end";
        file.commit();
    }
    EXPECT_EQ(contentOf(path_), "a,b\n1,2\n");
    EXPECT_EQ(filesInFolder(), 1u);
    struct stat status {};
    ASSERT_EQ(::stat(path_.c_str(), &status), 0);
    EXPECT_NE(status.st_mode & S_IRUSR, 0u);
}

TEST_F(OutputFileTest, InterruptedRunKeepsThePreviousFileAndRemovesTheTemporaryOne) {
    std::ofstream(path_) << "previous\n";
    try {
        batch::OutputFile file(path_);
        file.write("half a ro");
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(contentOf(path_), "previous\n");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(OutputFileTest, CommitReplacesAnEarlierOutput) {
    std::ofstream(path_) << "previous\n";
    batch::OutputFile file(path_);
    file.write("new\n");
    file.commit();
    EXPECT_EQ(contentOf(path_), "new\n");
}

TEST_F(OutputFileTest, MissingFolderIsRefusedWithItsName) {
    const std::string path = (folder_ / "no-such-folder" / "out.csv").string();
    try {
        batch::OutputFile file(path);
        FAIL() << "no error for a missing folder";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

} // namespace
