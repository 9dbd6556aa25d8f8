#include "client/log/log.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace corvane {

namespace {

std::mutex g_create_mutex;
std::shared_ptr<Log> g_log;

}  // namespace

std::shared_ptr<Log> Log::create() {
    std::shared_ptr<Log> existing;
    {
        std::lock_guard lock(g_create_mutex);
        existing = std::atomic_load(&g_log);
        if (!existing) {
            auto log = std::make_shared<Log>();
            std::atomic_store(&g_log, log);
            return log;
        }
    }
    existing->write(Error, "Log has been already created");
    return existing;
}

std::shared_ptr<Log> Log::instance() {
    return std::atomic_load(&g_log);
}

bool Log::enabled() {
    return std::atomic_load(&g_log) != nullptr;
}

bool Log::packet_trace_enabled() {
    // Read once: a program's environment does not change under it.
    static const bool asked = [] {
        const char* value = std::getenv("CORVANE_TRACE_PACKETS");
        return value != nullptr && std::strcmp(value, "1") == 0;
    }();
    return asked && enabled();
}

void Log::reset_for_tests() {
    std::atomic_store(&g_log, std::shared_ptr<Log>());
}

void Log::add_writer(std::shared_ptr<Writer> writer) {
    auto node = std::make_shared<Node>();
    node->writer = std::move(writer);
    node->next = head_;
    head_ = std::move(node);
}

const char* Log::level_name(int level) {
    switch (level) {
    case Error: return "Error";
    case Warning: return "Warning";
    case Notice: return "Notice";
    case Info: return "Info ";
    case Debug: return "Debug";
    default: return "???";
    }
}

void Log::write(int level, const std::string& message, bool flush) noexcept {
    if (level > kMaxLevel) {
        return;
    }
    const auto log = instance();
    if (!log) {
        return;
    }
    try {
        for (auto node = log->head_.get(); node != nullptr; node = node->next.get()) {
            node->writer->write(level, message);
            if (flush) {
                node->writer->flush();
            }
        }
    } catch (...) {
        // A broken writer must never take its caller down; the message is lost
        // for it and for the writers behind it.
    }
}

void Log::write_format(int level, const boost::format& format) noexcept {
    std::string text;
    try {
        text = format.str();
    } catch (...) {
        return;
    }
    write(level, text, false);
}

}  // namespace corvane
