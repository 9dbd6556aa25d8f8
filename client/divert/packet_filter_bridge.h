#pragma once
// The packet-filter driver's capture path as the program runs it on Linux:
// the driver model's bridge between two TAP devices (compat/ndisapi's
// tap_bridge), started at start-up when the driver's device entry in the
// system model (`system/devices/NDCORVAN`) names the devices, so that it
// runs before any proxy exists, and stopped when the program ends, after
// the last proxy has gone.
//
// The entry holds "key = value" lines; blank lines and lines starting with
// '#' are skipped:
//   tap-client = tapc              the machine's adapter (its MAC is the adapter's)
//   tap-client-netns = cli         optional: a name under /run/netns or an absolute path
//   tap-network = tapn             the device that leads to the network
//   tap-network-netns = net        optional, as above
// An entry without "tap-" keys (an installed driver with no capture set up)
// starts nothing, and the driver then counts as not loaded.
//
// Threads: the thread that runs start-up.

#include <filesystem>
#include <optional>
#include <string>

#include "compat/ndisapi/tap_bridge.h"

namespace corvane {

class PacketFilterBridge {
public:
    // The system model's device entry of the packet-filter driver.
    static std::filesystem::path default_device_entry();
    // The bridge's settings from the entry's text; nullopt with the reason
    // in `error` when the text is not valid, or empty `error` when it sets
    // up no capture.
    static std::optional<ndisapi::tap::Config> parse(const std::string& text, std::string* error);

    explicit PacketFilterBridge(std::filesystem::path device_entry = default_device_entry());
    ~PacketFilterBridge();
    PacketFilterBridge(const PacketFilterBridge&) = delete;
    PacketFilterBridge& operator=(const PacketFilterBridge&) = delete;

    // Reads the entry and starts the bridge when it names the devices. False
    // (logged) when the entry cannot be read as one (device_entry::read), is
    // not valid, or sets up a capture that cannot start.
    bool start();
    // Stops the bridge this object started; nothing otherwise.
    void stop();
    bool running() const { return started_; }

private:
    std::filesystem::path device_entry_;
    bool started_ = false;
};

}  // namespace corvane
