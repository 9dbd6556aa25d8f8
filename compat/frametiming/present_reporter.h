#pragma once
// A game's side of the frame-timing feed (see frame_timing.h): a connection
// to the feed, one message per present, sent without waiting; a feed that is
// absent or full loses the report, never the game's frame.

#include <cstdint>
#include <string>

namespace frametiming {

class PresentReporter {
public:
    explicit PresentReporter(std::string feed_path);
    ~PresentReporter();
    PresentReporter(const PresentReporter&) = delete;
    PresentReporter& operator=(const PresentReporter&) = delete;

    // True when the report was handed to the feed.
    bool report(std::uint64_t gpu_busy_us);

    static std::int64_t monotonic_ns();

private:
    void connect();

    std::string path_;
    int fd_ = -1;
    std::int64_t last_attempt_ns_ = 0;
};

}  // namespace frametiming
