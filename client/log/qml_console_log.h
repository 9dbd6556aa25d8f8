#pragma once
// Log writer feeding the in-app console window: each message becomes one
// coloured HTML line handed to a sink (the application object's newLogLine
// signal in the program). Optional filters keep only matching messages;
// they are fixed once the first message has been written.

#include <QString>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "client/log/log.h"

namespace corvane {

class QmlConsoleLog final : public Log::Writer {
public:
    using Sink = std::function<void(const QString& line)>;

    explicit QmlConsoleLog(Sink sink);

    // Throws std::logic_error "Filters cannot be set after log starts" once a
    // message has been written.
    void add_filter(std::string filter);

    // Called on the writing thread; the sink runs there too.
    void write(int level, const std::string& message) override;

    // The HTML line for a message. The message is escaped: log lines carry
    // outside text (server names, replies) that must not become markup.
    static QString render(int level, const std::string& message);

private:
    Sink sink_;
    std::atomic<bool> started_{false};
    std::vector<std::string> filters_;
};

}  // namespace corvane
