#pragma once
// The packet drivers' device entries in the system model
// (`system/devices/<driver>`): an entry that exists means the driver is
// installed, and its text holds the driver's settings as "key = value"
// lines; blank lines and lines starting with '#' are skipped. What the keys
// mean is the driver's own (PacketFilterBridge, NetFilterDriverSetup).
//
// Threads: any.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvane::device_entry {

struct Setting {
    int line = 0;
    std::string key;
    std::string value;
    // "line N: ", the start of an error about this setting.
    std::string where() const;
};

// An entry holds a few settings; anything larger is not one.
inline constexpr std::size_t kMaxSize = 64 * 1024;

// <system model>/devices/<driver>
std::filesystem::path path(const std::string& driver);
// The entry's text. nullopt with an empty `error` when there is no entry
// (the driver is not installed); nullopt with `error` set when the entry
// cannot be one: not a regular file (a directory, a device, a pipe, a link
// to one), more than kMaxSize bytes, or unreadable.
std::optional<std::string> read(const std::filesystem::path& entry, std::string* error);
// A text as error lines quote it: in double quotes, at most 64 characters,
// "..." after a longer one.
std::string quoted(const std::string& text);
// The settings in the order they stand, keys and values trimmed; false with
// the line's error when a line is not "key = value".
bool parse(const std::string& text, std::vector<Setting>* settings, std::string* error);

}  // namespace corvane::device_entry
