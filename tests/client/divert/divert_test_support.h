#pragma once
// Shared pieces of the DNS helper tests: a log recorder installed once per
// process, and apps that can be switched on and off.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/log/log.h"

namespace corvane::divert_test {

struct Line {
    int level;
    std::string text;
    bool operator==(const Line&) const = default;
};

class LogRecorder : public Log::Writer {
public:
    // The process-wide recorder, emptied.
    static LogRecorder& fresh();
    void write(int level, const std::string& message) override;
    std::vector<Line> take();
    bool contains(const std::string& text);

private:
    std::mutex mutex_;
    std::vector<Line> lines_;
};

// A plain app with a final server, so that enable() works.
std::unique_ptr<App> make_app(std::uint32_t id, const char* name = "Game");

}  // namespace corvane::divert_test
