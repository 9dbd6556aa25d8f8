#include "client/tuning/hardware_names.h"

#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/wmi/wmi_client.h"

#include <cstring>
#include <exception>
#include <string>

namespace corvane {

namespace {

constexpr std::size_t kCpuNameBuffer = 272;

}  // namespace

QString cpu_name(PmSession session) {
    PmQueryElement element{kPmMetricCpuName, kPmStatNone, 0, 0, 0, 0};
    char buffer[kCpuNameBuffer] = {};
    const auto status = pmPollStaticQuery(session, &element, 0, reinterpret_cast<std::uint8_t*>(buffer));
    buffer[kCpuNameBuffer - 1] = '\0';
    if (status != kPmSuccess || buffer[0] == '\0') {
        Log::warning(make_log_format("[SystemMonitor] Could not get the cpu name: %1%") % status);
        return {};
    }
    const auto name = QString::fromLatin1(buffer).trimmed();
    if (name == QStringLiteral("UNKNOWN_CPU") || name == QStringLiteral("UNKOWN_CPU")) {
        return {};
    }
    return name;
}

QString gpu_name(PmSession session) {
    const PmIntrospectionRoot* root = nullptr;
    const auto status = pmGetIntrospectionRoot(session, &root);
    if (status != kPmSuccess || root == nullptr) {
        Log::warning(make_log_format("[SystemMonitor] Introspection failed: status=%1%") % status);
        return {};
    }
    QString name;
    if (root->devices != nullptr) {
        for (std::size_t position = 0; position < root->devices->count; ++position) {
            const auto* device = root->devices->devices[position];
            if (device == nullptr || device->type != kPmDeviceGraphicsAdapter) {
                continue;
            }
            const char* text = device->name != nullptr && device->name->text != nullptr ? device->name->text : "";
            if (Log::enabled()) {
                Log::debug(make_log_format("[SystemMonitor] Gpu #%1%: %2% (%3% / %4%)") % position % text %
                           device->vendor % device->id);
            }
            if (name.isEmpty()) {
                name = QString::fromLatin1(text);
            }
        }
    }
    pmFreeIntrospectionRoot(root);
    name = name.trimmed();
    if (name == QStringLiteral("GPU")) {
        try {
            WmiClient wmi(L"ROOT\\CIMV2");
            name = QString::fromStdWString(wmi.query_string(
                std::string("SELECT Name FROM WIN32_VideoController WHERE VideoModeDescription IS NOT NULL"), L"Name"));
        } catch (const std::exception&) {
            Log::warning("[SystemMonitor] GPU name is unavailable");
        }
    }
    return name;
}

QString ram_name() {
    WmiClient wmi(L"ROOT\\CIMV2");
    const auto manufacturer = wmi.query_string(std::string("SELECT * FROM Win32_PhysicalMemory"), L"Manufacturer");
    const auto part_number = wmi.query_string(std::string("SELECT * FROM Win32_PhysicalMemory"), L"PartNumber");
    return QString::fromStdWString(manufacturer) + QLatin1Char(' ') + QString::fromStdWString(part_number);
}

}  // namespace corvane
