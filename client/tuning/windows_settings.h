#pragma once
// The Windows settings the application object reports and switches off,
// through the tweaks of this folder.

#include "client/app/app_services.h"

namespace corvane {

class WindowsSettings final : public WindowsSettingsProbe {
public:
    bool is_windows10_or_later() override;
    bool delivery_optimization_enabled() override;
    bool disable_delivery_optimization() override;
    bool ntfs_last_access_disabled() override;
    bool performance_counters_disabled() override;
};

}  // namespace corvane
