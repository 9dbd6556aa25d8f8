// The registry tweaks on the system model: core parking across the control
// sets, Game Bar and Game DVR, delivery optimization, the performance
// counters, and the Windows version checks.

#include "tests/client/tuning/tuning_fixture.h"

#include "client/log/log.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/model/registry_hive.h"
#include "client/platform/model/registry_key.h"
#include "client/platform/model/system_model.h"
#include "client/platform/system/windows_version.h"
#include "client/tuning/core_parking.h"
#include "client/tuning/delivery_optimization.h"
#include "client/tuning/game_bar.h"
#include "client/tuning/performance_counters.h"
#include "client/tuning/service_tweaks.h"

#include <gmock/gmock.h>

#include <optional>

using namespace corvane;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

const std::wstring kParkingTail =
    L"\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00\\0cc5b647-c1df-4637-891a-dec35c318583";

std::wstring parking_key(const std::wstring& control_set) {
    return L"SYSTEM\\" + control_set + kParkingTail;
}

// A registry value of the model: nullopt when the key or value is missing.
std::optional<std::uint32_t> dword(RegistryRoot root, const std::wstring& key_path, const wchar_t* name) {
    RegistryKey key;
    std::uint32_t value = 0;
    if (!key.open(root, key_path, false, kRegistryView64) || !key.read_dword(name, value)) {
        return std::nullopt;
    }
    return value;
}

void set_dword(RegistryRoot root, const std::wstring& key_path, const wchar_t* name, std::uint32_t value) {
    RegistryKey key;
    ASSERT_TRUE(key.create(root, key_path));
    ASSERT_TRUE(key.write_dword(name, value));
}

class RegistryTweaksTest : public TuningTest {
protected:
    // Control sets with their ValueMax (nullopt: the key without the value);
    // the model's seeded ones are removed first.
    void control_sets(const std::vector<std::pair<std::wstring, std::optional<std::uint32_t>>>& sets) {
        for (const auto* name : {L"CurrentControlSet", L"ControlSet001", L"ControlSet002", L"ControlSet003",
                                 L"ControlSet004"}) {
            SystemModel::registry().delete_tree(RegistryHiveRoot::LocalMachine, parking_key(name), false);
        }
        for (const auto& [name, value] : sets) {
            RegistryKey key;
            ASSERT_TRUE(key.create(kRegistryLocalMachine, parking_key(name)));
            if (value) {
                ASSERT_TRUE(key.write_dword(L"ValueMax", *value));
            }
        }
    }
};

TEST_F(RegistryTweaksTest, AFreshModelParksCoresUnderItsTwoControlSets) {
    const std::string tail(kParkingTail.begin(), kParkingTail.end());
    EXPECT_FALSE(core_parking_disabled());
    EXPECT_THAT(lines_starting(Log::Debug, "Found Core Parking key: "),
                ElementsAre("Found Core Parking key: SYSTEM\\CurrentControlSet" + tail))
        << "the first key that parks ends the query";
    EXPECT_TRUE(set_core_parking_enabled(false));
    EXPECT_THAT(lines_starting(Log::Debug, "Found Core Parking key: "),
                ElementsAre("Found Core Parking key: SYSTEM\\CurrentControlSet" + tail,
                            "Found Core Parking key: SYSTEM\\CurrentControlSet" + tail,
                            "Found Core Parking key: SYSTEM\\ControlSet001" + tail));
}

TEST_F(RegistryTweaksTest, TheWalkVisitsConsecutiveControlSetsAndReadsAnyNonZeroAsParking) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::wstring, std::optional<std::uint32_t>>> sets;
        bool disabled;
        std::size_t keys_found;
    };
    const Case cases[] = {
        {"three sets, all off", {{L"CurrentControlSet", 0}, {L"ControlSet001", 0}, {L"ControlSet002", 0}}, true, 3},
        {"a gap ends the walk", {{L"CurrentControlSet", 0}, {L"ControlSet001", 0}, {L"ControlSet003", 100}}, true, 2},
        {"values absent", {{L"CurrentControlSet", std::nullopt}, {L"ControlSet001", std::nullopt}}, true, 2},
        {"on under 001", {{L"CurrentControlSet", 0}, {L"ControlSet001", 100}}, false, 2},
        {"50 counts as on", {{L"CurrentControlSet", 50}}, false, 1},
        {"no key at all", {}, true, 0},
    };
    for (const auto& c : cases) {
        control_sets(c.sets);
        const auto before = lines_starting(Log::Debug, "Found Core Parking key: ").size();
        EXPECT_EQ(core_parking_disabled(), c.disabled) << c.what;
        // A query that finds parking on stops at that key.
        if (c.disabled) {
            EXPECT_EQ(lines_starting(Log::Debug, "Found Core Parking key: ").size() - before, c.keys_found) << c.what;
        }
    }
}

