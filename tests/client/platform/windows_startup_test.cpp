#include "client/platform/base/wide_text.h"
#include "client/platform/process/privileges.h"
#include "client/platform/system/windows_startup.h"
#include "platform_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace corvane;

namespace {

class WindowsStartupTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        saved_ = std::getenv("XDG_CONFIG_HOME") ? std::optional<std::string>(std::getenv("XDG_CONFIG_HOME")) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
    }
    void TearDown() override {
        if (saved_) ::setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        PlatformTest::TearDown();
    }
    std::filesystem::path entry() const {
        return config_.path() / "autostart" / ("Corvane-" + to_utf8(current_user_sid()) + ".desktop");
    }
    std::string entry_text() const {
        std::ifstream in(entry());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    TempFolder config_;
    std::optional<std::string> saved_;
};

TEST_F(WindowsStartupTest, AddingTwiceLeavesOneEntryWithTheLastArguments) {
    WindowsStartup startup;
    EXPECT_EQ(startup.task_name(L"Corvane"), L"Corvane-" + current_user_sid());
    EXPECT_FALSE(startup.has_task(L"Corvane"));

    startup.add_task(L"Corvane", L"/opt/corvane/Corvane", L"--minimized", L"/opt/corvane");
    startup.add_task(L"Corvane", L"/opt/corvane/Corvane", L"--tray --logging", L"/opt/corvane");
    EXPECT_TRUE(startup.has_task(L"Corvane"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config_.path() / "autostart"),
                            std::filesystem::directory_iterator()),
              1);
    const auto text = entry_text();
    EXPECT_NE(text.find("Exec=/opt/corvane/Corvane --tray --logging\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("--minimized"), std::string::npos);
    EXPECT_NE(text.find("Path=/opt/corvane\n"), std::string::npos);
    EXPECT_TRUE(log().contains("WindowsStartup initialized"));
}

TEST_F(WindowsStartupTest, RemoveAndHasRoundTrip) {
    WindowsStartup startup;
    startup.remove_task(L"Corvane");  // nothing there: silent
    startup.add_task(L"Corvane", L"/usr/bin/corvane", L"", L"");
    EXPECT_TRUE(startup.has_task(L"Corvane"));
    EXPECT_FALSE(startup.has_task(L"Other"));
    startup.remove_task(L"Corvane");
    EXPECT_FALSE(startup.has_task(L"Corvane"));
}

TEST_F(WindowsStartupTest, EmptyArgumentsAndFolderAreLeftOut) {
    WindowsStartup startup;
    startup.add_task(L"Corvane", L"/usr/bin/corvane", L"", L"");
    const auto text = entry_text();
    EXPECT_NE(text.find("Exec=/usr/bin/corvane\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Path="), std::string::npos);
}

TEST_F(WindowsStartupTest, ArgumentsAreQuotedForTheExecLine) {
    WindowsStartup startup;
    startup.add_task(L"Corvane", L"/opt/My Games/corvane", L"--name \"Big $HOME\" 100% a\\b", L"");
    const auto text = entry_text();
    // Exec quoting first (", `, $, \ escaped inside quotes; % doubled), then
    // the value's own escaping of backslashes.
    EXPECT_NE(text.find("Exec=\"/opt/My Games/corvane\" --name \"Big \\\\$HOME\" 100%% \"a\\\\\\\\b\"\n"),
              std::string::npos)
        << text;
}

TEST_F(WindowsStartupTest, NoConfigurationFolderIsAnError) {
    const auto home = std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
    EXPECT_THROW(WindowsStartup(), std::runtime_error);
    if (home) ::setenv("HOME", home->c_str(), 1);
}

}  // namespace
