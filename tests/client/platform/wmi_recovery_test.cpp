#include "client/platform/base/diagnostics_sink.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/registry_hive.h"
#include "client/platform/model/service_model.h"
#include "client/platform/model/system_model.h"
#include "client/platform/wmi/autorecover_mofs.h"
#include "client/platform/wmi/wmi_recovery.h"
#include "client/platform/wmi/wmi_repository.h"
#include "platform_fixture.h"

#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <set>

using namespace corvane;

namespace {

const std::vector<std::string> kSalvage = {
    "sc config winmgmt start= disabled",
    "net stop winmgmt",
    "winmgmt /salvagerepository %windir%\\System32\\wbem",
    "winmgmt /salvagerepository %windir%\\System32\\wbem",
    "sc config winmgmt start= auto",
    "net start winmgmt",
};
const std::vector<std::string> kRebuild = {
    "sc config winmgmt start= disabled",
    "net stop winmgmt",
    "sc config winmgmt start= auto",
    "net start winmgmt",
};
const std::vector<std::string> kReset = {
    "winmgmt /resetrepository",
    "net stop winmgmt /y",
    "winmgmt /resetrepository",
    "net start winmgmt",
};

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

bool has_registry_value(const wchar_t* subkey, const wchar_t* name, std::uint32_t* size = nullptr) {
    RegistryHandle key;
    std::uint32_t bytes = 0;
    const bool found = SystemModel::registry().open_key(RegistryHiveRoot::LocalMachine, subkey, false, false, false,
                                                        &key) == 0 &&
                       SystemModel::registry().query_value(key, name, nullptr, nullptr, &bytes) == 0;
    if (size) *size = bytes;
    return found;
}

class WmiRecoveryTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        diagnostics_.clear();
        runner_ = install_runner();
        DiagnosticsSink::install([this](const char* type, const std::string& payload) {
            diagnostics_.push_back(std::string(type) + "=" + payload);
        });
        set_wmi_recovery_timing({std::chrono::milliseconds(1500), std::chrono::milliseconds(0)});
    }
    void TearDown() override {
        set_wmi_recovery_timing({});
        PlatformTest::TearDown();
    }

    std::vector<std::string> wmi_errors() {
        std::vector<std::string> lines;
        for (const auto& line : log().at(Log::Error)) {
            if (line.rfind("WMI is not accessable: ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }

    std::shared_ptr<RecordingRunner> runner_;
    std::vector<std::string> diagnostics_;
};

TEST_F(WmiRecoveryTest, AnsweringWmiNeedsNoRepair) {
    auto prompt = install_prompt();
    ensure_wmi_available();
    EXPECT_EQ(log().at(Log::Debug), (std::vector<std::string>{"Check WMI...", "WMI is accessable"}));
    EXPECT_EQ(diagnostics_, std::vector<std::string>{"wmi_status=available"});
    EXPECT_TRUE(prompt->boxes.empty());
    EXPECT_TRUE(runner_->calls.empty());
}

TEST_F(WmiRecoveryTest, DecliningTheRepairChangesNothing) {
    auto prompt = install_prompt({MessageBoxAnswer::No});
    SystemModel::wmi_repository().set_state(WmiRepositoryState::Corrupt);
    ensure_wmi_available();

    const std::string reason = "IWbemLocator::ConnectServer() returned error 0x80041014";
    EXPECT_EQ(wmi_errors(), std::vector<std::string>{"WMI is not accessable: " + reason});
    EXPECT_EQ(diagnostics_, std::vector<std::string>{"wmi_status=unavailable"});
    ASSERT_EQ(prompt->boxes.size(), 1u);
    EXPECT_EQ(prompt->boxes[0].caption, "Corvane");
    EXPECT_EQ(prompt->boxes[0].text.toStdString(),
              "WMI is not accessable!\n\n" + reason + "\n\nTry to repair WMI automatically?");
    EXPECT_EQ(prompt->boxes[0].icon, MessageBoxIcon::Warning);
    EXPECT_EQ(prompt->boxes[0].buttons, MessageBoxButtons::YesNo);
    EXPECT_TRUE(runner_->calls.empty());
}

// The repository's damage decides how far the repair must go; each test
// before a step sees the machine as the previous steps left it.
TEST_F(WmiRecoveryTest, RepairStopsAtTheFirstStepThatHelps) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::vector<std::string> commands;
        std::size_t failed_tests;
        bool registry_touched;
    };
    const Case cases[] = {
        {"inconsistent repository: salvage", [] { SystemModel::wmi_repository().set_state(WmiRepositoryState::Inconsistent); },
         kSalvage, 2, false},
        {"corrupt repository: rebuild", [] { SystemModel::wmi_repository().set_state(WmiRepositoryState::Corrupt); },
         concat({kSalvage, kRebuild}), 3, false},
        {"no MOF list: reset", [] {
             RegistryHandle key;
             SystemModel::registry().open_key(RegistryHiveRoot::LocalMachine, L"SOFTWARE\\Microsoft\\Wbem\\CIMOM",
                                              false, true, false, &key);
             SystemModel::registry().delete_value(key, L"Autorecover MOFs");
             SystemModel::wmi_repository().set_state(WmiRepositoryState::MissingClasses);
         },
         concat({kSalvage, kRebuild, kReset}), 4, true},
        {"service disabled: salvage starts it", [] {
             SystemModel::services().stop("Winmgmt");
             SystemModel::services().set_start_type("Winmgmt", ServiceStartType::Disabled);
         },
         kSalvage, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto prompt = install_prompt({MessageBoxAnswer::Yes});
        c.damage();
        ensure_wmi_available();
        EXPECT_EQ(runner_->command_texts(), c.commands);
        EXPECT_EQ(wmi_errors().size(), c.failed_tests);
        EXPECT_EQ(diagnostics_, (std::vector<std::string>{"wmi_status=unavailable", "wmi_status=available"}));
        EXPECT_EQ(prompt->boxes.size(), 1u) << "only the repair question";
        EXPECT_EQ(has_registry_value(L"SOFTWARE\\Microsoft\\Wbem\\CIMOM\\SecuredHostProviders", L"WMIRefresher"),
                  c.registry_touched);
        EXPECT_EQ(SystemModel::wmi_repository().state(), WmiRepositoryState::Healthy);
    }
}

TEST_F(WmiRecoveryTest, AnUnrepairableWmiWalksEveryStepThenGivesUp) {
    auto prompt = install_prompt({MessageBoxAnswer::Yes, MessageBoxAnswer::No});
    SystemModel::wmi_repository().set_service_damaged(true);
    ensure_wmi_available();

    EXPECT_EQ(runner_->command_texts(), concat({kSalvage, kRebuild, kReset}));
    EXPECT_EQ(wmi_errors().size(), 6u);
    EXPECT_EQ(diagnostics_, std::vector<std::string>{"wmi_status=unavailable"});
    ASSERT_EQ(prompt->boxes.size(), 3u);
    EXPECT_EQ(prompt->boxes[1].text, "WMI is still not available. System reboot is needed.\n\nRestart system now?");
    EXPECT_EQ(prompt->boxes[1].icon, MessageBoxIcon::Question);
    EXPECT_EQ(prompt->boxes[2].caption, "Corvane WMI Recovery Tool");
    EXPECT_EQ(prompt->boxes[2].text, "Cannot recover WMI.\n\nRestart computer and try again.");
    EXPECT_EQ(prompt->boxes[2].icon, MessageBoxIcon::Error);
    EXPECT_TRUE(log().contains("UI-message: Cannot recover WMI.\n\nRestart computer and try again."));
    const auto journal = SystemModel::journal().entries();
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(),
                             [](const std::string& e) { return e.rfind("Restart", 0) == 0; }))
        << "a refused restart is not requested";
}

