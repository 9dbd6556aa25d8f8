#pragma once
// What start-up asks of the platform layer, in the shapes start-up uses: the
// single-instance guard, the process priority, the physical network adapters
// for the diagnostics start event, and the platform's prompt and
// diagnostics seams. (The WMI check is the platform's ensure_wmi_available.)

#include <memory>
#include <string>
#include <vector>

#include "client/app/log_setup.h"

namespace corvane {

class SingleInstanceGuard {
public:
    virtual ~SingleInstanceGuard() = default;
};

// The guard on the client's single-instance name, or null when another
// instance holds it.
std::unique_ptr<SingleInstanceGuard> acquire_single_instance();

// The start-up's process priority. On Linux it changes no thread (threads
// inherit a nice value): the core I/O thread raises itself. Returns the log
// line to write when that raise will not be allowed (empty otherwise); the
// log does not exist yet when this runs.
std::string raise_process_priority();

std::vector<NetworkAdapterInfo> physical_network_adapters();

// Points the platform's message boxes at Qt's and its error dialog at the
// application object, its diagnostics messages at the link, and its
// desktop at the X display when the program shows its windows there.
void connect_platform_seams();

}  // namespace corvane
