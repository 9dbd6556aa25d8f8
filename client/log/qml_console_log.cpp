#include "client/log/qml_console_log.h"

#include <stdexcept>

namespace corvane {

QmlConsoleLog::QmlConsoleLog(Sink sink) : sink_(std::move(sink)) {}

void QmlConsoleLog::add_filter(std::string filter) {
    if (started_.load()) {
        throw std::logic_error("Filters cannot be set after log starts");
    }
    filters_.push_back(std::move(filter));
}

QString QmlConsoleLog::render(int level, const std::string& message) {
    const char* colour = level == Log::Error ? "red" : level == Log::Warning ? "orange" : "";
    return QStringLiteral("<font color='%1'>[%2] %3</font>")
        .arg(QLatin1String(colour), QLatin1String(Log::level_name(level)),
             QString::fromUtf8(message.data(), qsizetype(message.size())).toHtmlEscaped());
}

void QmlConsoleLog::write(int level, const std::string& message) {
    started_.store(true);
    if (!filters_.empty()) {
        bool matched = false;
        for (const auto& filter : filters_) {
            if (message.find(filter) != std::string::npos) {
                matched = true;
                break;
            }
        }
        if (!matched) {
            return;
        }
    }
    if (sink_) {
        sink_(render(level, message));
    }
}

}  // namespace corvane
