/*
 * Runs verify_proxy_rules_file() on real files and compares the complete text it returns. Each
 * test works in a directory of its own, which the fixture creates beforehand and removes
 * afterwards. The answer is a string in every case tested: "Success", a list of findings under
 * "Error:", or one fixed sentence when the file cannot be opened or read.
 */
#include "client/apps/proxy_rules_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace corvane;

namespace {

class VerifyProxyRulesFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("corvane-rules-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string write(const std::string& bytes) {
        const auto path = dir_ / "rules.txt";
        // Binary mode keeps CR LF as written. The temporary stream closes at the end of the
        // statement, so the bytes are in the file before the path is returned. Each call
        // overwrites the same rules.txt.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path dir_;
};

TEST_F(VerifyProxyRulesFile, Findings) {
    struct Case {
        const char* bytes;
        const char* result;
    };
    // Unknown names do not stop the check: "pass { colour: red; shade: dark; } bar {}" yields
    // three lines, in file order.
    const Case cases[] = {
        {"", "Success"},
        {"proxify { file: game.exe; remote_dc: 7, all; }", "Success"},
        {"default { tcp_bridges: 2; }\r\ndefault { tcp_bridges: 3; }",
         "Error:\r\nAllow only one default rule\r\n"},
        {"default { semi_auto_fs: true; } default { semi_auto_fs: false; }",
         "Error:\r\nAllow only one default rule\r\nMultiple definitions of value: semi automatic FS\r\n"},
        // Defaults without numbers do not count.
        {"default { file: a.exe; } [cdn] default {} default { udp_bridges: 1; }", "Success"},
        {"foo {}", "Error:\r\nRule was not parsed or parsed incompletely: Unknown rule: foo\r\n"},
        {"pass { colour: red; shade: dark; } bar {}",
         "Error:\r\nRule was not parsed or parsed incompletely: Unknown key: colour\r\n"
         "Rule was not parsed or parsed incompletely: Unknown key: shade\r\n"
         "Rule was not parsed or parsed incompletely: Unknown rule: bar\r\n"},
        // Syntax errors are reported, not thrown.
        {"pass { remote_port: 70000; }", "Error:\r\nCannot convert port to 16-bit unsigned\r\n"},
        {"pass ipv4 ipv6 {}", "Error:\r\nIP version has been already defined\r\n"},
        // CR LF is read as LF: a line break before "to" is no blank here.
        {"redirect a.example\r\nto b.example;", "Error:\r\nDestination domain name is not defined\r\n"},
        {"redirect a.example\rto b.example;", "Success"},
        // UTF-8 text.
        {"pass { file: \xc3\x89lite.exe; }", "Success"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verify_proxy_rules_file(write(c.bytes)), c.result) << c.bytes;
    }
}

// Devices, FIFOs and files above the limit are refused before anything is
// read: /dev/zero would otherwise be read until memory runs out, and a FIFO
// would block the check for good.
TEST_F(VerifyProxyRulesFile, OnlyRegularFilesUpToTheLimitAreRead) {
    const auto fifo = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto device_link = dir_ / "zero-link";
    // The link is judged by its target, so a device cannot get in under the name of an ordinary
    // file.
    std::filesystem::create_symlink("/dev/zero", device_link);
    // 1020 blanks and the four characters of "x {}" make exactly 1024 bytes, the limit passed
    // below; one more blank is too much.
    const std::string fits = std::string(1020, ' ') + "x {}";
    ASSERT_EQ(fits.size(), 1024u);
    const std::string over = write(fits + " ");
    // Written under another name because a second write() would replace the oversized file.
    const auto fitting = dir_ / "fits.txt";
    std::ofstream(fitting, std::ios::binary) << fits;

    const std::string not_regular = "Error:\r\nThe rules file is not a regular file\r\n";
    struct Case {
        std::string path;
        std::string result;
    };
    const Case cases[] = {
        {"/dev/zero", not_regular},
        {"/dev/null", not_regular},
        {device_link.string(), not_regular},
        {fifo.string(), not_regular},
        {over, "Error:\r\nThe rules file is larger than 1024 bytes\r\n"},
        {fitting.string(), "Error:\r\nRule was not parsed or parsed incompletely: Unknown rule: x\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verify_proxy_rules_file(c.path, 1024), c.result) << c.path;
    }
    EXPECT_EQ(verify_proxy_rules_file("/dev/zero"), not_regular);
    // 16 shifted left by 20 bits is 16777216 bytes.
    EXPECT_EQ(kDefaultRulesFileLimit, std::size_t{16} << 20);
}

TEST_F(VerifyProxyRulesFile, UnreadableFiles) {
    EXPECT_EQ(verify_proxy_rules_file((dir_ / "missing.txt").string()), "Exception opening/reading file");
    // A directory counts as unreadable and does not get the "not a regular file" answer that
    // devices and FIFOs receive.
    EXPECT_EQ(verify_proxy_rules_file(dir_.string()), "Exception opening/reading file");
}

}  // namespace
