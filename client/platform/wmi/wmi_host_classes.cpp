#include "client/platform/wmi/wmi_host_classes.h"

#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/registry_hive.h"
#include "client/platform/model/system_model.h"
#include "client/platform/wmi/wmi_model.h"

#include <QString>

#include <ifaddrs.h>
#include <linux/ethtool.h>
#include <linux/magic.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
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

constexpr wchar_t kAdapterClassKey[] =
    L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}";

std::wstring class_subkey(int index) {
    wchar_t number[16];
    std::swprintf(number, 16, L"%04u", static_cast<unsigned>(index));
    return std::wstring(kAdapterClassKey) + L"\\" + number;
}

// The interface's energy-efficient Ethernet state as its driver reports it;
// nullopt when the driver has no EEE (or the interface is not the host's).
std::optional<bool> ethtool_eee_enabled(const std::string& interface_name) {
    if (interface_name.size() >= IFNAMSIZ) {
        return std::nullopt;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::nullopt;
    }
    ethtool_eee eee{};
    eee.cmd = ETHTOOL_GEEE;
    ifreq request{};
    std::strncpy(request.ifr_name, interface_name.c_str(), IFNAMSIZ - 1);
    request.ifr_data = reinterpret_cast<char*>(&eee);
    const bool ok = ::ioctl(fd, SIOCETHTOOL, &request) == 0 && eee.supported != 0;
    ::close(fd);
    return ok ? std::optional<bool>(eee.eee_enabled != 0) : std::nullopt;
}

// Every installed adapter has its key under the network device class; the
// model makes it when it first sees a physical adapter, with the "*EEE"
// keyword where the driver supports energy-efficient Ethernet.
void ensure_class_key(int index, const std::string& interface_name, const std::string& product) {
    auto& registry = SystemModel::registry();
    RegistryHandle handle;
    const auto path = class_subkey(index);
    if (registry.open_key(RegistryHiveRoot::LocalMachine, path, false, false, false, &handle) == 0) {
        return;
    }
    if (registry.open_key(RegistryHiveRoot::LocalMachine, path, false, true, true, &handle) != 0) {
        return;
    }
    const auto description = to_utf16(to_wide(product));
    registry.set_value(handle, L"DriverDesc", win::kRegSz, description.c_str(),
                       static_cast<std::uint32_t>((description.size() + 1) * sizeof(char16_t)));
    if (const auto eee = ethtool_eee_enabled(interface_name)) {
        const std::u16string value = *eee ? u"1" : u"0";
        registry.set_value(handle, L"*EEE", win::kRegSz, value.c_str(),
                           static_cast<std::uint32_t>((value.size() + 1) * sizeof(char16_t)));
    }
}

// A network interface as the adapter classes list it.
struct Link {
    int index = 0;
    std::string name;
    std::string mac;  // as the kernel writes it: lower case, colons
    unsigned flags = 0;
    bool physical = false;  // backed by a bus device
    std::string driver;     // that device's driver
    std::string speed;      // Mbit/s; empty or negative when unknown
};

// The interfaces of a sys tree, from its class/net folder.
std::vector<Link> tree_links(const fs::path& net) {
    std::vector<Link> links;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(net, ec)) {
        const auto folder = entry.path();
        const auto index_text = read_line(folder / "ifindex");
        if (index_text.empty()) {
            continue;
        }
        Link link;
        link.index = static_cast<int>(std::strtol(index_text.c_str(), nullptr, 10));
        link.name = folder.filename().string();
        link.mac = read_line(folder / "addr_len") == "0" ? std::string() : read_line(folder / "address");
        link.flags = static_cast<unsigned>(std::strtoul(read_line(folder / "flags").c_str(), nullptr, 16));
        link.physical = fs::exists(folder / "device", ec);
        if (link.physical) {
            std::error_code link_ec;
            link.driver = fs::read_symlink(folder / "device" / "driver", link_ec).filename().string();
        }
        link.speed = read_line(folder / "speed");
        links.push_back(std::move(link));
    }
    return links;
}

