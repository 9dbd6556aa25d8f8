#include "compat/netfilter/nf_driver_file.h"

#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace nfapi::model {
namespace {

template <typename T>
void put(std::vector<unsigned char>& out, std::size_t at, T value) {
    std::memcpy(out.data() + at, &value, sizeof value);
}

}  // namespace

std::filesystem::path driver_file_path(const std::filesystem::path& windows_folder) {
    return windows_folder / "System32" / "drivers" / "nfcorvan.sys";
}

bool write_driver_file(const std::filesystem::path& file, const std::array<std::uint16_t, 4>& version) {
    // Layout: ELF64 header (64), the note (12 + 8 name + 8 version = 28,
    // padded to 32), the section names, then three section headers: none,
    // the note, the names.
    static constexpr char kNames[] = "\0.note.corvane.version\0.shstrtab\0";
    constexpr std::size_t kNote = 64, kNoteSize = 28;
    constexpr std::size_t kNamesAt = kNote + 32, kNamesSize = sizeof kNames;
    constexpr std::size_t kTable = (kNamesAt + kNamesSize + 7) & ~std::size_t{7};
    std::vector<unsigned char> out(kTable + 3 * 64, 0);
    const unsigned char ident[] = {0x7f, 'E', 'L', 'F', 2, 1, 1};
    std::memcpy(out.data(), ident, sizeof ident);
    put<std::uint16_t>(out, 16, 1);    // relocatable
    put<std::uint16_t>(out, 18, 62);   // x86-64
    put<std::uint32_t>(out, 20, 1);
    put<std::uint64_t>(out, 40, kTable);
    put<std::uint16_t>(out, 52, 64);
    put<std::uint16_t>(out, 58, 64);
    put<std::uint16_t>(out, 60, 3);
    put<std::uint16_t>(out, 62, 2);
    put<std::uint32_t>(out, kNote, 8);
    put<std::uint32_t>(out, kNote + 4, 8);
    put<std::uint32_t>(out, kNote + 8, 1);
    std::memcpy(out.data() + kNote + 12, "Corvane", 8);
    for (std::size_t i = 0; i < 4; ++i) put<std::uint16_t>(out, kNote + 20 + 2 * i, version[i]);
    std::memcpy(out.data() + kNamesAt, kNames, kNamesSize);
    const auto section = [&](std::size_t index, std::uint32_t name, std::uint32_t type, std::size_t offset,
                             std::size_t size, std::uint64_t align) {
        const std::size_t at = kTable + index * 64;
        put<std::uint32_t>(out, at, name);
        put<std::uint32_t>(out, at + 4, type);
        put<std::uint64_t>(out, at + 24, offset);
        put<std::uint64_t>(out, at + 32, size);
        put<std::uint64_t>(out, at + 48, align);
    };
    section(1, 1, 7, kNote, kNoteSize, 4);                       // SHT_NOTE
    section(2, 1 + 22, 3, kNamesAt, kNamesSize, 1);             // SHT_STRTAB
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) return false;
    stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream);
}

}  // namespace nfapi::model
