#pragma once
// A binary's version resource, as our binaries carry it on Linux: notes named
// "Corvane" in the ELF section ".note.corvane.version" (ELF32 or ELF64,
// little-endian):
//   type 1  the file version, four 16-bit numbers: major, minor, build, revision;
//   type 2  the translations, pairs of 16-bit language and code page;
//   type 3  one string table: 16-bit language and code page, then pairs of
//           zero-terminated UTF-8 name and value.
// The reader checks every offset against the file; a malformed file has no
// resource.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

struct VersionResource {
    std::optional<std::array<std::uint16_t, 4>> file_version;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;
    // "040904b0" (language and code page in hexadecimal) -> name -> value
    std::map<std::string, std::map<std::string, std::string>> strings;
};

// The size of the file's version resource; 0, with the last error set, when
// the file cannot be read or carries none.
std::uint32_t version_resource_size(const std::filesystem::path& file);
// nullopt, with the last error set, under the same conditions.
std::optional<VersionResource> read_version_resource(const std::filesystem::path& file);

}  // namespace corvane
