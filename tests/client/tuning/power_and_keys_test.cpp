// The performance power plan over the model's power schemes, and the
// quick-keys FilterKeys over the model's session.

#include "tests/client/tuning/tuning_fixture.h"

#include "client/core/static_defaults.h"
#include "client/log/log.h"
#include "client/platform/base/module_exports.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/platform/system/power_schemes.h"
#include "client/platform/system/system_parameters.h"
#include "client/tuning/fast_keys.h"
#include "client/tuning/power_config.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace corvane;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Checks PowerConfig and FastKeys against the model's power schemes and session settings. The
// helpers read and rename schemes through the same platform calls a client would use, so the tests
// see the resulting system state and not PowerConfig's own view of it. Both fixtures clear state
// that outlives a test: what PowerConfig remembers and removed exports in one, the session's
// FilterKeys in the other. Forgetting in the middle of a test stands for a restart of the client,
// with the schemes left as they are.
const Guid kBalanced = *parse_guid(L"381b4222-f694-41f0-9685-ff5bb260df2e");
const Guid kHighPerformance = *parse_guid(L"8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c");

// The call allocates the Guid, so it is copied before local_free(). The check is an EXPECT because
// a GoogleTest ASSERT cannot be used in a function that returns a value; on failure the result is
// an empty Guid.
Guid active() {
    Guid* scheme = nullptr;
    EXPECT_EQ(power_get_active_scheme(nullptr, &scheme), 0u);
    const Guid copy = scheme != nullptr ? *scheme : Guid{};
    local_free(scheme);
    return copy;
}

// Raises the index until the enumeration returns an error, which marks the end of the list. The
// names keep the enumeration's order, on which the ElementsAre checks rely.
std::vector<std::wstring> listed_names() {
    std::vector<std::wstring> names;
    for (std::uint32_t index = 0;; ++index) {
        Guid scheme;
        // Set again on each pass, as the call receives it by pointer and may change it.
        std::uint32_t size = sizeof scheme;
        if (power_enumerate(nullptr, nullptr, nullptr, kPowerAccessScheme, index,
                            reinterpret_cast<std::uint8_t*>(&scheme), &size) != 0) {
            return names;
        }
        char16_t buffer[256];
        std::uint32_t bytes = sizeof buffer;
        power_read_friendly_name(nullptr, &scheme, nullptr, nullptr, reinterpret_cast<std::uint8_t*>(buffer), &bytes);
        // The byte count includes the closing zero: "Balanced" takes 18 bytes, and 18 / 2 - 1 = 8
        // characters are kept.
        names.emplace_back(buffer, buffer + bytes / 2 - 1);
    }
}

// The size is in bytes and includes the closing zero: "My plan" gives (7 + 1) * 2 = 16. A failed
// ASSERT leaves only this helper, not the test that called it.
void rename(const Guid& scheme, const std::u16string& name) {
    ASSERT_EQ(power_write_friendly_name(nullptr, &scheme, nullptr, nullptr,
                                        reinterpret_cast<const std::uint8_t*>(name.c_str()),
                                        static_cast<std::uint32_t>((name.size() + 1) * 2)),
              0u);
}

// PowerConfig is used through static methods, so what it remembers would pass from one test to the
// next without the resets here.
class PowerConfigTest : public TuningTest {
protected:
    void SetUp() override {
        TuningTest::SetUp();
        PowerConfig::forget_for_tests();  // a new run of the client
    }
    void TearDown() override {
        // Exports removed by a test are put back first, so that later tests find the libraries
        // whole.
        restore_exports_for_tests();
        PowerConfig::forget_for_tests();
        TuningTest::TearDown();
    }
    // Switching on as the controller does.
    static void switch_on() {
        // Saving comes first because it records the scheme active at that moment; after enable()
        // that would be the plan itself.
        PowerConfig::save();
        PowerConfig::enable();
    }
};

TEST_F(PowerConfigTest, SwitchingOnCopiesUltimatePerformanceOnceAndSwitchingOffPutsTheSchemeBack) {
    ASSERT_TRUE(PowerConfig::is_available());
    EXPECT_FALSE(PowerConfig::is_enabled());
    EXPECT_THAT(listed_names(), ElementsAre(L"Balanced", L"High performance", L"Power saver"));

    switch_on();
    EXPECT_TRUE(PowerConfig::is_enabled());
    EXPECT_THAT(listed_names(),
                ElementsAre(L"Balanced", L"High performance", L"Power saver", L"Ultimate Performance (Corvane)"));
    const Guid plan = active();
    PowerConfig::restore();
    EXPECT_EQ(active(), kBalanced);
    EXPECT_FALSE(PowerConfig::is_enabled());

    // A later run finds the plan by its name.
    PowerConfig::forget_for_tests();
    // The remembered plan is gone, but its copy is still among the schemes, so it is activated
    // again and not duplicated.
    switch_on();
    EXPECT_EQ(active(), plan);
    EXPECT_EQ(listed_names().size(), 4u) << "no second copy";
    EXPECT_THAT(log().at(Log::Error), IsEmpty());
}

