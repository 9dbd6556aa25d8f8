#pragma once
// Starting the program with the user's session. On Linux the logon task is
// an XDG autostart entry, <config home>/autostart/<task name>.desktop, where
// the config home is $XDG_CONFIG_HOME or ~/.config. The task name carries
// the user's identifier, so each user has an entry of their own. Used for
// one operation on the GUI thread, then destroyed.

#include <filesystem>
#include <string>

namespace corvane {

class WindowsStartup {
public:
    // Finds the autostart folder; throws std::runtime_error when there is no
    // configuration folder to keep it in.
    WindowsStartup();
    ~WindowsStartup();

    bool has_task(const std::wstring& name);
    // Replaces any earlier entry of the name. Arguments are split as a
    // command line; the working directory is kept only when not empty. A
    // failure to save is logged, not thrown.
    void add_task(const std::wstring& name, const std::wstring& executable, const std::wstring& arguments,
                  const std::wstring& working_directory);
    // Silent when there is no such entry.
    void remove_task(const std::wstring& name);
    // The name, a hyphen and the user's security identifier.
    std::wstring task_name(const std::wstring& name);

private:
    std::filesystem::path entry_of(const std::wstring& name);

    std::filesystem::path folder_;
};

}  // namespace corvane