TEST_F(WmiRecoveryTest, AHangingToolIsAbandonedAfterTheTimeout) {
    runner_->hang = true;
    run_command("net stop winmgmt /y");
    ASSERT_EQ(runner_->calls.size(), 1u);
    EXPECT_EQ(runner_->calls[0]->command, (CommandLine{"net", {"stop", "winmgmt", "/y"}}));
    EXPECT_EQ(runner_->calls[0]->waits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(1500)});
    EXPECT_TRUE(runner_->calls[0]->ended_while_running);
    EXPECT_TRUE(log().contains("Execute: net stop winmgmt /y"));
}

TEST_F(WmiRecoveryTest, MissingMofListIsWrittenWithTheDefaultPaths) {
    RegistryHandle cimom;
    ASSERT_EQ(SystemModel::registry().open_key(RegistryHiveRoot::LocalMachine, L"SOFTWARE\\Microsoft\\Wbem\\CIMOM",
                                               false, true, false, &cimom),
              0u);
    ASSERT_EQ(SystemModel::registry().delete_value(cimom, L"Autorecover MOFs"), 0u) << "a fresh model has the list";
    reset_autorecover_mofs();
    std::uint32_t size = 0;
    ASSERT_TRUE(has_registry_value(L"SOFTWARE\\Microsoft\\Wbem\\CIMOM", L"Autorecover MOFs", &size));
    EXPECT_EQ(size, 29214u);
    EXPECT_EQ(log().at(Log::Debug), (std::vector<std::string>{"Reset \"Autorecover MOFs\" to default value...",
                                                              "Paths to MOFs has been initialized"}));

    const auto list = default_autorecover_mofs();
    std::vector<std::u16string> paths;
    for (std::size_t start = 0, end; (end = list.find(u'\0', start)) != start; start = end + 1) {
        paths.push_back(list.substr(start, end - start));
    }
    EXPECT_EQ(paths.size(), 359u);
    EXPECT_EQ(std::set<std::u16string>(paths.begin(), paths.end()).size(), 356u);
    EXPECT_EQ(paths.front(), u"%windir%\\system32\\wbem\\cimwin32.mof");
    EXPECT_EQ(paths.back(), u"%ProgramFiles%\\WINDOWS DEFENDER\\PROTECTIONMANAGEMENT.MOF");
    EXPECT_EQ(list.substr(list.size() - 3), std::u16string(3, u'\0'));
}

