#include "client/platform/net/resolver_retry.h"
#include "platform_fixture.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

using namespace corvane;

namespace {

// RES_OPTIONS as the process had it before the test, put back afterwards.
class ResolverRetryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv("RES_OPTIONS")) saved_ = value;
    }
    void TearDown() override {
        if (saved_) ::setenv("RES_OPTIONS", saved_->c_str(), 1);
        else ::unsetenv("RES_OPTIONS");
    }
    std::optional<std::string> saved_;
};

TEST_F(ResolverRetryTest, SetsTheRetryUnlessTheUserChoseTheTiming) {
    const char* ours = "timeout:2 attempts:5";
    struct Case {
        const char* what;
        const char* user_options;  // RES_OPTIONS before; null: not set
        const char* resolv_conf;   // null: no file
        const char* expected;      // RES_OPTIONS after; null: not set
    };
    const Case cases[] = {
        {"servers only", nullptr, "nameserver 192.0.2.53\n", ours},
        {"systemd-resolved's stub", nullptr, "nameserver 127.0.0.53\noptions edns0 trust-ad\nsearch .\n", ours},
        {"no resolv.conf", nullptr, nullptr, ours},
        {"an empty RES_OPTIONS", "", "nameserver 192.0.2.53\n", ours},
        {"the user's RES_OPTIONS", "ndots:2", "nameserver 192.0.2.53\n", "ndots:2"},
        {"the user's RES_OPTIONS and a timeout in resolv.conf", "timeout:9", "options timeout:1\n", "timeout:9"},
        {"a timeout in resolv.conf", nullptr, "nameserver 192.0.2.53\noptions timeout:3\n", nullptr},
        {"attempts on a later options line, after a tab", nullptr, "options rotate\noptions\tndots:1 attempts:1\n",
         nullptr},
        {"a timeout in a comment", nullptr, "# options timeout:1\n;options attempts:1\nnameserver 192.0.2.53\n", ours},
        {"a timeout on a line glibc does not read as options", nullptr, " options timeout:1\noptionstimeout:1\n",
         ours},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = (folder.path() / "resolv.conf").string();
        if (c.resolv_conf != nullptr) std::ofstream(path) << c.resolv_conf;
        if (c.user_options != nullptr) ::setenv("RES_OPTIONS", c.user_options, 1);
        else ::unsetenv("RES_OPTIONS");

        use_resolver_retry(path);

        const char* after = std::getenv("RES_OPTIONS");
        const std::string unset = "(not set)";
        EXPECT_EQ(after != nullptr ? after : unset, c.expected != nullptr ? c.expected : unset);
    }
}

}  // namespace