// The interfaces of this process's network namespace, from rtnetlink: names,
// indexes, flags and hardware addresses only. Every link counts, with a
// hardware address or without (a TUN device, WireGuard or PPP has none, and
// getifaddrs gives those no AF_PACKET entry).
std::vector<Link> namespace_links() {
    std::vector<Link> links;
    struct if_nameindex* names = ::if_nameindex();
    if (names == nullptr) {
        return links;
    }
    for (const auto* n = names; n->if_index != 0 && n->if_name != nullptr; ++n) {
        Link link;
        link.index = static_cast<int>(n->if_index);
        link.name = n->if_name;
        links.push_back(std::move(link));
    }
    ::if_freenameindex(names);
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return {};
    }
    for (auto* a = list; a != nullptr; a = a->ifa_next) {
        const auto link = std::find_if(links.begin(), links.end(), [a](const Link& l) { return l.name == a->ifa_name; });
        if (link == links.end()) {
            continue;
        }
        link->flags = a->ifa_flags;
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_PACKET) {
            continue;
        }
        const auto* address = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        if (address->sll_ifindex != link->index) {
            continue;
        }
        for (int i = 0; i < address->sll_halen && i < 8; ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, i == 0 ? "%02x" : ":%02x", address->sll_addr[i]);
            link->mac += byte;
        }
    }
    ::freeifaddrs(list);
    return links;
}

// Links are told apart by name and index.
bool has_link(const std::vector<Link>& links, const Link& link) {
    return std::any_of(links.begin(), links.end(),
                       [&link](const Link& other) { return other.index == link.index && other.name == link.name; });
}

// Whether every link of `a` is among `b`.
bool among(const std::vector<Link>& a, const std::vector<Link>& b) {
    return std::all_of(a.begin(), a.end(), [&b](const Link& link) { return has_link(b, link); });
}

bool same_links(const std::vector<Link>& a, const std::vector<Link>& b) {
    return a.size() == b.size() && among(a, b);
}

// The interfaces to list. A mounted sysfs shows the interfaces of the network
// namespace it was mounted in, which a process moved by setns or `unshare -n`
// no longer shares: unless it holds exactly this namespace's interfaces,
// under their names and indexes, they come from the namespace itself (names
// of another namespace's interfaces with the same indexes were shown
// otherwise). A tree made in place of /sys is taken as it is.
std::vector<Link> adapter_links() {
    const auto net = SystemModel::sys_root() / "class" / "net";
    struct statfs info {};
    if (::statfs(net.c_str(), &info) != 0 || info.f_type != SYSFS_MAGIC) {
        return tree_links(net);
    }
    // /sys is this namespace's when it holds exactly the namespace's links.
    // A link that comes or goes meanwhile (a VPN that connects or drops)
    // makes them differ for a moment: the namespace lists a link before or
    // after /sys does, or changes between the two reads. While every link
    // the namespace kept throughout is in /sys, all is read again after a
    // pause that doubles, up to about 60 ms; a link of the namespace that
    // /sys lacks says at once that /sys is another namespace's.
    constexpr int kReads = 7;
    auto pause = std::chrono::milliseconds(1);
    for (int read = 1;; ++read) {
        const auto before = namespace_links();
        auto tree = tree_links(net);
        auto after = namespace_links();
        if (same_links(after, tree)) {
            return tree;
        }
        std::vector<Link> kept;
        std::copy_if(after.begin(), after.end(), std::back_inserter(kept),
                     [&before](const Link& link) { return has_link(before, link); });
        if (read == kReads || !among(kept, tree)) {
            return after;
        }
        std::this_thread::sleep_for(pause);
        pause *= 2;
    }
}

