/*
 * Reads and writes the "*EEE" string in the driver keys of the physical network adapters, and asks
 * WMI whether the keyword is offered at all. An adapter's device id is turned into a number, which
 * names its subkey under the network class. Switching writes the value first and then hands the
 * adapter to a background thread that disables and enables it. Those threads live in one
 * process-wide list, guarded by a mutex, from which they are taken out before being joined.
 */
#include "client/tuning/energy_efficient_ethernet.h"

#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/model/registry_key.h"
#include "client/platform/system/system_info.h"
#include "client/platform/wmi/wmi_client.h"

#include <boost/format.hpp>
#include <boost/lexical_cast.hpp>

#include <atomic>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace corvane {

namespace {

// Ends in a backslash because the four-digit adapter number is appended directly.
constexpr wchar_t kAdapterClassKey[] =
    L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\";
constexpr char kSupportQuery[] =
    "SELECT Name FROM MSFT_NetAdapterAdvancedPropertySettingData WHERE RegistryKeyword = \"*EEE\"";

// Matched as case-sensitive parts of the product name: "TAP" excludes "TAP-Windows Adapter" but
// not "Tap Adapter".
constexpr const char* kExcludedWords[] = {"Virtual", "VPN", "Hyper-V", "Loopback", "Tunnel", "Bluetooth", "TAP"};

// The restart threads: each is joined once it has ended, before the next
// switch starts more, or when this registry goes at the program's exit
// (it is made when the first thread starts, after the model and the log
// it uses, so it goes before them).
class RestartThreads {
public:
    ~RestartThreads() { join_all(); }

    void start(std::wstring device_id) {
        // Shared by the thread and its list entry, so the flag lives as long as either of them
        // needs it.
        auto done = std::make_shared<std::atomic<bool>>(false);
        // The lambda is mutable so that the captured id can really be moved; a const capture would
        // be copied.
        std::thread thread([device_id = std::move(device_id), done]() mutable {
            restart_network_adapter(std::move(device_id));
            // Set last, so a thread marked done has nothing left but to return and joining it
            // hardly waits.
            done->store(true);
        });
        std::lock_guard lock(mutex_);
        threads_.push_back(Entry{std::move(thread), std::move(done)});
    }

    // Joins just the threads whose flag is set; restarts still running stay in the list and are
    // not waited for.
    void join_finished() {
        std::list<Entry> finished;
        {
            std::lock_guard lock(mutex_);
            for (auto it = threads_.begin(); it != threads_.end();) {
                if (it->done->load()) {
                    // Splicing relinks the node without moving the thread object. The iterator
                    // steps on before the node changes lists; otherwise the loop would go on in
                    // the other list.
                    finished.splice(finished.end(), threads_, it++);
                } else {
                    ++it;
                }
            }
        }
        // Joined outside the lock, so other callers can add threads meanwhile.
        for (auto& entry : finished) {
            entry.thread.join();
        }
    }

    // Waits for restarts still under way as well. An entry added after the swap is left for a
    // later join.
    void join_all() {
        std::list<Entry> all;
        {
            std::lock_guard lock(mutex_);
            all.swap(threads_);
        }
        for (auto& entry : all) {
            entry.thread.join();
        }
    }

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    std::mutex mutex_;
    std::list<Entry> threads_;
};

RestartThreads& restart_threads() {
    // Made on first use; its destructor at exit joins what is left, because destroying a joinable
    // std::thread would terminate the program.
    static RestartThreads threads;
    return threads;
}

std::uint32_t adapter_index(const std::wstring& device_id) {
    // Throws bad_lexical_cast when the id is not a number; set_eee_enabled catches that for the
    // single adapter.
    return boost::lexical_cast<std::uint32_t>(low_bytes(device_id));
}

}  // namespace

bool open_adapter_class_key(std::uint32_t adapter_index, bool writable, RegistryKey& key) {
    // Driver subkeys are numbered with four digits: index 7 opens "0007", index 12 opens "0012".
    const auto subkey = (boost::wformat(L"%04u") % adapter_index).str();
    return key.open(kRegistryLocalMachine, kAdapterClassKey + subkey, writable, kRegistryView64);
}

