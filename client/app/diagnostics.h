#pragma once
// The developer diagnostics link: a TCP connection to a diagnostics server
// that receives every log line and typed events as length-prefixed frames.
//
// Threads: connect() runs on the GUI thread before the event loop, with the
// handshake on a pool thread. send(), enqueue() and write() may be called
// from any thread; they only queue (at most 512 frames, excess dropped). One
// send thread writes the queue to the socket. The link only sends.

#include <QFuture>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "client/log/log.h"

namespace corvane {

class Diagnostics final : public Log::Writer {
public:
    // What the user sees: a box while connecting, an error box when that
    // fails, and an error box when sending fails later (called on the send
    // thread; the implementation posts to the GUI thread).
    class Ui {
    public:
        virtual ~Ui() = default;
        // Returns once the task has finished or the user cancelled.
        virtual void wait_for_connect(const QFuture<void>& task) = 0;
        virtual void show_connect_error(const QString& text) = 0;
        virtual void show_send_error(const QString& text) = 0;
    };

    static constexpr std::size_t kMaxQueuedFrames = 512;

    // Message boxes, for the program.
    static std::unique_ptr<Ui> message_box_ui();

    explicit Diagnostics(std::unique_ptr<Ui> ui = message_box_ui());
    ~Diagnostics() override;

    // The process-wide link, created unconnected on the first call.
    static std::shared_ptr<Diagnostics> instance();
    // True while the process-wide link exists, connected or not.
    static bool is_connected();

    // "host:port", split at the last ':'; empty parts give localhost and
    // 10450. True when the link is up when the call returns.
    bool connect(const std::string& address);

    static void send(const char* type, const std::string& payload);
    static void send(const char* type, const char* payload);
    static void send(const char* type, const QString& payload);
    static void send(const char* type, const QJsonObject& payload);
    static void send(const char* type, const QJsonArray& payload);

    // Frames and queues one message; nothing happens without a socket.
    void enqueue(const char* type, const std::string& payload);

    void write(int level, const std::string& message) override;

    static std::pair<std::string, std::string> split_address(const std::string& address);
    // The word the server's greeting must begin with (a build setting).
    static std::string protocol_word();

    // Tests only: replaces the process-wide link (null drops it).
    static void set_instance_for_tests(std::shared_ptr<Diagnostics> link);

private:
    struct Attempt;
    struct Socket;  // the I/O context and the socket, kept out of this header

    void connect_task(const std::shared_ptr<Attempt>& attempt);
    void send_loop();
    void drop_socket();

    std::unique_ptr<Ui> ui_;
    bool running_ = false;
    bool has_socket_ = false;
    std::deque<std::string> queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::uint64_t sequence_ = 0;
    std::unique_ptr<Socket> link_;
    std::unique_ptr<std::thread> sender_;
};

}  // namespace corvane
