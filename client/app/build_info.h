#pragma once
// Version, build type and build date of the client, as printed by --version
// and reported to the diagnostics link, the crash reporter and QML.

#include <string>

std::string client_version();
std::string build_type();
// "Mmm dd yyyy hh:mm:ss" of the build.
std::string build_date();
