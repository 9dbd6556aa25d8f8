#pragma once
// The default value of WMI's "Autorecover MOFs": the MOF files compiled into
// a rebuilt repository, as a REG_MULTI_SZ text (each path ends with a zero
// character, and the list with two more).

#include <string>

namespace corvane {

std::u16string default_autorecover_mofs();

}  // namespace corvane
