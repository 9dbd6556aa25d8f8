#include "client/apps/proxy_rules_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace corvane;

namespace {

class VerifyProxyRulesFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("corvane-rules-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string write(const std::string& bytes) {
        const auto path = dir_ / "rules.txt";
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

TEST_F(VerifyProxyRulesFile, UnreadableFiles) {
    EXPECT_EQ(verify_proxy_rules_file((dir_ / "missing.txt").string()), "Exception opening/reading file");
    EXPECT_EQ(verify_proxy_rules_file(dir_.string()), "Exception opening/reading file");
}

}  // namespace
