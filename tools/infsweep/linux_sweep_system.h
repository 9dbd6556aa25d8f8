#pragma once
// The cleaner's calls on Linux: the Windows folder is the system model's
// (found by the client's rule, under the XDG configuration folder), the INF
// folder is reached through a FolderHandle (opened once, no links followed,
// names compared as on NTFS), pnputil is started through the installed
// command runner (the model's tool), there is no file-system redirection to
// turn off, and message boxes go to the installed prompt.

#include "tools/infsweep/sweep_system.h"

namespace Corvane {

class LinuxSweepSystem : public SweepSystem {
public:
    corvane::HResult get_windows_folder(std::optional<std::string>& path) override;
    std::unique_ptr<SweepFolder> find_first_file(const std::string& folder, const std::string& pattern,
                                                 FindData& data) override;
    bool disable_fs_redirection(void** old_value) override;
    bool revert_fs_redirection(void* old_value) override;
    bool shell_execute(ShellExecuteInfo& info) override;
    void wait_for_process(corvane::RunningCommand& process) override;
    void message_box(const std::string& text, const std::string& caption) override;
};

}  // namespace Corvane
