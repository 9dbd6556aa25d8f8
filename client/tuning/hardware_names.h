#pragma once
// The names the system monitor shows: the CPU's from the frame-timing
// service's static query, the GPU's from its device introspection (WMI's
// video controller when the service only says "GPU"), the RAM's from WMI's
// physical memory.
//
// Threads: any; WMI initialises COM for the calling thread.

#include "compat/frametiming/frame_timing.h"

#include <QString>

namespace corvane {

// Trimmed; empty when the service has none or only a placeholder.
QString cpu_name(PmSession session);
// Possibly empty.
QString gpu_name(PmSession session);
// Manufacturer, a blank, part number, neither trimmed; throws what WMI throws.
QString ram_name();

}  // namespace corvane
