#pragma once
// A failure that ends the start of the program, with what the user can do
// about it. The program says both on standard error and, when there is a
// display to show it on, in a message box, so that a start from the desktop
// never ends without a word.
//
// Threads: GUI thread (the start-up).

#include <stdexcept>
#include <string>

namespace corvane {

class StartupFailure : public std::runtime_error {
public:
    StartupFailure(const std::string& text, std::string advice)
        : std::runtime_error(text), advice_(std::move(advice)) {}

    // What to do, one sentence or two; empty when there is nothing to say.
    const std::string& advice() const noexcept { return advice_; }

private:
    std::string advice_;
};

// What to do about a settings store that cannot be opened: move the file
// aside when it exists, else see to the folder it should be made in.
// A file that may only be read is to be made writable instead.
std::string storage_advice(const std::string& file, const std::string& folder, bool read_only = false);
// What to do about a data folder that cannot be used.
std::string data_folder_advice(const std::string& folder);

// Whether a message box would reach a screen: a window-system platform (not
// offscreen or minimal) with a display named in the environment.
bool startup_display_available();

// Shows `text` and `advice` in a modal message box titled "Corvane" and
// returns when the user closed it. Makes an application object for it when
// none exists; shows nothing when startup_display_available() is false or
// no window system could be reached.
void show_startup_failure(const std::string& text, const std::string& advice);

}  // namespace corvane
