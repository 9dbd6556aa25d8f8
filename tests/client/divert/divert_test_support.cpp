#include "tests/client/divert/divert_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/client/apps/test_datacenters.h"
#include "tests/verdict/gtest_verdict.h"

namespace corvane::divert_test {

LogRecorder& LogRecorder::fresh() {
    static std::shared_ptr<LogRecorder> recorder = [] {
        auto created = std::make_shared<LogRecorder>();
        Log::create()->add_writer(created);
        return created;
    }();
    recorder->take();
    return *recorder;
}

void LogRecorder::write(int level, const std::string& message) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, message});
}

std::vector<Line> LogRecorder::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
}

bool LogRecorder::contains(const std::string& text) {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        if (line.text == text) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<App> make_app(std::uint32_t id, const char* name) {
    AppInfo info;
    info.id = libcorvane::AppID{id};
    info.name = name;
    info.allowed_fs_ids = {7};
    auto app = std::make_unique<App>(info, make_datacenters({}), nullptr);
    app->set_static_fs(7);
    return app;
}

}  // namespace corvane::divert_test

// Apps own timers, so a Qt application object must exist.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return corvane_tests::run_all_tests();
}
