#pragma once
// A loopback diagnostics server for tests. It greets with a configurable
// line, records the client's answer and decodes the frames on its own
// (length in decimal digits, then "|time|sequence|type|payload").
// Knobs: the greeting, a silent server, a slow reader that reads nothing
// until told, and a server that closes right after the handshake.

#include <condition_variable>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class DiagnosticsServer {
public:
    struct Options {
        std::string greeting;          // sent as is; empty sends nothing
        bool read_frames = true;       // false: read nothing until start_reading()
        bool close_after_handshake = false;
    };
    struct Frame {
        std::int64_t time_ms = 0;
        std::uint64_t sequence = 0;
        std::string type;
        std::string payload;
    };

    explicit DiagnosticsServer(Options options);
    ~DiagnosticsServer();

    std::uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

    void start_reading();
    // The client's three-byte answer, once it came (empty on timeout).
    std::string wait_for_answer(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // At least `count` frames, or what arrived by the timeout.
    std::vector<Frame> wait_for_frames(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // A frame that could not be decoded, if any.
    std::string protocol_error() const;

private:
    void run();
    void parse(std::string& buffer);

    Options options_;
    int listener_ = -1;
    int peer_ = -1;
    std::uint16_t port_ = 0;
    bool stop_ = false;
    bool reading_;
    std::string answer_;
    std::string protocol_error_;
    std::vector<Frame> frames_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
};
