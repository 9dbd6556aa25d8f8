#pragma once
// Where the core library was loaded from, and its file version.

#include <string>

namespace corvane {

// The absolute path of the loaded libcorvane, empty when unknown.
std::string core_library_path();
// "a.b.c.d", empty when the version cannot be read.
std::string core_library_file_version();

}  // namespace corvane
