#pragma once
// The host's processes as /proc shows them. A process's image name is the
// file name of its executable, or the kernel's command name where the
// executable cannot be read (kernel threads, other users' processes without
// the right to look).
//
// A Windows program run by Wine (or Proton) has Wine's loader as its
// executable; its own image is the Windows path in its first argument (the
// command name holds its start). Such a process is known by its Windows
// image name, and its image path is that image's file under the Wine
// prefix when it can be found, as it would be on Windows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct ProcessEntry {
    std::uint32_t pid = 0;
    std::uint32_t parent_pid = 0;
    std::uint32_t thread_count = 0;
    std::wstring exe_file;
};

// Whether an executable's file name is Wine's loader (which then runs a
// Windows program whose name the process list gives instead).
bool is_wine_loader(const std::wstring& file_name);

// Every process now running, in /proc order; nullopt (last error set) when
// /proc cannot be read. Without the command-name fallback a process whose
// executable cannot be read has an empty name: callers that act on
// processes by name use that, since a process chooses its command name.
std::optional<std::vector<ProcessEntry>> take_process_snapshot(bool command_name_fallback = true);

// The full path of a process's executable; nullopt when the process does not
// exist or the path cannot be read (last error set). The buffer for the link
// starts at buffer_chars characters and doubles while the path does not fit;
// on_grow hears each new size in bytes.
std::optional<std::wstring> read_process_image_path(std::uint32_t pid, std::size_t buffer_chars,
                                                     void (*on_grow)(std::uint32_t pid, std::size_t bytes));

}  // namespace corvane
