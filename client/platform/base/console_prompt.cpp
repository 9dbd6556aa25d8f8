#include "client/platform/base/console_prompt.h"

#include <iostream>

namespace corvane {

ConsolePrompt::ConsolePrompt() : stream_(std::cerr) {}

ConsolePrompt::ConsolePrompt(std::ostream& stream) : stream_(stream) {}

MessageBoxAnswer ConsolePrompt::message_box(const MessageBoxRequest& request) {
    write_line(request.caption, request.text);
    return request.buttons == MessageBoxButtons::YesNo ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
}

void ConsolePrompt::show_error(const QString& title, const QString& message) {
    write_line(title, message);
}

void ConsolePrompt::write_line(const QString& caption, const QString& text) {
    const auto line = (caption + QStringLiteral(": ") + text).toUtf8();
    std::lock_guard lock(mutex_);
    stream_.write(line.constData(), line.size());
    stream_ << '\n';
    stream_.flush();
}

}  // namespace corvane