TEST_F(RegistryTweaksTest, SwitchingParkingWritesEveryVisitedControlSet) {
    control_sets({{L"CurrentControlSet", std::nullopt}, {L"ControlSet001", 100}, {L"ControlSet002", 100},
                  {L"ControlSet004", 100}});
    EXPECT_TRUE(set_core_parking_enabled(false));
    EXPECT_TRUE(log().contains("Disabling Cores Parking..."));
    for (const auto* name : {L"CurrentControlSet", L"ControlSet001", L"ControlSet002"}) {
        EXPECT_EQ(dword(kRegistryLocalMachine, parking_key(name), L"ValueMax"), 0u) << low_bytes(name);
    }
    EXPECT_EQ(dword(kRegistryLocalMachine, parking_key(L"ControlSet004"), L"ValueMax"), 100u) << "after the gap";
    EXPECT_TRUE(core_parking_disabled());

    EXPECT_TRUE(set_core_parking_enabled(true));
    EXPECT_TRUE(log().contains("Enabling Cores Parking..."));
    EXPECT_EQ(dword(kRegistryLocalMachine, parking_key(L"CurrentControlSet"), L"ValueMax"), 100u) << "100, not 1";
    EXPECT_FALSE(core_parking_disabled());
}

TEST_F(RegistryTweaksTest, AFailedWriteStopsTheSwitchAndKeepsWhatWasWritten) {
    control_sets({{L"CurrentControlSet", 100}, {L"ControlSet001", 100}, {L"ControlSet002", 100}});
    ASSERT_EQ(SystemModel::registry().refuse_writes(RegistryHiveRoot::LocalMachine, parking_key(L"ControlSet001"), true),
              0u);
    EXPECT_FALSE(set_core_parking_enabled(false));
    EXPECT_EQ(dword(kRegistryLocalMachine, parking_key(L"CurrentControlSet"), L"ValueMax"), 0u);
    EXPECT_EQ(dword(kRegistryLocalMachine, parking_key(L"ControlSet001"), L"ValueMax"), 100u);
    EXPECT_EQ(dword(kRegistryLocalMachine, parking_key(L"ControlSet002"), L"ValueMax"), 100u) << "not reached";
    EXPECT_TRUE(log().at(Log::Error).empty()) << "the failure is the caller's to report";
}

// ---- Game Bar ----

const std::wstring kGameDvr = L"Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR";

TEST_F(RegistryTweaksTest, GameBarReadsOffOnlyWhenBothValuesAreZero) {
    struct Case {
        std::optional<std::uint32_t> app_capture;
        std::optional<std::uint32_t> historical;
        bool enabled;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true}, {0, std::nullopt, true}, {0, 0, false},
        {1, 0, true},                       {0, 2, true},            {std::nullopt, 0, true},
    };
    for (const auto& c : cases) {
        SystemModel::registry().delete_tree(RegistryHiveRoot::CurrentUser, kGameDvr, false);
        if (c.app_capture) set_dword(kRegistryCurrentUser, kGameDvr, L"AppCaptureEnabled", *c.app_capture);
        if (c.historical) set_dword(kRegistryCurrentUser, kGameDvr, L"HistoricalCaptureEnabled", *c.historical);
        EXPECT_EQ(game_bar_enabled(), c.enabled)
            << c.app_capture.value_or(99) << "/" << c.historical.value_or(99) << " (99: absent)";
    }
}

