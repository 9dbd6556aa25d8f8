// The packet filter's device entry as the program's start-up reads it: what
// sets up the capture between the TAP devices, and what is refused.

#include <gtest/gtest.h>

#include "client/divert/packet_filter_bridge.h"

namespace corvane {
namespace {

TEST(PacketFilterBridgeEntry, ParsesTheCaptureSettings) {
    std::string error;
    const auto config = PacketFilterBridge::parse("# capture\n"
                                                  "  tap-client = tap0 \r\n"
                                                  "\n"
                                                  "tap-client-netns=/proc/1/ns/net\n"
                                                  "tap-network = tap1\n"
                                                  "tap-network-netns = net42\n",
                                                  &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->client_device, "tap0");
    EXPECT_EQ(config->adapter_name, "tap0");
    EXPECT_EQ(config->client_netns, "/proc/1/ns/net");
    EXPECT_EQ(config->network_device, "tap1");
    EXPECT_EQ(config->network_netns, "/run/netns/net42");
    EXPECT_EQ(error, "");
}

TEST(PacketFilterBridgeEntry, WithoutNamespacesTheProgramsOwnIsUsed) {
    std::string error;
    const auto config = PacketFilterBridge::parse("tap-network = tapn\ntap-client = tapc\n", &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->client_netns, "");
    EXPECT_EQ(config->network_netns, "");
}

TEST(PacketFilterBridgeEntry, RefusesWhatIsNotValid) {
    struct Case {
        const char* text;
        const char* error;  // empty: no capture set up, nothing refused
    };
    const Case cases[] = {
        {"", ""},
        {"\n# only a note\n\n", ""},
        {"tap-client tapc\n", "line 1: expected \"key = value\""},
        {"tap-client = tapc\n", "\"tap-network\" is missing"},
        {"tap-network = tapn\n", "\"tap-client\" is missing"},
        {"tap-client = tapc\ntap-network = tapn\nmode = fast\n", "line 3: unknown key \"mode\""},
        {"tap-client = \ntap-network = tapn\n", "line 1: \"\" is not a device name"},
        {"tap-client = averyveryverylongname\ntap-network = tapn\n",
         "line 1: \"averyveryverylongname\" is not a device name"},
        {"tap-client = ../tapc\ntap-network = tapn\n", "line 1: \"../tapc\" is not a device name"},
        {"tap-client = tapc\ntap-network = tapn\ntap-network-netns = ../net\n",
         "line 3: \"../net\" is not a namespace name or an absolute path"},
        {"tap-client = tapc\ntap-network = tapn\ntap-client-netns = ..\n",
         "line 3: \"..\" is not a namespace name or an absolute path"},
    };
    for (const auto& c : cases) {
        std::string error = "stale";
        EXPECT_FALSE(PacketFilterBridge::parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace corvane
