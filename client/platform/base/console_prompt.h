#pragma once
// The prompt of a console program, which has no desktop to show a box on:
// each message box is one line "<caption>: <text>" on the error stream,
// flushed at once, and answered as a user who declines (No, or OK where OK
// is the only button). The error dialog is a line of the same form.

#include "client/platform/base/prompt.h"

#include <iosfwd>
#include <mutex>

namespace corvane {

class ConsolePrompt final : public Prompt {
public:
    // Writes to the stream (standard error by default), which must outlive it.
    ConsolePrompt();
    explicit ConsolePrompt(std::ostream& stream);

    MessageBoxAnswer message_box(const MessageBoxRequest& request) override;
    void show_error(const QString& title, const QString& message) override;

private:
    void write_line(const QString& caption, const QString& text);

    std::mutex mutex_;
    std::ostream& stream_;
};

}  // namespace corvane
