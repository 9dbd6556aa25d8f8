#include "client/divert/packet_filter_bridge.h"

#include <net/if.h>

#include "client/divert/device_entry.h"
#include "client/log/log.h"

namespace corvane {
namespace {

bool valid_device(const std::string& name) {
    if (name.empty() || name.size() >= IFNAMSIZ || name == "." || name == "..") return false;
    return name.find_first_of("/: \t") == std::string::npos;
}

// A namespace name under /run/netns, or an absolute path to a namespace file.
std::optional<std::string> netns_path(const std::string& value) {
    if (value.empty()) return std::string();
    if (value.front() == '/') return value;
    if (value.find('/') != std::string::npos || value == "." || value == "..") return std::nullopt;
    return "/run/netns/" + value;
}

}  // namespace

std::filesystem::path PacketFilterBridge::default_device_entry() {
    return device_entry::path("NDCORVAN");
}

std::optional<ndisapi::tap::Config> PacketFilterBridge::parse(const std::string& text, std::string* error) {
    std::vector<device_entry::Setting> settings;
    if (!device_entry::parse(text, &settings, error)) return std::nullopt;
    ndisapi::tap::Config config;
    bool client = false, network = false;
    for (const auto& setting : settings) {
        const std::string& key = setting.key;
        const std::string& value = setting.value;
        const std::string where = setting.where();
        if (key == "tap-client" || key == "tap-network") {
            if (!valid_device(value)) {
                *error = where + device_entry::quoted(value) + " is not a device name";
                return std::nullopt;
            }
            (key == "tap-client" ? config.client_device : config.network_device) = value;
            if (key == "tap-client") config.adapter_name = value;
            (key == "tap-client" ? client : network) = true;
        } else if (key == "tap-client-netns" || key == "tap-network-netns") {
            const auto path = netns_path(value);
            if (!path) {
                *error = where + device_entry::quoted(value) + " is not a namespace name or an absolute path";
                return std::nullopt;
            }
            (key == "tap-client-netns" ? config.client_netns : config.network_netns) = *path;
        } else {
            *error = where + "unknown key " + device_entry::quoted(key);
            return std::nullopt;
        }
    }
    if (settings.empty()) return std::nullopt;
    if (!client || !network) {
        *error = std::string("\"") + (client ? "tap-network" : "tap-client") + "\" is missing";
        return std::nullopt;
    }
    return config;
}

PacketFilterBridge::PacketFilterBridge(std::filesystem::path device_entry) : device_entry_(std::move(device_entry)) {}

PacketFilterBridge::~PacketFilterBridge() {
    stop();
}

bool PacketFilterBridge::start() {
    if (started_) return true;
    std::string error;
    const auto text = device_entry::read(device_entry_, &error);
    if (!text && !error.empty()) {
        Log::error("[Proxy] Packet filter device entry " + device_entry_.string() + ", " + error);
        return false;
    }
    if (!text) return true;  // the driver is not installed
    const auto config = parse(*text, &error);
    if (!config) {
        if (error.empty()) return true;  // installed, no capture set up
        Log::error("[Proxy] Packet filter device entry " + device_entry_.string() + ", " + error);
        return false;
    }
    if (ndisapi::tap::running()) {
        Log::warning("[Proxy] Packet filter capture is already running");
        return true;
    }
    if (!ndisapi::tap::start(*config, &error)) {
        Log::error("[Proxy] Cannot start packet filter capture between " + config->client_device + " and " +
                   config->network_device + ": " + error);
        return false;
    }
    started_ = true;
    Log::info("[Proxy] Packet filter capture between " + config->client_device + " and " + config->network_device +
              " started");
    return true;
}

void PacketFilterBridge::stop() {
    if (!started_) return;
    started_ = false;
    ndisapi::tap::stop();
    if (Log::enabled()) Log::info("[Proxy] Packet filter capture stopped");
}

}  // namespace corvane