TEST_F(WmiRecoveryTest, AnExistingMofListIsLeftAsItIs) {
    auto& registry = SystemModel::registry();
    RegistryHandle key;
    ASSERT_EQ(registry.open_key(RegistryHiveRoot::LocalMachine, L"SOFTWARE\\Microsoft\\Wbem\\CIMOM", false, true, true, &key), 0u);
    const char small[3] = {'a', 0, 0};
    registry.set_value(key, L"Autorecover MOFs", win::kRegMultiSz, small, sizeof small);
    reset_autorecover_mofs();
    std::uint32_t size = 0;
    EXPECT_TRUE(has_registry_value(L"SOFTWARE\\Microsoft\\Wbem\\CIMOM", L"Autorecover MOFs", &size));
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(log().at(Log::Debug), std::vector<std::string>{"Autorecover MOFs exists and contains value of size 3 bytes"});
}

TEST_F(WmiRecoveryTest, RefresherIsEnabledAsATwoCharacterText) {
    enable_wmi_refresher();
    RegistryHandle key;
    ASSERT_EQ(SystemModel::registry().open_key(RegistryHiveRoot::LocalMachine,
                                               L"SOFTWARE\\Microsoft\\Wbem\\CIMOM\\SecuredHostProviders", false, false,
                                               false, &key),
              0u);
    std::uint32_t type = 0;
    char16_t data[4] = {};
    std::uint32_t size = sizeof data;
    ASSERT_EQ(SystemModel::registry().query_value(key, L"WMIRefresher", &type, reinterpret_cast<std::uint8_t*>(data), &size), 0u);
    EXPECT_EQ(type, win::kRegSz);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(data[0], u'1');
    EXPECT_TRUE(log().contains("WMI Refresher has been enabled"));
}

TEST_F(WmiRecoveryTest, RebuildRestartsTheServiceEvenWhenTheRepositoryStaysPut) {
    // An immutable file keeps the repository folder from being removed.
    ASSERT_EQ(SystemModel::wmi_repository().state(), WmiRepositoryState::Healthy);
    const auto repository = SystemModel::windows_folder() / "system32" / "wbem" / "repository";
    ASSERT_TRUE(std::filesystem::exists(repository / "state"));
    const auto pinned = repository / "pinned";
    std::ofstream(pinned) << "x";
    const int fd = ::open(pinned.c_str(), O_RDONLY);
    int flags = 0;
    bool immutable = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (immutable) {
        flags |= FS_IMMUTABLE_FL;
        immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (!immutable && ::geteuid() != 0) {
        std::filesystem::permissions(repository, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    } else if (!immutable) {
        if (fd >= 0) ::close(fd);
        GTEST_SKIP() << "the file system cannot pin a file for root";
    }

    rebuild_wmi_repository();

    if (immutable) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    } else {
        std::filesystem::permissions(repository, std::filesystem::perms::owner_all);
    }
    if (fd >= 0) ::close(fd);

    std::size_t cleanup_errors = 0;
    for (const auto& line : log().at(Log::Error)) {
        cleanup_errors += line.rfind("Cannot clean up WMI-repository: ", 0) == 0;
    }
    EXPECT_EQ(cleanup_errors, 4u);
    EXPECT_EQ(runner_->command_texts(), kRebuild);
    EXPECT_TRUE(SystemModel::services().is_running("Winmgmt"));
}

bool shutdown_permitted() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    ::syscall(SYS_capget, &header, data);
    return (data[0].permitted & (1u << CAP_SYS_BOOT)) != 0;
}

TEST_F(WmiRecoveryTest, AnAcceptedRestartEndsTheProcessAfterRecordingIt) {
    const bool permitted = shutdown_permitted();
    const int code = run_in_child([this] {
        install_prompt({MessageBoxAnswer::Yes});
        offer_reboot();
        return 7;  // only reached when the restart was not requested
    });
    if (permitted) {
        EXPECT_EQ(code, 0);
        std::ifstream journal(root() / "actions.log");
        std::string text((std::istreambuf_iterator<char>(journal)), {});
        EXPECT_NE(text.find("Restart requested: WMI recovery (reason 0x40015)"), std::string::npos);
    } else {
        EXPECT_EQ(code, 7);
    }
}

TEST_F(WmiRecoveryTest, ARestartWithoutThePrivilegeIsReportedAndTheLoopGoesOn) {
    const int code = run_in_child([this] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        ::syscall(SYS_capget, &header, data);
        data[0].permitted &= ~(1u << CAP_SYS_BOOT);
        data[0].effective &= ~(1u << CAP_SYS_BOOT);
        ::syscall(SYS_capset, &header, data);
        auto prompt = install_prompt({MessageBoxAnswer::Yes});
        offer_reboot();
        const bool logged = log().contains("Cannot reboot computer: Getting the SE_SHUTDOWN_NAME privilege failed");
        const bool shown = prompt->boxes.size() == 2 &&
                           prompt->boxes[1].text == "Cannot reboot computer to complete WMI recoveration. Please do it manually.";
        return logged && shown ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
}

}  // namespace
