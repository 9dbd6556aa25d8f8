#include "client/platform/base/win_constants.h"
#include "client/platform/model/system_model.h"
#include "client/platform/system/hot_key.h"
#include "platform_fixture.h"

using namespace corvane;

namespace {

constexpr std::uint32_t kCtrlShift = win::kModControl | win::kModShift;
constexpr std::uint32_t kKeyQ = 0x51;
constexpr std::uint32_t kKeyK = 0x4B;

class HotKeyTest : public PlatformTest {};

TEST_F(HotKeyTest, BindingTheSameCombinationKeepsTheRegistration) {
    HotKey key;
    const int id = key.bind(kCtrlShift, kKeyQ, 0);
    ASSERT_NE(id, 0);
    EXPECT_EQ(key.bind(kCtrlShift, kKeyQ, 0), id);
    EXPECT_TRUE(log().contains("Registered HotKey #" + std::to_string(id) + ": vk=81, mods=6"));
    EXPECT_EQ(log().at(Log::Info).size(), 1u);  // registered once, never re-registered
}

TEST_F(HotKeyTest, RebindingReleasesTheOldCombinationAndTakesAGreaterId) {
    HotKey key;
    const int first = key.bind(kCtrlShift, kKeyQ, 0);
    const int second = key.bind(kCtrlShift, kKeyK, 0);
    EXPECT_GT(second, first);
    EXPECT_TRUE(log().contains("Unregistered HotKey #" + std::to_string(first)));

    HotKey other;
    EXPECT_NE(other.bind(kCtrlShift, kKeyQ, 0), 0) << "the old combination is free again";
}

TEST_F(HotKeyTest, PressDeliversTheRegistrationsMessage) {
    HotKey key;
    const int id = key.bind(kCtrlShift, kKeyQ, 0);
    std::vector<HotKeyMessage> received;
    SystemModel::hot_keys().add_listener([&](const HotKeyMessage& message) { received.push_back(message); });

    EXPECT_FALSE(SystemModel::hot_keys().press(kCtrlShift, kKeyK));
    EXPECT_TRUE(SystemModel::hot_keys().press(kCtrlShift | win::kModNoRepeat, kKeyQ));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].id, id);
    EXPECT_EQ(received[0].virtual_key, kKeyQ);
}

TEST_F(HotKeyTest, ACombinationHeldElsewhereFailsOnceAndKeepsThePreviousOne) {
    auto prompt = install_prompt();
    SystemModel::hot_keys().hold_for_other_program(win::kModAlt, kKeyK);
    HotKey key;
    ASSERT_NE(key.bind(kCtrlShift, kKeyQ, 0), 0);

    EXPECT_EQ(key.bind(win::kModAlt, kKeyK, 0), 0);
    ASSERT_EQ(prompt->errors.size(), 1u);
    EXPECT_EQ(prompt->errors[0].first, "HotKey error");
    EXPECT_EQ(prompt->errors[0].second, "Failed to rebind to hot key {1, 75}, GLE=1409");
    EXPECT_TRUE(log().contains("Failed to rebind to hot key {1, 75}, GLE=1409"));

    // The previous combination is registered again, under the new id.
    EXPECT_TRUE(key.registered());
    std::vector<int> ids;
    SystemModel::hot_keys().add_listener([&](const HotKeyMessage& message) { ids.push_back(message.id); });
    EXPECT_TRUE(SystemModel::hot_keys().press(kCtrlShift, kKeyQ));
    EXPECT_EQ(ids, std::vector<int>{key.id()});
}

TEST_F(HotKeyTest, AFailedFirstBindLeavesNothingRegistered) {
    auto prompt = install_prompt();
    HotKey holder;
    ASSERT_NE(holder.bind(kCtrlShift, kKeyQ, 0), 0);
    HotKey key;
    EXPECT_EQ(key.bind(kCtrlShift, kKeyQ, 0), 0);
    EXPECT_FALSE(key.registered());
    EXPECT_EQ(prompt->errors.size(), 1u);
}

TEST_F(HotKeyTest, RestoredRegistrationIsReleasedWithTheWindowItWasMadeFor) {
    install_prompt();
    SystemModel::hot_keys().hold_for_other_program(win::kModAlt, kKeyK);
    {
        HotKey key;
        ASSERT_NE(key.bind(kCtrlShift, kKeyQ, 0), 0);
        EXPECT_EQ(key.bind(win::kModAlt, kKeyK, 42), 0);  // restored for window 42
    }
    HotKey next;
    EXPECT_NE(next.bind(kCtrlShift, kKeyQ, 0), 0) << "the restored registration must not outlive its owner";
}

TEST_F(HotKeyTest, DestroyingAnUnregisteredKeyDoesNothing) {
    { HotKey key; }
    EXPECT_TRUE(log().lines().empty());
}

}  // namespace
