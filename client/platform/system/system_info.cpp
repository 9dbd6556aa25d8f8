#include "client/platform/system/system_info.h"

#include "client/log/log.h"
#include "client/platform/base/com.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/wmi/wmi_client.h"

#include <QSysInfo>
#include <QString>

#include <mutex>
#include <stdexcept>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace corvane {

namespace {

std::string processor_hypervisor_signature() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned int eax = 0;
    unsigned int registers[3] = {};
    __cpuid(0x40000000, eax, registers[0], registers[1], registers[2]);
    return std::string(reinterpret_cast<const char*>(registers), sizeof registers);
#else
    return {};
#endif
}

std::mutex g_reader_mutex;
std::function<std::string()> g_reader;

std::string hypervisor_signature() {
    std::function<std::string()> reader;
    {
        std::lock_guard lock(g_reader_mutex);
        reader = g_reader;
    }
    return reader ? reader() : processor_hypervisor_signature();
}

std::string lower(const std::wstring& text) {
    return QString::fromStdWString(text).toLower().toStdString();
}

}  // namespace

void set_hypervisor_signature_reader(std::function<std::string()> reader) {
    std::lock_guard lock(g_reader_mutex);
    g_reader = std::move(reader);
}

std::wstring get_antivirus_product_name() {
    WmiClient wmi(L"ROOT\\SecurityCenter2");
    return wmi.query_string(std::string("SELECT displayName FROM AntiVirusProduct"), L"displayName");
}

std::wstring get_firewall_product_name() {
    WmiClient wmi(L"ROOT\\SecurityCenter2");
    return wmi.query_string(std::string("SELECT displayName FROM FirewallProduct"), L"displayName");
}

bool has_hotfix(const std::string& identifier) {
    WmiClient wmi(L"ROOT\\CIMV2");
    return !wmi.query_string("SELECT HotFixID FROM Win32_QuickFixEngineering WHERE HotFixID='" + identifier + "'",
                             L"HotFixID")
                .empty();
}

bool is_windows_7() {
    return QSysInfo::kernelType() == "winnt" && QSysInfo::productVersion() == "7";
}

bool is_64bit_os() {
    return true;
}

std::int32_t detect_virtual_machine() {
    const auto signature = hypervisor_signature();
    if (signature == "Microsoft Hv" || signature == "VMwareVMware" || signature == "XenVMMXenVMM") {
        return 2;
    }
    WmiClient wmi(L"ROOT\\CIMV2");
    const auto model = lower(wmi.query_string(std::string("SELECT * FROM Win32_ComputerSystem"), L"Model"));
    if (model.find("virtualbox") != std::string::npos) {
        return 3;
    }
    const auto manufacturer = lower(wmi.query_string(std::string("SELECT * FROM Win32_ComputerSystem"), L"Manufacturer"));
    if (manufacturer.find("microsoft") != std::string::npos && model.find("virtual") != std::string::npos) {
        return 4;
    }
    if (manufacturer.find("vmware") != std::string::npos) {
        return 4;
    }
    return 0;
}

std::vector<PhysicalAdapter> get_physical_network_adapters() {
    std::vector<PhysicalAdapter> adapters;
    try {
        WmiClient wmi(L"ROOT\\CIMV2");
        const auto rows = wmi.query({L"DeviceID", L"ProductName", L"MACAddress"},
                                    L"Win32_NetworkAdapter WHERE PhysicalAdapter=1");
        for (const auto& row : rows) {
            try {
                adapters.push_back(PhysicalAdapter{row.at(0), row.at(1), row.at(2)});
            } catch (const std::exception& error) {
                if (Log::enabled()) {
                    Log::error(std::string("Cannot process network adapter: ") + error.what());
                }
            }
        }
    } catch (const std::exception& error) {
        if (Log::enabled()) {
            Log::error(std::string("Cannot get adapters via WMI: ") + error.what());
        }
    }
    return adapters;
}

void PhysicalAdapter::set_disabled(bool disabled) const {
    WmiClient wmi(L"ROOT\\CIMV2");
    std::shared_ptr<const WmiClassDefinition> definition;
    HResult result = wmi.services().get_object("Win32_NetworkAdapter", &definition);
    if (win::failed(result)) {
        throw std::runtime_error("Cannot get an object: " + hresult_to_hex(result));
    }
    const char* method = disabled ? "Disable" : "Enable";
    if (definition->methods.count(method) == 0) {
        throw std::runtime_error("Cannot get a method: " + hresult_to_hex(win::kWbemENotFound));
    }
    const auto path = "Win32_NetworkAdapter.DeviceID=\"" + to_utf8(device_id) + "\"";
    result = wmi.services().exec_method(path, method, nullptr);
    if (win::failed(result)) {
        throw std::runtime_error("Cannot execute method: " + hresult_to_hex(result));
    }
}

}  // namespace corvane
