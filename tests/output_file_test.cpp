// The one write-and-rename helper: a file is replaced whole or not at all, keeping what the
// shell's > keeps (owner, group, mode, other names, a folder that takes no new file), and
// nothing of a write that did not finish stays behind, not even after a signal.
#include <gtest/gtest.h>

#include <signal.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <exception>
#include <string>
#include <vector>

#include "console/output_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/no_unnamed_files.h"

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
    std::string contents(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string contents() const { return contents(folder / "report.pdf"); }
    fs::path folder;
};

// The status of a child that runs `body`: its exit status, or 128 + the signal that ended it.
int in_child(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Drops the child to the user nobody, when it runs as root: the folder's and the file's
// permissions then bind it as they bind a user.
bool as_a_user() {
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0);
}

// Writes text over path and commits it; the reason of the first step that failed.
std::string write_whole(const std::string& path, const std::string& text) {
    OutputFile file;
    std::string reason = file.open(path);
    if (reason.empty() && !file.write(text)) reason = file.failure();
    return reason.empty() ? file.commit() : reason;
}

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

// Replacing a file gives the new one the owner, group and mode of the old, as the shell's >
// keeps them, where the process may: as root, over another user's file.
TEST_F(OutputFileTest, AReplacedFileKeepsItsOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    const fs::path path = folder / "report.pdf";
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    struct stat before {}, after {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    EXPECT_EQ(write_whole(path.string(), "new bytes"), "");
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(contents(), "new bytes");
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    EXPECT_EQ(after.st_mode & 07777, 02640u);
}

// A file with another name is written in place once the whole output is made, so that every
// name sees the new bytes, as with the shell's >; nothing else is left in the folder.
TEST_F(OutputFileTest, AFileWithOtherNamesIsWrittenInPlace) {
    const fs::path path = folder / "report.pdf", other = folder / "other-name.pdf";
    fs::create_hard_link(path, other);
    struct stat before {}, after {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    {
        OutputFile file;
        ASSERT_EQ(file.open(path.string()), "");
        ASSERT_TRUE(file.write("new bytes, longer than the earlier ones"));
        EXPECT_EQ(contents(other), "earlier") << "untouched until the output is whole";
        ASSERT_EQ(file.commit(), "");
    }
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(contents(other), "new bytes, longer than the earlier ones");
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), (std::vector<std::string>{"other-name.pdf", "report.pdf"}));
}