TEST_F(PowerConfigTest, RestoringLeavesAnotherChosenSchemeAlone) {
    switch_on();
    ASSERT_EQ(power_set_active_scheme(nullptr, &kHighPerformance), 0u);  // the user's choice
    // The saved scheme is Balanced, but restore() acts only while the plan is the active scheme.
    PowerConfig::restore();
    EXPECT_EQ(active(), kHighPerformance);
}

TEST_F(PowerConfigTest, RestoringInARunThatNeverSwitchedOnActivatesBalanced) {
    switch_on();
    // Drops the saved scheme while the plan stays active, so restore() has to fall back to
    // Balanced.
    PowerConfig::forget_for_tests();
    ASSERT_TRUE(PowerConfig::is_enabled());
    PowerConfig::restore();
    EXPECT_EQ(active(), kBalanced);
}

TEST_F(PowerConfigTest, SwitchingOnTwiceSavesThePlanItself) {
    switch_on();
    // The second save() runs with the plan active and replaces the saved Balanced, so restore()
    // returns to the plan.
    switch_on();
    PowerConfig::restore();
    EXPECT_TRUE(PowerConfig::is_enabled()) << "the second save stored the plan";
}

TEST_F(PowerConfigTest, WithoutUltimatePerformanceTheCopyFailsAtItsSecondStep) {
    set_ultimate_performance_present(false);
    switch_on();
    // The number names the step that failed: 2 is the duplication, while 1, seen in the conversion
    // test below, is reading the GUID.
    EXPECT_THAT(log().at(Log::Error), ElementsAre("[PowerConfig] Enable power plan failed (2)"));
    EXPECT_EQ(active(), kBalanced);
}

TEST_F(PowerConfigTest, ARenamedPlanIsNoLongerRecognisedAndAnyNamesakeIs) {
    switch_on();
    const Guid first = active();
    rename(first, u"My plan");
    EXPECT_FALSE(PowerConfig::is_enabled());
    switch_on();
    EXPECT_NE(active(), first) << "a new copy";
    // Three built-in schemes, the renamed first copy and the new one.
    EXPECT_EQ(listed_names().size(), 5u);

    // Whoever named High performance so makes it the plan.
    PowerConfig::forget_for_tests();
    ASSERT_EQ(power_set_active_scheme(nullptr, &kHighPerformance), 0u);
    rename(kHighPerformance, u"Ultimate Performance (Corvane)");
    // The active scheme is recognised by its name alone, so a built-in scheme with that name
    // counts as well.
    EXPECT_TRUE(PowerConfig::is_enabled());
}

TEST_F(PowerConfigTest, GuidsAreConvertedThroughEitherLibrary) {
    Guid guid;
    EXPECT_TRUE(guid_from_string(L"{381B4222-F694-41F0-9685-FF5BB260DF2E}", guid));
    EXPECT_EQ(guid, kBalanced);
    EXPECT_FALSE(guid_from_string(L"381b4222-f694-41f0-9685-ff5bb260df2e", guid)) << "braces are required";

    // Takes away the first of two exports that can convert a GUID, so that the second has to
    // answer.
    remove_export_for_tests(L"shell32.dll", 704);
    EXPECT_TRUE(guid_from_string(L"{381b4222-f694-41f0-9685-ff5bb260df2e}", guid)) << "shlwapi's export";
    remove_export_for_tests(L"shlwapi.dll", 270);
    EXPECT_FALSE(guid_from_string(L"{381b4222-f694-41f0-9685-ff5bb260df2e}", guid));

    // With both exports gone, enable() fails at step 1. After the forgetting, restore() has no
    // saved scheme and needs the GUID of Balanced, which cannot be converted either, hence the
    // second message.
    switch_on();
    PowerConfig::forget_for_tests();
    PowerConfig::restore();
    EXPECT_THAT(log().at(Log::Error),
                ElementsAre("[PowerConfig] Enable power plan failed (1)", "[PowerConfig] UUID conversion failed"));
}

