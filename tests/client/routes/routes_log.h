#pragma once
// Every line of the client's log, from any thread, for the route tests.

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/log/log.h"

namespace corvane::routes_test {

struct LogLines : Log::Writer {
    std::mutex mutex;
    std::vector<std::string> lines;

    void write(int level, const std::string& message) override {
        std::lock_guard lock(mutex);
        lines.push_back(std::to_string(level) + " " + message);
    }
    std::vector<std::string> snapshot() {
        std::lock_guard lock(mutex);
        return lines;
    }
    void clear() {
        std::lock_guard lock(mutex);
        lines.clear();
    }
    // Lines that contain the text.
    std::size_t count(const std::string& text) {
        const auto all = snapshot();
        return static_cast<std::size_t>(std::count_if(
            all.begin(), all.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // A fresh process-wide log with this recorder as its only writer.
    static std::shared_ptr<LogLines> install() {
        Log::reset_for_tests();
        auto lines = std::make_shared<LogLines>();
        Log::create()->add_writer(lines);
        return lines;
    }
};

}  // namespace corvane::routes_test
