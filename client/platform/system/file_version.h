#pragma once
// Readers of a binary's version resource (see version_resource.h).

#include <QString>

#include <string>

namespace corvane {

// "major.minor.build.revision"; empty when the file has no readable version.
std::string get_file_version(const std::wstring& path);
// The ProductName of the first translation; empty on any failure, each
// failure logged at debug level.
QString get_file_product_name(const std::wstring& path);

}  // namespace corvane
