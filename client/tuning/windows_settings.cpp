#include "client/tuning/windows_settings.h"

#include "client/tuning/delivery_optimization.h"
#include "client/tuning/ntfs_last_access.h"
#include "client/tuning/performance_counters.h"

namespace corvane {

bool WindowsSettings::is_windows10_or_later() {
    return corvane::is_windows10_or_later();
}

bool WindowsSettings::delivery_optimization_enabled() {
    return corvane::delivery_optimization_enabled();
}

bool WindowsSettings::disable_delivery_optimization() {
    return corvane::disable_delivery_optimization();
}

bool WindowsSettings::ntfs_last_access_disabled() {
    return corvane::ntfs_last_access_disabled();
}

bool WindowsSettings::performance_counters_disabled() {
    return corvane::performance_counters_disabled();
}

}  // namespace corvane
