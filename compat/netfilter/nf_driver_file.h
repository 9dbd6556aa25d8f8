#pragma once
// The NetFilter driver's file as the model installs it: an ELF file whose
// only content is our version note (".note.corvane.version", type 1), so
// that the program's file-version reader finds the driver's version.

#include <array>
#include <cstdint>
#include <filesystem>

namespace nfapi::model {

inline constexpr std::array<std::uint16_t, 4> kDriverFileVersion{1, 7, 0, 2};

// Writes `file` (its folders made as needed); false when it cannot be written.
bool write_driver_file(const std::filesystem::path& file,
                       const std::array<std::uint16_t, 4>& version = kDriverFileVersion);
// <windows folder>/System32/drivers/nfcorvan.sys
std::filesystem::path driver_file_path(const std::filesystem::path& windows_folder);

}  // namespace nfapi::model
