#pragma once
// What the cleaner asks of the system, in the shape of the Windows calls it
// makes: the Windows folder, a search of the INF folder, reading, testing and
// deleting its files, the file-system redirection around a launch, starting
// pnputil and waiting for it, and message boxes. Failing calls leave a
// Windows error code in corvane::last_error().
//
// The INF folder is opened once, by the first search, and every later file
// call names a file in that folder, relative to it: nothing is reached by a
// path that a link could bend elsewhere. LinuxSweepSystem is the program's
// implementation; tests decorate it to make one call fail.
//
// Threads: one.

#include "client/platform/base/win_constants.h"
#include "client/platform/model/command_runner.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane {

// What a search reports of an entry.
struct FindData {
    std::string file_name;
    bool directory = false;
    std::uint64_t file_size = 0;
};

// A program launch that keeps the process (no shell: file and argument vector).
struct ShellExecuteInfo {
    std::string file;
    std::vector<std::string> parameters;
    // Above 32 when the program started; an error value (2: not found) otherwise.
    std::intptr_t inst_app = 0;
    std::unique_ptr<corvane::RunningCommand> process;
};

// The searched folder, open from the first search until it is destroyed
// (which ends the search).
class SweepFolder {
public:
    virtual ~SweepFolder() = default;

    // The next entry fitting the search pattern; false with the last error
    // kErrorNoMoreFiles at the end, or another code when the search failed.
    virtual bool find_next_file(FindData& data) = 0;
    // A file of the folder opened for reading: a handle, or -1 with the last error.
    virtual int create_file(const std::string& name) = 0;
    // One read into the buffer; the byte count read goes to *read.
    virtual bool read_file(int file, std::span<std::byte> buffer, std::size_t* read) = 0;
    virtual void close_handle(int file) = 0;
    virtual bool path_file_exists(const std::string& name) = 0;
    virtual bool delete_file(const std::string& name) = 0;
};

class SweepSystem {
public:
    virtual ~SweepSystem() = default;

    // The Windows folder: 0 and the path (which may still be missing), or a
    // failing result.
    virtual corvane::HResult get_windows_folder(std::optional<std::string>& path) = 0;
    // Opens the folder and finds the first entry whose name fits the pattern:
    // the open search, or null with the last error (kErrorFileNotFound when no
    // entry fits, kErrorPathNotFound when the folder is missing, another code
    // when it cannot be read).
    virtual std::unique_ptr<SweepFolder> find_first_file(const std::string& folder, const std::string& pattern,
                                                         FindData& data) = 0;
    // The file-system redirection of a 32-bit process, off and back on.
    virtual bool disable_fs_redirection(void** old_value) = 0;
    virtual bool revert_fs_redirection(void* old_value) = 0;
    // Starts the program; false with the last error when it cannot.
    virtual bool shell_execute(ShellExecuteInfo& info) = 0;
    // Waits, without a time limit, for the process to end.
    virtual void wait_for_process(corvane::RunningCommand& process) = 0;
    // A modal error box with OK, no owner window; 8-bit texts.
    virtual void message_box(const std::string& text, const std::string& caption) = 0;
};

}  // namespace Corvane