// A file that may be written in a folder that takes no new file, or in one whose sticky bit
// keeps another user's file from being replaced, is written in place, its temporary made in
// TMPDIR and removed.
TEST_F(OutputFileTest, AFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    const fs::path scratch = folder / "scratch", shut = folder / "shut", sticky = folder / "sticky";
    std::vector<std::pair<fs::path, fs::perms>> folders{{shut, fs::perms(0555)}};
    // Only root can give the file to a user other than the one who replaces it.
    if (::geteuid() == 0) folders.push_back({sticky, fs::perms(01777)});
    fs::create_directories(scratch);
    fs::permissions(scratch, fs::perms(0777));
    for (const auto& [place, mode] : folders) {
        fs::create_directories(place);
        std::ofstream(place / "out.csv", std::ios::binary) << "earlier results";
        fs::permissions(place / "out.csv", fs::perms(0666));
        fs::permissions(place, mode);
        const std::string path = (place / "out.csv").string();
        const int status = in_child([&] {
            if (!as_a_user() || ::setenv("TMPDIR", scratch.c_str(), 1) != 0) return 120;
            return write_whole(path, "the new results").empty() ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << place;
        EXPECT_EQ(contents(place / "out.csv"), "the new results") << place;
        EXPECT_EQ(fs::directory_iterator(scratch), fs::directory_iterator()) << "a temporary stayed in TMPDIR";
        fs::permissions(place, fs::perms(0755));
    }
    const fs::path file = shut / "out.csv";
    EXPECT_EQ(std::distance(fs::directory_iterator(shut), fs::directory_iterator()), 1);
    // A file the user may not write is refused still.
    fs::permissions(file, fs::perms(0444));
    fs::permissions(shut, fs::perms(0555));
    EXPECT_EQ(in_child([&] { return as_a_user() && !write_whole(file.string(), "x").empty() ? 0 : 1; }), 0);
    fs::permissions(shut, fs::perms(0755));
    EXPECT_EQ(contents(file), "the new results");
}

// A file written in place that cannot take the whole output says how much of it it holds.
TEST_F(OutputFileTest, AFailedWriteInPlaceSaysWhatTheFileHolds) {
    const fs::path path = folder / "report.pdf";
    fs::create_hard_link(path, folder / "other-name.pdf");
    OutputFile file;
    ASSERT_EQ(file.open(path.string()), "");
    ASSERT_TRUE(file.write(std::string(100000, 'x')));
    FileSizeLimit limit(4096);
    const std::string reason = file.commit();
    limit.lift();
    EXPECT_NE(reason.find(std::strerror(EFBIG)), std::string::npos) << reason;
    EXPECT_NE(reason.find("it now holds only the first 4096 bytes of the output"), std::string::npos) << reason;
    EXPECT_EQ(fs::file_size(path), 4096u);
    EXPECT_EQ(entries(), (std::vector<std::string>{"other-name.pdf", "report.pdf"}));
}

// Where the file system has no unnamed temporaries, a run that ends by a signal, an abort or
// exit() before its commit removes the named one it made, after what the signal did before
// (a handler of the program's own still runs); the earlier file stays.
TEST_F(OutputFileTest, ANamedTemporaryGoesOnEveryWayOut) {
    struct Way {
        const char* name;
        void (*end)();
        int status;
        bool own_handler = false;  // the program handles SIGTERM itself, as a terminal's restore does
    };
    const Way ways[] = {
        {"SIGTERM", [] { ::raise(SIGTERM); }, 128 + SIGTERM},
        {"SIGINT", [] { ::raise(SIGINT); }, 128 + SIGINT},
        {"SIGHUP", [] { ::raise(SIGHUP); }, 128 + SIGHUP},
        {"an abort", [] { std::abort(); }, 128 + SIGABRT},
        {"an exception no one catches", [] { std::terminate(); }, 128 + SIGABRT},
        {"exit", [] { std::exit(3); }, 3},
        {"SIGTERM to a handler of the program's own", [] { ::raise(SIGTERM); }, 7, true},
    };
    for (const Way& way : ways) {
        const int status = in_child([&] {
            if (!scenario::refuse_unnamed_files()) return 120;
            if (way.own_handler) ::signal(SIGTERM, [](int) { ::_exit(7); });
            OutputFile file;
            if (!file.open((folder / "report.pdf").string()).empty() || !file.write("half a report")) return 121;
            if (entries().size() != 2) return 122;  // no named temporary: the filter did not hold
            way.end();
            return 123;
        });
        if (status == 120) GTEST_SKIP() << "no seccomp filter here";
        EXPECT_EQ(status, way.status) << way.name;
        EXPECT_EQ(entries(), std::vector<std::string>{"report.pdf"}) << way.name;
        EXPECT_EQ(contents(), "earlier") << way.name;
    }
}

// Once a file is committed, the signals' actions are as they were before it.
TEST_F(OutputFileTest, TheSignalsAreAsBeforeOnceTheFileIsDone) {
    const int status = in_child([&] {
        if (!scenario::refuse_unnamed_files()) return 120;
        OutputFile file;
        if (!file.open((folder / "report.pdf").string()).empty() || !file.write("whole")) return 121;
        struct sigaction during {}, after {};
        ::sigaction(SIGTERM, nullptr, &during);
        if (!file.commit().empty()) return 122;
        ::sigaction(SIGTERM, nullptr, &after);
        if (!(during.sa_flags & SA_SIGINFO)) return 123;  // nothing stood ready to remove the temporary
        return after.sa_handler == SIG_DFL && !(after.sa_flags & SA_SIGINFO) ? 0 : 124;
    });
    if (status == 120) GTEST_SKIP() << "no seccomp filter here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contents(), "whole");
}

// Whether an output would replace an input: the same file by any name, a regular one only.
TEST_F(OutputFileTest, WhatAnOutputWouldReplace) {
    const fs::path path = folder / "report.pdf";
    fs::create_symlink("report.pdf", folder / "link.pdf");
    fs::create_hard_link(path, folder / "hard.pdf");
    std::ofstream(folder / "other.pdf") << "other";
    EXPECT_TRUE(replaces_file(path.string(), path.string()));
    EXPECT_TRUE(replaces_file((folder / "link.pdf").string(), (folder / "hard.pdf").string()));
    EXPECT_FALSE(replaces_file((folder / "other.pdf").string(), path.string()));
    EXPECT_FALSE(replaces_file((folder / "new.pdf").string(), path.string()));
    EXPECT_FALSE(replaces_file("/dev/null", "/dev/null"));
}

}  // namespace