TEST_F(RegistryTweaksTest, SwitchingGameBarCreatesTheKeyAndLogsEachValue) {
    set_game_bar_enabled(false);
    EXPECT_EQ(dword(kRegistryCurrentUser, kGameDvr, L"AppCaptureEnabled"), 0u);
    EXPECT_EQ(dword(kRegistryCurrentUser, kGameDvr, L"HistoricalCaptureEnabled"), 0u);
    EXPECT_THAT(log().at(Log::Info), ElementsAre("Changed status of Game Bar: Disabled",
                                                 "Changed status of Game DVR: Disabled"));
    EXPECT_FALSE(game_bar_enabled());

    set_game_bar_enabled(true);
    EXPECT_EQ(dword(kRegistryCurrentUser, kGameDvr, L"AppCaptureEnabled"), 1u);
    EXPECT_TRUE(game_bar_enabled());
}

TEST_F(RegistryTweaksTest, AGameBarKeyThatCannotBeMadeLogsBothFailures) {
    SystemModel::registry().delete_tree(RegistryHiveRoot::CurrentUser, kGameDvr, false);
    set_dword(kRegistryCurrentUser, L"Software\\Microsoft\\Windows\\CurrentVersion", L"Marker", 1);
    SystemModel::registry().refuse_writes(RegistryHiveRoot::CurrentUser, L"Software\\Microsoft\\Windows\\CurrentVersion",
                                          true);
    set_game_bar_enabled(false);
    EXPECT_THAT(log().at(Log::Error), ElementsAre("[GameDVR] Cannot enable GameBar", "[GameDVR] Cannot enable GameDVR"));
    EXPECT_TRUE(game_bar_enabled()) << "nothing was written";
}

// ---- Delivery optimization ----

const std::wstring kDoSettings = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Settings";
const std::wstring kDoConfig = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Config";

TEST_F(RegistryTweaksTest, DeliveryOptimizationIsOnWhenEitherModeIsNotZero) {
    struct Case {
        std::optional<std::uint32_t> download_mode;
        std::optional<std::uint32_t> do_download_mode;
        bool enabled;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false}, {0, 3, true}, {1, std::nullopt, true}, {0, 0, false},
    };
    for (const auto& c : cases) {
        SystemModel::registry().delete_tree(RegistryHiveRoot::LocalMachine, kDoSettings, false);
        SystemModel::registry().delete_tree(RegistryHiveRoot::LocalMachine, kDoConfig, false);
        if (c.download_mode) set_dword(kRegistryLocalMachine, kDoSettings, L"DownloadMode", *c.download_mode);
        if (c.do_download_mode) set_dword(kRegistryLocalMachine, kDoConfig, L"DODownloadMode", *c.do_download_mode);
        const auto before = log().at(Log::Info).size();
        EXPECT_EQ(delivery_optimization_enabled(), c.enabled);
        ASSERT_EQ(log().at(Log::Info).size(), before + 1);
        EXPECT_EQ(log().at(Log::Info).back(),
                  std::string("Windows Update Delivery Optimization: ") + (c.enabled ? "Enabled" : "Disabled"));
    }
}

TEST_F(RegistryTweaksTest, DisablingDeliveryOptimizationCreatesBothKeys) {
    EXPECT_TRUE(disable_delivery_optimization());
    EXPECT_EQ(dword(kRegistryLocalMachine, kDoSettings, L"DownloadMode"), 0u);
    EXPECT_EQ(dword(kRegistryLocalMachine, kDoConfig, L"DODownloadMode"), 0u);
    EXPECT_THAT(log().at(Log::Info), ElementsAre("Windows Update Delivery Optimization: Disabled",
                                                 "Windows Update Delivery Optimization: Disabled"));
}

TEST_F(RegistryTweaksTest, AFailedFirstWriteIsReportedAndTheSecondStillCounts) {
    set_dword(kRegistryLocalMachine, kDoSettings, L"DownloadMode", 1);
    SystemModel::registry().refuse_writes(RegistryHiveRoot::LocalMachine, kDoSettings, true);
    EXPECT_TRUE(disable_delivery_optimization());
    EXPECT_THAT(log().at(Log::Error),
                ElementsAre("Failed to change registry key to Windows Update Delivery Optimization"));
    EXPECT_THAT(log().at(Log::Info), ElementsAre("Windows Update Delivery Optimization: Disabled"));
    EXPECT_EQ(dword(kRegistryLocalMachine, kDoSettings, L"DownloadMode"), 1u);
}

