#include "client/platform/system/version_resource.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>

namespace corvane {

namespace {

constexpr std::string_view kSectionName = ".note.corvane.version";
constexpr std::string_view kNoteName{"Corvane\0", 8};
constexpr std::uint64_t kMaxSection = 1u << 20;

class Reader {
public:
    explicit Reader(const std::filesystem::path& path) : in_(path, std::ios::binary) {
        if (in_) {
            in_.seekg(0, std::ios::end);
            size_ = static_cast<std::uint64_t>(in_.tellg());
        }
    }
    bool ok() const { return static_cast<bool>(in_); }
    // Reads size bytes at offset; false when they are not all in the file.
    bool read(std::uint64_t offset, void* out, std::uint64_t size) {
        if (offset > size_ || size > size_ - offset) {
            return false;
        }
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
        return static_cast<std::uint64_t>(in_.gcount()) == size;
    }

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

template <typename T>
T load(const std::uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct Section {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// Finds the resource section through the section headers and their names.
std::optional<Section> find_section(Reader& reader) {
    std::uint8_t ident[64] = {};
    if (!reader.read(0, ident, 52) || std::memcmp(ident, "\x7f" "ELF", 4) != 0 || ident[5] != 1) {
        return std::nullopt;
    }
    const bool is64 = ident[4] == 2;
    if (!is64 && ident[4] != 1) {
        return std::nullopt;
    }
    if (is64 && !reader.read(0, ident, 64)) {
        return std::nullopt;
    }
    const std::uint64_t table = is64 ? load<std::uint64_t>(ident + 40) : load<std::uint32_t>(ident + 32);
    const std::uint16_t entry_size = load<std::uint16_t>(ident + (is64 ? 58 : 46));
    const std::uint16_t count = load<std::uint16_t>(ident + (is64 ? 60 : 48));
    const std::uint16_t names_index = load<std::uint16_t>(ident + (is64 ? 62 : 50));
    const std::uint16_t wanted_size = is64 ? 64 : 40;
    if (entry_size < wanted_size || names_index >= count) {
        return std::nullopt;
    }
    auto header = [&](std::uint16_t index, std::uint32_t* name, Section* section) {
        std::uint8_t bytes[64];
        if (!reader.read(table + std::uint64_t{index} * entry_size, bytes, wanted_size)) {
            return false;
        }
        *name = load<std::uint32_t>(bytes);
        section->offset = is64 ? load<std::uint64_t>(bytes + 24) : load<std::uint32_t>(bytes + 16);
        section->size = is64 ? load<std::uint64_t>(bytes + 32) : load<std::uint32_t>(bytes + 20);
        return true;
    };
    std::uint32_t ignored = 0;
    Section names;
    if (!header(names_index, &ignored, &names) || names.size > kMaxSection) {
        return std::nullopt;
    }
    std::string name_table(names.size, '\0');
    if (!reader.read(names.offset, name_table.data(), names.size)) {
        return std::nullopt;
    }
    for (std::uint16_t index = 0; index < count; ++index) {
        std::uint32_t name = 0;
        Section section;
        if (!header(index, &name, &section) || name >= name_table.size()) {
            continue;
        }
        if (std::string_view(name_table.c_str() + name) == kSectionName) {
            return section.size <= kMaxSection ? std::optional<Section>(section) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::uint64_t padded(std::uint64_t size) {
    return (size + 3) & ~std::uint64_t{3};
}

void read_strings(const std::uint8_t* desc, std::uint32_t size, VersionResource* resource) {
    if (size < 4) {
        return;
    }
    char key[9];
    std::snprintf(key, sizeof key, "%04x%04x", load<std::uint16_t>(desc), load<std::uint16_t>(desc + 2));
    auto& table = resource->strings[key];
    const std::string_view text(reinterpret_cast<const char*>(desc + 4), size - 4);
    std::size_t position = 0;
    while (position < text.size()) {
        const auto name_end = text.find('\0', position);
        if (name_end == std::string_view::npos || name_end == position) {
            return;  // the end, or the padding after it
        }
        const auto value_end = text.find('\0', name_end + 1);
        if (value_end == std::string_view::npos) {
            return;
        }
        table[std::string(text.substr(position, name_end - position))] =
            std::string(text.substr(name_end + 1, value_end - name_end - 1));
        position = value_end + 1;
    }
}

}  // namespace

std::uint32_t version_resource_size(const std::filesystem::path& file) {
    Reader reader(file);
    if (!reader.ok()) {
        return 0;
    }
    const auto section = find_section(reader);
    if (!section || section->size == 0) {
        set_last_error(win::kErrorResourceTypeNotFound);
        return 0;
    }
    return static_cast<std::uint32_t>(section->size);
}

std::optional<VersionResource> read_version_resource(const std::filesystem::path& file) {
    Reader reader(file);
    if (!reader.ok()) {
        return std::nullopt;
    }
    const auto section = find_section(reader);
    std::vector<std::uint8_t> bytes(section ? section->size : 0);
    if (!section || bytes.empty() || !reader.read(section->offset, bytes.data(), bytes.size())) {
        set_last_error(win::kErrorResourceTypeNotFound);
        return std::nullopt;
    }
    VersionResource resource;
    std::uint64_t position = 0;
    while (position + 12 <= bytes.size()) {
        const auto name_size = load<std::uint32_t>(bytes.data() + position);
        const auto desc_size = load<std::uint32_t>(bytes.data() + position + 4);
        const auto type = load<std::uint32_t>(bytes.data() + position + 8);
        const auto name_at = position + 12;
        const auto desc_at = name_at + padded(name_size);
        if (desc_at > bytes.size() || desc_size > bytes.size() - desc_at) {
            break;
        }
        const std::string_view name(reinterpret_cast<const char*>(bytes.data() + name_at), name_size);
        const auto* desc = bytes.data() + desc_at;
        if (name == kNoteName) {
            if (type == 1 && desc_size >= 8) {
                resource.file_version = std::array<std::uint16_t, 4>{
                    load<std::uint16_t>(desc), load<std::uint16_t>(desc + 2), load<std::uint16_t>(desc + 4),
                    load<std::uint16_t>(desc + 6)};
            } else if (type == 2) {
                for (std::uint32_t i = 0; i + 4 <= desc_size; i += 4) {
                    resource.translations.emplace_back(load<std::uint16_t>(desc + i), load<std::uint16_t>(desc + i + 2));
                }
            } else if (type == 3) {
                read_strings(desc, desc_size, &resource);
            }
        }
        position = desc_at + padded(desc_size);
    }
    return resource;
}

}  // namespace corvane
