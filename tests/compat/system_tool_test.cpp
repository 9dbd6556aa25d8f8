// Where the program finds its system tools: PATH first, then /usr/sbin and
// /sbin, which a normal user's login PATH lacks on Debian.

#include "compat/systemtools/system_tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using corvane::system_tools::find_system_tool;
using corvane::system_tools::have_system_tool;

namespace {

// Sets PATH for the test and gives the old one back.
class PathFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* path = std::getenv("PATH")) saved_ = path;
        dir_ = fs::temp_directory_path() / ("system_tool_test." + std::to_string(::getpid()));
        fs::create_directories(dir_ / "a");
        fs::create_directories(dir_ / "b");
    }
    void TearDown() override {
        if (saved_) ::setenv("PATH", saved_->c_str(), 1);
        else ::unsetenv("PATH");
        fs::remove_all(dir_);
    }
    fs::path file(const std::string& name, fs::perms perms) {
        const fs::path path = dir_ / name;
        std::ofstream(path) << "#!/bin/sh\n";
        fs::permissions(path, perms);
        return path;
    }

    fs::path dir_;
    std::optional<std::string> saved_;
};

constexpr auto kExecutable = fs::perms::owner_all;
constexpr auto kReadable = fs::perms::owner_read | fs::perms::owner_write;

}  // namespace

// The first executable regular file on PATH wins; a folder or a file that
// may not be executed under the same name is passed over, and so is an
// empty entry (the working directory).
TEST_F(PathFixture, TakesTheFirstExecutableOnPath) {
    file("a/corvane-tool", kReadable);
    fs::create_directories(dir_ / "b/corvane-tool");
    fs::create_directories(dir_ / "c");
    const fs::path in_c = file("c/corvane-tool", kExecutable);
    const fs::path in_a = file("a/corvane-other-tool", kExecutable);
    file("c/corvane-other-tool", kExecutable);
    const std::string path = ":" + (dir_ / "a").string() + "::" + (dir_ / "b").string() + ":" + (dir_ / "c").string();
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(find_system_tool("corvane-tool"), in_c.string());
    EXPECT_EQ(find_system_tool("corvane-other-tool"), in_a.string());
    EXPECT_TRUE(have_system_tool("corvane-tool"));
}

// Without a PATH that has it, a tool is found in /usr/sbin (or /sbin); a
// tool that is nowhere, or a path, stays as it was given.
TEST_F(PathFixture, FallsBackToTheSbinFolders) {
    const std::string empty = (dir_ / "a").string();
    ::setenv("PATH", empty.c_str(), 1);
    EXPECT_EQ(find_system_tool("corvane-no-such-tool"), "corvane-no-such-tool");
    EXPECT_FALSE(have_system_tool("corvane-no-such-tool"));
    EXPECT_EQ(find_system_tool("./iptables"), "./iptables");
    EXPECT_EQ(find_system_tool(""), "");
    ::unsetenv("PATH");
    EXPECT_EQ(find_system_tool("corvane-no-such-tool"), "corvane-no-such-tool");
    if (!fs::exists("/usr/sbin/iptables") && !fs::exists("/sbin/iptables")) {
        GTEST_SKIP() << "no iptables in /usr/sbin or /sbin";
    }
    const std::string expected = fs::exists("/usr/sbin/iptables") ? "/usr/sbin/iptables" : "/sbin/iptables";
    EXPECT_EQ(find_system_tool("iptables"), expected);
    ::setenv("PATH", empty.c_str(), 1);
    EXPECT_EQ(find_system_tool("iptables"), expected);
    EXPECT_TRUE(have_system_tool("iptables"));
}