TEST_F(PowerConfigTest, ActivationsAreJournalledNeverDone) {
    switch_on();
    PowerConfig::restore();
    const auto entries = SystemModel::journal().entries();
    ASSERT_EQ(entries.size(), 3u);
    // rfind() with position 0 tests for a prefix. The rest of the line is the new copy's GUID,
    // which the test does not know in advance.
    EXPECT_EQ(entries[0].rfind("Power scheme duplicated: e9a42b02-d5df-448d-aa00-03f14749eb61 -> ", 0), 0u);
    EXPECT_EQ(entries[1].rfind("Power scheme activated: ", 0), 0u);
    EXPECT_EQ(entries[2], "Power scheme activated: 381b4222-f694-41f0-9685-ff5bb260df2e (Balanced)");
}

// ---- FilterKeys ----

class FastKeysTest : public TuningTest {
protected:
    void SetUp() override {
        TuningTest::SetUp();
        reset_session_filter_keys();
    }
    void TearDown() override {
        reset_session_filter_keys();
        TuningTest::TearDown();
    }
};

TEST_F(FastKeysTest, TheUsersFilterKeysComeBackExactly) {
    // The first field is the structure's size, six fields of four bytes. The others differ from
    // the defaults, so a mere reset to defaults would not pass as a restore.
    const FilterKeys user{24, 0x5E, 700, 400, 300, 20};
    auto copy = user;
    ASSERT_TRUE(system_parameters_info(kSpiSetFilterKeys, 0, &copy, 0));
    {
        FastKeys keys;
        EXPECT_TRUE(keys.disable()) << "nothing to undo on a fresh instance";
        EXPECT_EQ(session_filter_keys(), user);
        EXPECT_TRUE(keys.enable());
        EXPECT_EQ(session_filter_keys(), (FilterKeys{24, 3, 0, 170, 1, 0}));
        copy = FilterKeys{24, 1, 1, 1, 1, 1};  // changed meanwhile: the first saved values still win
        ASSERT_TRUE(system_parameters_info(kSpiSetFilterKeys, 0, &copy, 0));
        // A second enable() must not save again, or the values set just above would replace the
        // user's.
        EXPECT_TRUE(keys.enable());
        EXPECT_TRUE(keys.disable());
        EXPECT_EQ(session_filter_keys(), user);
        // Left enabled on purpose, so that the destructor has something to undo.
        EXPECT_TRUE(keys.enable());
    }
    EXPECT_EQ(session_filter_keys(), user) << "the destructor puts them back";
    // The fifth line comes from the destructor; the first disable(), with nothing to undo, logs
    // nothing.
    EXPECT_THAT(lines_starting(Log::Info, "[FastKeys] "),
                ElementsAre("[FastKeys] Enabled", "[FastKeys] Enabled", "[FastKeys] Disabled", "[FastKeys] Enabled",
                            "[FastKeys] Disabled"));
}

TEST_F(FastKeysTest, FailuresAreReportedWithTheirCodes) {
    {
        FastKeys keys;
        // An injected error stays in force until it is set to 0.
        fail_system_parameters_for_tests(kSpiGetFilterKeys, 5);
        EXPECT_FALSE(keys.enable());
        EXPECT_TRUE(log().contains("[FastKeys] Cannot get original filter keys (error 5)"));
        fail_system_parameters_for_tests(kSpiGetFilterKeys, 0);
        fail_system_parameters_for_tests(kSpiSetFilterKeys, 1400);
        EXPECT_FALSE(keys.enable());
        EXPECT_TRUE(log().contains("[FastKeys] Cannot set custom filter keys (error 1400)"));
        // Setting would still fail with 1400 here, so the success shows that disable() does not
        // try to set anything.
        EXPECT_TRUE(keys.disable()) << "saved, never in force";
        fail_system_parameters_for_tests(kSpiSetFilterKeys, 0);
        EXPECT_TRUE(keys.enable());
        fail_system_parameters_for_tests(kSpiSetFilterKeys, 1400);
        // A failed disable() keeps the saved values, which is what lets the later one succeed.
        EXPECT_FALSE(keys.disable());
        fail_system_parameters_for_tests(kSpiSetFilterKeys, 0);
        EXPECT_TRUE(keys.disable()) << "a later disable tries again";
    }
    EXPECT_EQ(session_filter_keys(), default_filter_keys());
    const auto sets = SystemModel::journal().entries();
    // The last set is the one that put the defaults back; flags 126 is 0x7E.
    EXPECT_EQ(sets.back(), "FilterKeys set: flags 126, wait 1000, delay 1000, repeat 500, bounce 0");
}

}  // namespace
