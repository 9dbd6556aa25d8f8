#pragma once
// What start-up asks of the platform layer: the single-instance guard, the
// process priority, the WMI availability check and the physical network
// adapters for the diagnostics start event.

#include <memory>
#include <string>
#include <vector>

#include "client/app/log_setup.h"

class SingleInstanceGuard {
public:
    virtual ~SingleInstanceGuard() = default;
};

// The guard on the client's single-instance name, or null when another
// instance holds it.
std::unique_ptr<SingleInstanceGuard> acquire_single_instance();

// Raises the process priority as far as it is allowed. Returns the log line
// to write when it could not be raised all the way (empty otherwise); the
// log does not exist yet when this runs.
std::string raise_process_priority();

// The WMI availability check of start-up.
void ensure_wmi_available();

std::vector<NetworkAdapterInfo> physical_network_adapters();