bool is_excluded_adapter(const std::string& mac_address, const std::string& product_name) {
    if (mac_address.empty()) {
        return true;
    }
    for (const char* word : kExcludedWords) {
        if (product_name.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool eee_supported() {
    WmiClient wmi(L"ROOT\\StandardCimv2");
    // One name is enough for a yes, so the other matches are not looked at.
    const auto name = wmi.query_string(std::string(kSupportQuery), L"Name");
    if (!name.empty()) {
        if (Log::enabled()) {
            Log::debug(make_log_format("[EEE] Supported at least by %1%") % low_bytes(name));
        }
        return true;
    }
    Log::debug("[EEE] Not supported by any adapter");
    return false;
}

bool eee_enabled() {
    for (const auto& adapter : get_physical_network_adapters()) {
        // The try sits inside the loop: an adapter with a bad id or a key that does not open is
        // logged and the next one is examined.
        try {
            const auto device_id = low_bytes(adapter.device_id);
            const auto product = low_bytes(adapter.product_name);
            const auto mac = low_bytes(adapter.mac_address);
            if (is_excluded_adapter(mac, product)) {
                continue;
            }
            if (Log::enabled()) {
                Log::debug("[EEE] Found physical network adapter: DeviceID: " + device_id + " | ProductName: " +
                           product);
            }
            const auto index = boost::lexical_cast<std::uint32_t>(device_id);
            RegistryKey key;
            if (!open_adapter_class_key(index, false, key)) {
                throw std::runtime_error("Cannot open registry branch for device " + device_id);
            }
            std::wstring value;
            // Only text starting with '0' counts as off. "1", an empty string or a missing value
            // falls through to enabled, which ends the search.
            if (key.read_string(L"*EEE", value) && !value.empty() && value[0] == L'0') {
                continue;
            }
            if (Log::enabled()) {
                Log::debug("[EEE] Enabled at least for \"" + product + "\"");
            }
            return true;
        } catch (const std::exception& error) {
            if (Log::enabled()) {
                Log::error(std::string("[EEE] Cannot process network adapter: ") + error.what());
            }
        }
    }
    return false;
}

bool set_eee_enabled(bool enabled) {
    const auto adapters = get_physical_network_adapters();
    if (adapters.empty()) {
        return false;
    }
    auto& threads = restart_threads();
    // Clears out restarts that have ended since the last switch, so the list does not grow with
    // each change.
    threads.join_finished();
    for (const auto& adapter : adapters) {
        try {
            const auto device_id = low_bytes(adapter.device_id);
            const auto index = adapter_index(adapter.device_id);
            RegistryKey key;
            // Opened for writing, unlike in eee_enabled, which only reads.
            if (!open_adapter_class_key(index, true, key)) {
                throw std::runtime_error("Cannot open registry branch for device " + device_id);
            }
            if (!key.write_string(L"*EEE", enabled ? L"1" : L"0")) {
                throw std::runtime_error("Cannot set registry key for device " + device_id);
            }
            if (Log::enabled()) {
                Log::debug("[EEE] Restart network adapter " + device_id + "...");
            }
            // Reached only after the write succeeded, so an adapter whose value was not stored is
            // not interrupted by a restart.
            threads.start(adapter.device_id);
        } catch (const std::exception& error) {
            if (Log::enabled()) {
                Log::error(std::string("[EEE] Cannot process network adapter: ") + error.what());
            }
        }
    }
    return true;
}

void restart_network_adapter(std::wstring device_id) {
    // This runs as a thread's body, where an escaping exception would terminate the process, so a
    // failure ends in the log.
    try {
        // Only the device id is filled in; the other two fields stay empty.
        const PhysicalAdapter adapter{device_id, {}, {}};
        adapter.set_disabled(true);
        adapter.set_disabled(false);
        if (Log::enabled()) {
            Log::debug("[EEE] Restarted network adapter " + low_bytes(device_id));
        }
    } catch (const std::exception& error) {
        if (Log::enabled()) {
            Log::error(std::string("[EEE] Cannot restart network adapter: ") + error.what());
        }
    }
}

void wait_for_adapter_restarts() {
    restart_threads().join_all();
}

}  // namespace corvane
