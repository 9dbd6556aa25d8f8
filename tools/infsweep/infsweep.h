#pragma once
// The driver cache cleaner: lists the oem*.inf files of the Windows INF
// folder, and for each that names one of the product's drivers has pnputil
// delete its driver package, then deletes the INF file and its precompiled
// PNF file where they are left. Reports on `out` (one flushed line each) and,
// for errors, in message boxes. Returns the exit status: 0 when the run ends
// normally (also when there is nothing to do), 1 when an error ended it.

#include "tools/infsweep/sweep_system.h"

#include <iosfwd>

namespace Corvane {

int run_infsweep(SweepSystem& system, std::ostream& out);

}  // namespace Corvane
