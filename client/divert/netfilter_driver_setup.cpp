#include "client/divert/netfilter_driver_setup.h"

#include <vector>

#include "client/divert/device_entry.h"
#include "client/divert/nf_driver_model.h"
#include "client/log/log.h"

namespace corvane {
namespace {

// A decimal number from 0 to `most`, digits only.
std::optional<std::uint16_t> number(const std::string& text, unsigned most) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const unsigned long value = std::stoul(text);
    if (value > most) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// Removes what an earlier run installed and did not take away.
void remove_leftover() {
    if (!netfilter_driver_model_registered()) return;
    remove_netfilter_driver_model();
    Log::info("[Proxy] NetFilter driver service left by an earlier run removed");
}

}  // namespace

std::filesystem::path NetFilterDriverSetup::default_device_entry() {
    return device_entry::path("nfcorvan");
}

std::optional<nfapi::model::QueueDriverOptions> NetFilterDriverSetup::parse(const std::string& text,
                                                                            std::string* error) {
    std::vector<device_entry::Setting> settings;
    if (!device_entry::parse(text, &settings, error)) return std::nullopt;
    nfapi::model::QueueDriverOptions options;
    for (const auto& setting : settings) {
        if (setting.key == "queue-number") {
            // Three queues from this number on: the driver's two and the
            // flow control's.
            const auto value = number(setting.value, 65533);
            if (!value) {
                *error = setting.where() + device_entry::quoted(setting.value) + " is not a queue number (0 to 65533)";
                return std::nullopt;
            }
            options.queue_number = *value;
        } else if (setting.key == "log-group") {
            const auto value = number(setting.value, 65535);
            if (!value) {
                *error = setting.where() + device_entry::quoted(setting.value) + " is not a log group (0 to 65535)";
                return std::nullopt;
            }
            options.log_group = *value;
        } else {
            *error = setting.where() + "unknown key " + device_entry::quoted(setting.key);
            return std::nullopt;
        }
    }
    return options;
}

NetFilterDriverSetup::NetFilterDriverSetup(std::filesystem::path device_entry)
    : device_entry_(std::move(device_entry)) {}

NetFilterDriverSetup::~NetFilterDriverSetup() {
    stop();
}

bool NetFilterDriverSetup::start() {
    if (installed_) return true;
    std::string error;
    const auto text = device_entry::read(device_entry_, &error);
    if (!text && !error.empty()) {
        Log::error("[Proxy] NetFilter device entry " + device_entry_.string() + ", " + error);
        remove_leftover();
        return false;
    }
    if (!text) {  // the driver is not installed
        remove_leftover();
        return true;
    }
    const auto options = parse(*text, &error);
    if (!options) {
        Log::error("[Proxy] NetFilter device entry " + device_entry_.string() + ", " + error);
        remove_leftover();
        return false;
    }
    if (nfapi::model::queue_driver_enabled()) {
        Log::warning("[Proxy] NetFilter driver model is already installed");
        return true;
    }
    if (!install_netfilter_driver_model(*options, &error)) {
        Log::error("[Proxy] Cannot install the NetFilter driver model: " + error);
        remove_leftover();
        return false;
    }
    installed_ = true;
    Log::info("[Proxy] NetFilter driver model installed: queues " + std::to_string(options->queue_number) + " and " +
              std::to_string(options->queue_number + 1) + ", flow control on queue " +
              std::to_string(options->queue_number + 2) + ", log group " + std::to_string(options->log_group));
    return true;
}

void NetFilterDriverSetup::stop() {
    if (!installed_) return;
    installed_ = false;
    remove_netfilter_driver_model();
    if (Log::enabled()) Log::info("[Proxy] NetFilter driver model removed");
}

}  // namespace corvane