TEST_F(RegistryTweaksTest, DeliveryKeysThatCannotBeMadeFailTheSwitch) {
    set_dword(kRegistryLocalMachine, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion", L"Marker", 1);
    SystemModel::registry().refuse_writes(RegistryHiveRoot::LocalMachine,
                                          L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion", true);
    EXPECT_FALSE(disable_delivery_optimization());
    EXPECT_THAT(log().at(Log::Error),
                ElementsAre("Failed to open registry key to disable Windows Update Delivery Optimization",
                            "Failed to open registry key to disable Windows Update Delivery Optimization"));
}

// ---- Performance counters ----

const std::wstring kPerflib = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib";

TEST_F(RegistryTweaksTest, PerformanceCountersAreOffOnlyAtExactlyOne) {
    const std::pair<std::optional<std::uint32_t>, bool> cases[] = {
        {std::nullopt, false}, {0, false}, {1, true}, {2, false}};
    for (const auto& [value, disabled] : cases) {
        SystemModel::registry().delete_tree(RegistryHiveRoot::LocalMachine, kPerflib, false);
        if (value) set_dword(kRegistryLocalMachine, kPerflib, L"Disable Performance Counters", *value);
        const auto before = log().at(Log::Info).size();
        EXPECT_EQ(performance_counters_disabled(), disabled) << value.value_or(99);
        ASSERT_EQ(log().at(Log::Info).size(), before + 1) << "every query logs its state";
        EXPECT_EQ(log().at(Log::Info).back(),
                  std::string("Windows Performance Counters: ") + (disabled ? "Disabled" : "Enabled"));
    }
}

TEST_F(RegistryTweaksTest, SwitchingCountersWritesTheValueAndNeverDeletesIt) {
    SystemModel::registry().delete_tree(RegistryHiveRoot::LocalMachine, kPerflib, false);
    EXPECT_TRUE(set_performance_counters_disabled(true));
    EXPECT_EQ(dword(kRegistryLocalMachine, kPerflib, L"Disable Performance Counters"), 1u);
    EXPECT_TRUE(set_performance_counters_disabled(false));
    EXPECT_EQ(dword(kRegistryLocalMachine, kPerflib, L"Disable Performance Counters"), 0u);
    EXPECT_THAT(lines_starting(Log::Info, "Windows Performance Counters: "),
                ElementsAre("Windows Performance Counters: Disabled", "Windows Performance Counters: Enabled"));

    SystemModel::registry().refuse_writes(RegistryHiveRoot::LocalMachine, kPerflib, true);
    EXPECT_FALSE(set_performance_counters_disabled(true));
    EXPECT_TRUE(log().contains("Failed to change registry key to disable Windows Performance Counters"));

    SystemModel::registry().refuse_writes(RegistryHiveRoot::LocalMachine, kPerflib, false);
    SystemModel::registry().delete_tree(RegistryHiveRoot::LocalMachine, kPerflib, false);
    SystemModel::registry().refuse_writes(RegistryHiveRoot::LocalMachine,
                                          L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", true);
    EXPECT_FALSE(set_performance_counters_disabled(true));
    EXPECT_TRUE(log().contains("Failed to open registry key to disable Windows Performance Counters"));
}

// ---- Windows versions ----

TEST_F(RegistryTweaksTest, VersionChecksReadTheModelsWindows) {
    struct Case {
        WindowsVersion version;
        const char* product;
        bool windows8_or_later, windows10, windows10_or_later;
    };
    const Case cases[] = {
        {{6, 1, 7601}, "7", false, false, false},   {{6, 2, 9200}, "8", true, false, false},
        {{6, 3, 9600}, "8.1", true, false, false},  {{10, 0, 19045}, "10", true, true, true},
        {{10, 0, 22631}, "11", true, false, true},
    };
    EXPECT_EQ(windows_product_version(), "10") << "a model without a version is Windows 10";
    for (const auto& c : cases) {
        set_windows_version(c.version);
        EXPECT_EQ(windows_product_version(), c.product);
        EXPECT_EQ(is_windows8_or_later(), c.windows8_or_later) << c.product;
        EXPECT_EQ(is_windows10(), c.windows10) << c.product;
        EXPECT_EQ(is_windows10_or_later(), c.windows10_or_later) << c.product;
    }
}

}  // namespace
