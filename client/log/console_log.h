#pragma once
// Log writer that hands messages to Qt's message output.

#include "client/log/log.h"

namespace corvane {

class ConsoleLog final : public Log::Writer {
public:
    void write(int level, const std::string& message) override;

    // True on a thread while it is inside ConsoleLog::write. The Qt message
    // handler checks it so that our own console lines do not come back into
    // the log.
    static bool writing_on_this_thread();
};

}  // namespace corvane
