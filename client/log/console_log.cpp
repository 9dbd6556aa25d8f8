#include "client/log/console_log.h"

#include <QMessageLogger>

namespace corvane {

namespace {

thread_local bool t_writing = false;

struct WritingScope {
    WritingScope() { t_writing = true; }
    ~WritingScope() { t_writing = false; }
};

}  // namespace

bool ConsoleLog::writing_on_this_thread() {
    return t_writing;
}

void ConsoleLog::write(int level, const std::string& message) {
    WritingScope scope;
    QMessageLogger logger;  // no file, line or function
    const char* text = message.c_str();
    switch (level) {
    case Log::Error: logger.critical("%s", text); break;
    case Log::Warning: logger.warning("%s", text); break;
    case Log::Notice:
    case Log::Info: logger.info("%s", text); break;
    case Log::Debug: logger.debug("%s", text); break;
    default: break;
    }
}

}  // namespace corvane