std::vector<WmiObject> network_adapters() {
    struct Adapter {
        int index;
        WmiObject object;
    };
    std::vector<Adapter> adapters;
    for (const Link& link : adapter_links()) {
        const int index = link.index;
        const std::string product = link.driver.empty() ? link.name : link.driver;
        auto mac = QString::fromStdString(link.mac).toUpper().toStdString();
        if (mac.find_first_not_of("0:") == std::string::npos) {
            mac.clear();
        }
        if (link.physical) {
            ensure_class_key(index, link.name, product);
        }
        const auto device_id = std::to_wstring(index);
        const bool enabled = (link.flags & IFF_UP) != 0 && !adapter_disabled(device_id);
        WmiValue speed;
        if (!link.speed.empty() && link.speed[0] != '-') {
            speed = std::to_wstring(std::strtoull(link.speed.c_str(), nullptr, 10) * 1000000ull);
        }
        WmiObject object{"Win32_NetworkAdapter",
                         {{"DeviceID", device_id},
                          {"Index", static_cast<std::int32_t>(index)},
                          {"InterfaceIndex", static_cast<std::int32_t>(index)},
                          {"Name", to_wide(product)},
                          {"ProductName", to_wide(product)},
                          {"Description", to_wide(product)},
                          {"NetConnectionID", to_wide(link.name)},
                          {"MACAddress", text_or_null(mac)},
                          {"PhysicalAdapter", link.physical},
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

// Reads a registry string value of the model; empty when missing.
std::wstring registry_string(const RegistryHandle& handle, const wchar_t* name) {
    std::vector<std::uint8_t> buffer(512);
    auto size = static_cast<std::uint32_t>(buffer.size());
    std::uint32_t type = 0;
    if (SystemModel::registry().query_value(handle, name, &type, buffer.data(), &size) != 0) {
        return {};
    }
    std::u16string text(reinterpret_cast<const char16_t*>(buffer.data()), size / sizeof(char16_t));
    if (const auto end = text.find(u'\0'); end != std::u16string::npos) {
        text.resize(end);
    }
    return from_utf16(text);
}

// The interface name of an index; empty when none has it.
std::string interface_of_index(int index) {
    for (const Link& link : adapter_links()) {
        if (link.index == index) {
            return link.name;
        }
    }
    return {};
}

// One row per adapter class key that holds the "*EEE" keyword, adapters
// without a physical device included, as Windows lists its drivers' keywords.
std::vector<WmiObject> advanced_properties() {
    network_adapters();  // makes the class keys of the physical adapters
    std::vector<WmiObject> rows;
    auto& registry = SystemModel::registry();
    RegistryHandle classes;
    if (registry.open_key(RegistryHiveRoot::LocalMachine, kAdapterClassKey, false, false, false, &classes) != 0) {
        return rows;
    }
    std::vector<std::wstring> subkeys;
    registry.subkey_names(classes, &subkeys);
    for (const auto& subkey : subkeys) {
        RegistryHandle handle;
        if (registry.open_key(RegistryHiveRoot::LocalMachine, std::wstring(kAdapterClassKey) + L"\\" + subkey, false,
                              false, false, &handle) != 0) {
            continue;
        }
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        if (registry.query_value(handle, L"*EEE", &type, nullptr, &size) != 0) {
            continue;
        }
        const auto description = registry_string(handle, L"DriverDesc");
        auto name = to_wide(interface_of_index(static_cast<int>(std::wcstol(subkey.c_str(), nullptr, 10))));
        if (name.empty()) {
            name = description;
        }
        rows.push_back(WmiObject{"MSFT_NetAdapterAdvancedPropertySettingData",
                                 {{"Name", name},
                                  {"InterfaceDescription", description},
                                  {"DisplayName", std::wstring(L"Energy Efficient Ethernet")},
                                  {"RegistryKeyword", std::wstring(L"*EEE")},
                                  {"RegistryValue", registry_string(handle, L"*EEE")}}});
    }
    return rows;
}

// The string of an SMBIOS structure's string field (1-based; 0 is none).
std::string smbios_string(const std::vector<std::uint8_t>& raw, std::size_t field) {
    if (raw.size() < 2 || field >= raw[1] || field >= raw.size() || raw[field] == 0) {
        return {};
    }
    std::size_t position = raw[1];
    for (int n = 1; position < raw.size(); ++n) {
        const auto end = std::find(raw.begin() + static_cast<std::ptrdiff_t>(position), raw.end(), 0);
        if (n == raw[field]) {
            return std::string(raw.begin() + static_cast<std::ptrdiff_t>(position), end);
        }
        if (end == raw.end() || end == raw.begin() + static_cast<std::ptrdiff_t>(position)) {
            return {};
        }
        position = static_cast<std::size_t>(end - raw.begin()) + 1;
    }
    return {};
}

// The installed memory devices: SMBIOS structures of type 17 that the
// firmware tables under the sys root hold, in the order of their entries.
std::vector<WmiObject> physical_memory() {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(SystemModel::sys_root() / "firmware" / "dmi" / "entries", ec)) {
        if (entry.path().filename().string().rfind("17-", 0) == 0) {
            entries.push_back(entry.path());
        }
    }
    std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) {
        return std::strtol(a.filename().string().c_str() + 3, nullptr, 10) <
               std::strtol(b.filename().string().c_str() + 3, nullptr, 10);
    });
    std::vector<WmiObject> rows;
    for (const auto& entry : entries) {
        std::ifstream in(entry / "raw", std::ios::binary);
        const std::vector<std::uint8_t> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (raw.size() < 0x15 || raw[0] != 17 || raw[1] < 0x15) {
            continue;
        }
        const auto word = [&](std::size_t at) {
            return static_cast<std::uint32_t>(raw[at] | (raw[at + 1] << 8));
        };
        std::uint64_t bytes = 0;
        const auto size = word(0x0C);
        if (size == 0 || size == 0xFFFF) {
            continue;  // an empty slot, or an unknown size
        }
        if (size == 0x7FFF && raw[1] >= 0x20 && raw.size() >= 0x20) {
            bytes = static_cast<std::uint64_t>(word(0x1C) | (word(0x1E) << 16)) << 20;
        } else {
            bytes = (size & 0x8000) != 0 ? static_cast<std::uint64_t>(size & 0x7FFF) << 10
                                         : static_cast<std::uint64_t>(size) << 20;
        }
        rows.push_back(WmiObject{"Win32_PhysicalMemory",
                                 {{"Capacity", std::to_wstring(bytes)},
                                  {"DeviceLocator", text_or_null(smbios_string(raw, 0x10))},
                                  {"BankLabel", text_or_null(smbios_string(raw, 0x11))},
                                  {"Speed", raw[1] > 0x16 ? WmiValue{static_cast<std::int32_t>(word(0x15))} : WmiValue{}},
                                  {"Manufacturer", text_or_null(smbios_string(raw, 0x17))},
                                  {"PartNumber", text_or_null(smbios_string(raw, 0x1A))}}});
    }
    return rows;
}

std::string vendor_name(const std::string& id) {
    if (id == "0x8086") return "Intel";
    if (id == "0x1002") return "AMD";
    if (id == "0x10de") return "NVIDIA";
    if (id == "0x1af4") return "Red Hat";
    if (id == "0x15ad") return "VMware";
    return {};
}

// The display adapters of the sys tree's DRM cards; the mode is that of the
// first connected output, none for a card that drives no display.
std::vector<WmiObject> video_controllers() {
    std::vector<fs::path> cards;
    std::error_code ec;
    const auto drm = SystemModel::sys_root() / "class" / "drm";
    for (const auto& entry : fs::directory_iterator(drm, ec)) {
        const auto name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 && name.find('-') == std::string::npos) {
            cards.push_back(entry.path());
        }
    }
    std::sort(cards.begin(), cards.end());
    std::vector<WmiObject> rows;
    for (const auto& card : cards) {
        const auto vendor = vendor_name(read_line(card / "device" / "vendor"));
        std::error_code link_ec;
        const auto driver = fs::read_symlink(card / "device" / "driver", link_ec).filename().string();
        auto name = read_line(card / "device" / "product_name");
        if (name.empty()) {
            name = (vendor.empty() ? std::string("Display adapter") : vendor) + (driver.empty() ? "" : " " + driver) +
                   " (" + read_line(card / "device" / "device") + ")";
        }
        std::string mode;
        for (const auto& entry : fs::directory_iterator(drm, ec)) {
            const auto output = entry.path().filename().string();
            if (mode.empty() && output.rfind(card.filename().string() + "-", 0) == 0 &&
                read_line(entry.path() / "status") == "connected") {
                const auto first = read_line(entry.path() / "modes");
                const auto x = first.find('x');
                if (x != std::string::npos) {
                    mode = first.substr(0, x) + " x " + first.substr(x + 1) + " x 4294967296 colors";
                }
            }
        }
        rows.push_back(WmiObject{"Win32_VideoController",
                                 {{"Name", to_wide(name)},
                                  {"AdapterCompatibility", text_or_null(vendor)},
                                  {"VideoModeDescription", text_or_null(mode)}}});
    }
    return rows;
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
                         WmiClassDefinition{"Win32_PhysicalMemory",
                                            {"Capacity", "DeviceLocator", "BankLabel", "Speed", "Manufacturer",
                                             "PartNumber"},
                                            &physical_memory,
                                            {}});
    model.register_class(L"ROOT\\CIMV2",
                         WmiClassDefinition{"Win32_VideoController",
                                            {"Name", "AdapterCompatibility", "VideoModeDescription"},
                                            &video_controllers,
                                            {}});
    model.register_class(L"ROOT\\StandardCimv2",
                         WmiClassDefinition{"MSFT_NetAdapterAdvancedPropertySettingData",
                                            {"Name", "InterfaceDescription", "DisplayName", "RegistryKeyword",
                                             "RegistryValue"},
                                            &advanced_properties,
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
