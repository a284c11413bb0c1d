// The one write-and-rename helper: a file is replaced whole or not at all, and nothing of a
// write that did not finish stays in its folder, not even after a signal.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/output_file.h"

using namespace tavlor;
namespace fs = std::filesystem;

namespace {

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tavlor-output-file-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "report.pdf", std::ios::binary) << "earlier";
        fs::permissions(folder / "report.pdf", fs::perms(0640));
    }
    void TearDown() override { fs::remove_all(folder); }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string contents() const {
        std::ifstream in(folder / "report.pdf", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path folder;
};

// Until commit() the file is as it was; then it is the new bytes whole, with the permissions
// it had; a file dropped before its commit leaves nothing.
TEST_F(OutputFileTest, ReplacedWholeOnlyAtCommit) {
    {
        OutputFile file;
        ASSERT_EQ(file.open((folder / "report.pdf").string()), "");
        ASSERT_TRUE(file.write("new bytes"));
        EXPECT_EQ(contents(), "earlier");
    }
    EXPECT_EQ(contents(), "earlier");
    EXPECT_EQ(entries(), std::vector<std::string>{"report.pdf"});
    OutputFile file;
    ASSERT_EQ(file.open((folder / "report.pdf").string()), "");
    ASSERT_TRUE(file.write("new bytes"));
    EXPECT_EQ(file.commit(), "");
    EXPECT_EQ(contents(), "new bytes");
    EXPECT_EQ(fs::status(folder / "report.pdf").permissions(), fs::perms(0640));
    EXPECT_EQ(entries(), std::vector<std::string>{"report.pdf"});
}

// A run killed while it writes leaves the earlier file and no temporary of its own.
TEST_F(OutputFileTest, ASignalLeavesNothingBehind) {
    const pid_t child = ::fork();
    if (child == 0) {
        OutputFile file;
        if (!file.open((folder / "report.pdf").string()).empty() || !file.write("half a report")) ::_exit(1);
        ::kill(::getpid(), SIGKILL);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not write: " << status;
    EXPECT_EQ(entries(), std::vector<std::string>{"report.pdf"});
    EXPECT_EQ(contents(), "earlier");
}

}  // namespace
