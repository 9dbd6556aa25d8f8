// Infsweep: removes the product's cached driver packages from the Windows
// INF folder (on Linux, the system model's). Takes no arguments.

#include "client/platform/base/console_prompt.h"
#include "client/platform/model/pnputil_model.h"
#include "tools/infsweep/infsweep.h"
#include "tools/infsweep/linux_sweep_system.h"

#include <iostream>
#include <memory>

int main() {
    corvane::Prompt::install(std::make_shared<corvane::ConsolePrompt>());
    corvane::PnpUtilModel::register_tool();
    Corvane::LinuxSweepSystem system;
    return Corvane::run_infsweep(system, std::cout);
}
