#include "client/platform/wmi/wmi_host_classes.h"

#include "client/platform/base/wide_text.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/platform/wmi/wmi_model.h"

#include <QString>

#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace corvane {

namespace {

namespace fs = std::filesystem;

std::string read_line(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

WmiValue text_or_null(const std::string& text) {
    return text.empty() ? WmiValue{} : WmiValue{to_wide(text)};
}

struct DisabledAdapters {
    std::mutex mutex;
    std::set<std::wstring> device_ids;
};

DisabledAdapters& disabled_adapters() {
    static DisabledAdapters instance;
    return instance;
}

bool adapter_disabled(const std::wstring& device_id) {
    auto& disabled = disabled_adapters();
    std::lock_guard lock(disabled.mutex);
    return disabled.device_ids.count(device_id) != 0;
}

std::vector<WmiObject> network_adapters() {
    struct Adapter {
        int index;
        WmiObject object;
    };
    std::vector<Adapter> adapters;
    std::error_code ec;
    const auto net = SystemModel::sys_root() / "class" / "net";
    for (const auto& entry : fs::directory_iterator(net, ec)) {
        const auto folder = entry.path();
        const auto name = folder.filename().string();
        const auto index_text = read_line(folder / "ifindex");
        if (index_text.empty()) {
            continue;
        }
        const int index = static_cast<int>(std::strtol(index_text.c_str(), nullptr, 10));
        const bool physical = fs::exists(folder / "device", ec);
        std::string product = name;
        if (physical) {
            std::error_code link_ec;
            const auto driver = fs::read_symlink(folder / "device" / "driver", link_ec);
            if (!link_ec && !driver.filename().empty()) {
                product = driver.filename().string();
            }
        }
        auto mac = QString::fromStdString(read_line(folder / "address")).toUpper().toStdString();
        if (read_line(folder / "addr_len") == "0" || mac.find_first_not_of("0:") == std::string::npos) {
            mac.clear();
        }
        const auto flags = std::strtoul(read_line(folder / "flags").c_str(), nullptr, 16);
        const auto device_id = std::to_wstring(index);
        const bool enabled = (flags & IFF_UP) != 0 && !adapter_disabled(device_id);
        WmiValue speed;
        const auto speed_text = read_line(folder / "speed");
        if (!speed_text.empty() && speed_text[0] != '-') {
            speed = std::to_wstring(std::strtoull(speed_text.c_str(), nullptr, 10) * 1000000ull);
        }
        WmiObject object{"Win32_NetworkAdapter",
                         {{"DeviceID", device_id},
                          {"Index", static_cast<std::int32_t>(index)},
                          {"InterfaceIndex", static_cast<std::int32_t>(index)},
                          {"Name", to_wide(product)},
                          {"ProductName", to_wide(product)},
                          {"Description", to_wide(product)},
                          {"NetConnectionID", to_wide(name)},
                          {"MACAddress", text_or_null(mac)},
                          {"PhysicalAdapter", physical},
                          {"NetEnabled", enabled},
                          {"Speed", speed}}};
        adapters.push_back({index, std::move(object)});
    }
    std::sort(adapters.begin(), adapters.end(), [](const Adapter& a, const Adapter& b) { return a.index < b.index; });
    std::vector<WmiObject> objects;
    for (auto& adapter : adapters) {
        objects.push_back(std::move(adapter.object));
    }
    return objects;
}

std::uint32_t switch_adapter(const WmiObject& adapter, bool disable) {
    const auto* id = adapter.get("DeviceID");
    if (id == nullptr || !std::holds_alternative<std::wstring>(*id)) {
        return 1;
    }
    const auto& device_id = std::get<std::wstring>(*id);
    {
        auto& disabled = disabled_adapters();
        std::lock_guard lock(disabled.mutex);
        if (disable) {
            disabled.device_ids.insert(device_id);
        } else {
            disabled.device_ids.erase(device_id);
        }
    }
    const auto* name = adapter.get("NetConnectionID");
    SystemModel::journal().record(std::string("Network adapter ") + (disable ? "disabled" : "enabled") + ": " +
                                  to_utf8(device_id) +
                                  (name && std::holds_alternative<std::wstring>(*name)
                                       ? " (" + to_utf8(std::get<std::wstring>(*name)) + ")"
                                       : std::string()));
    return 0;
}

std::vector<WmiObject> computer_system() {
    const auto dmi = SystemModel::sys_root() / "class" / "dmi" / "id";
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    WmiValue memory;
    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    unsigned long long kib = 0;
    while (meminfo >> label >> kib) {
        if (label == "MemTotal:") {
            memory = std::to_wstring(kib * 1024ull);
            break;
        }
        meminfo.ignore(256, '\n');
    }
    return {WmiObject{"Win32_ComputerSystem",
                      {{"Name", to_wide(QString::fromUtf8(host).toUpper().toStdString())},
                       {"Manufacturer", text_or_null(read_line(dmi / "sys_vendor"))},
                       {"Model", text_or_null(read_line(dmi / "product_name"))},
                       {"NumberOfLogicalProcessors", static_cast<std::int32_t>(std::thread::hardware_concurrency())},
                       {"TotalPhysicalMemory", memory}}}};
}

std::vector<WmiObject> root_directories() {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const auto machine = L"\\\\" + to_wide(QString::fromUtf8(host).toUpper().toStdString());
    return {WmiObject{"Win32_LogicalDiskRootDirectory",
                      {{"GroupComponent", machine + L"\\root\\cimv2:Win32_LogicalDisk.DeviceID=\"C:\""},
                       {"PartComponent", machine + L"\\root\\cimv2:Win32_Directory.Name=\"C:\\\\\""}}}};
}

WmiClassDefinition empty_class(std::string name, std::vector<std::string> properties) {
    return WmiClassDefinition{std::move(name), std::move(properties), [] { return std::vector<WmiObject>{}; }, {}};
}

}  // namespace

void register_host_classes(WmiModel& model) {
    WmiClassDefinition adapters{"Win32_NetworkAdapter",
                                {"DeviceID", "Index", "InterfaceIndex", "Name", "ProductName", "Description",
                                 "NetConnectionID", "MACAddress", "PhysicalAdapter", "NetEnabled", "Speed"},
                                &network_adapters,
                                {}};
    adapters.methods["Disable"] = [](const WmiObject& adapter) { return switch_adapter(adapter, true); };
    adapters.methods["Enable"] = [](const WmiObject& adapter) { return switch_adapter(adapter, false); };
    model.register_class(L"ROOT\\CIMV2", std::move(adapters));
    model.register_class(L"ROOT\\CIMV2",
                         WmiClassDefinition{"Win32_ComputerSystem",
                                            {"Name", "Manufacturer", "Model", "NumberOfLogicalProcessors",
                                             "TotalPhysicalMemory"},
                                            &computer_system,
                                            {}});
    model.register_class(L"ROOT\\CIMV2", WmiClassDefinition{"Win32_LogicalDiskRootDirectory",
                                                            {"GroupComponent", "PartComponent"},
                                                            &root_directories,
                                                            {}});
    model.register_class(L"ROOT\\CIMV2",
                         empty_class("Win32_QuickFixEngineering", {"HotFixID", "Description", "InstalledOn"}));
    model.register_class(L"ROOT\\SecurityCenter2",
                         empty_class("AntiVirusProduct", {"displayName", "instanceGuid", "pathToSignedProductExe",
                                                          "productState"}));
    model.register_class(L"ROOT\\SecurityCenter2",
                         empty_class("FirewallProduct", {"displayName", "instanceGuid", "pathToSignedProductExe",
                                                         "productState"}));
}

}  // namespace corvane
