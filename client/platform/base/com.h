#pragma once
// COM for the calling thread. Linux has no COM runtime; the per-thread
// initialisation still runs once per thread through an initialiser that
// tests can replace, so the model's COM-shaped components (WMI, the start-up
// task) keep Windows' order of calls.

#include "client/platform/base/win_constants.h"

#include <string>

namespace corvane {

// Initialises COM for this thread on the first call; later calls do nothing.
// S_OK, S_FALSE and RPC_E_CHANGED_MODE count as success; any other result
// throws std::runtime_error and the next call tries again.
void initialize_com();

// "0x" and eight upper-case hexadecimal digits.
std::string hresult_to_hex(HResult result);

using ComInitializer = HResult (*)();
// Tests only: null restores the default initialiser.
void set_com_initializer_for_tests(ComInitializer initializer);

}  // namespace corvane
