#pragma once

namespace corvane {

// The event that asks the core I/O thread to stop: an eventfd, waited on
// through the I/O context. Signalled from any thread; its one waiter resets
// it (auto-reset, like the Windows event it stands for).

class StopEvent {
public:
    StopEvent() = default;
    ~StopEvent();
    StopEvent(const StopEvent&) = delete;
    StopEvent& operator=(const StopEvent&) = delete;

    // Makes a new, unsignalled event; false when the system refuses.
    bool create();
    bool valid() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // The waiter takes over closing the descriptor; the number stays usable
    // for signal() as long as that waiter lives.
    int hand_over();

    // Does nothing on an invalid event.
    void signal() const;
    // Clears a pending signal; true when there was one.
    bool reset() const;

private:
    void close_owned();

    int fd_ = -1;
    bool owned_ = false;
};

}  // namespace corvane
