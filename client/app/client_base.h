#pragma once
// The host of the core library for one login cycle: the I/O context on which
// all of the library's asynchronous work runs, the core I/O thread that runs
// it, the event that asks that thread to stop, and post_and_wait, through
// which GUI-thread code runs a short task on the core I/O thread.
//
// The library is initialized first thing on the core I/O thread and
// terminated last thing on it. Made with std::make_shared; at most one lives
// at a time. The core I/O thread must have been joined before the last
// reference goes.
//
// Threads: construction, init, join, post_and_wait and destruction on the
// GUI thread; io_context(), client() and stopping() from any thread.

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/core/demangle.hpp>
#include <boost/format.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>

#include "client/app/stop_event.h"
#include "client/core/command_line_interface.h"
#include "client/log/log.h"
#include "libcorvane/api/export.h"

namespace corvane {

class ClientBase : public std::enable_shared_from_this<ClientBase> {
public:
    // The library's entry points as the host calls them. The real exports by
    // default; tests put in their own to reach the library's failures.
    struct LibraryCalls {
        int (*initialize)(boost::asio::io_context& io);
        int (*stop)();
        int (*terminate)();
        int (*set_webservice_addresses)(const char** hosts, const unsigned short* ports, std::size_t count);
        const char* (*error_string)(int code);

        static LibraryCalls real();
    };

    // What the web service calls on the core I/O thread; a null member
    // leaves the library's callback variable as it is.
    struct WebServiceCallbacks {
        void (*alert_received)(std::int64_t timestamp, const char* text, std::size_t length) = nullptr;
        void (*authentication_expired)() = nullptr;
    };

    ClientBase();
    explicit ClientBase(WebServiceCallbacks callbacks);
    ClientBase(WebServiceCallbacks callbacks, LibraryCalls library);
    ~ClientBase();
    ClientBase(const ClientBase&) = delete;
    ClientBase& operator=(const ClientBase&) = delete;

    // Starts the core I/O thread and blocks until it reports whether the
    // library initialized. Once per object; the object must be owned by a
    // std::shared_ptr. The "ws" option's text overrides the web service.
    bool init(const CommandLineInterface& cli) { return init(cli.ws); }
    bool init(const std::string& ws_option);

    // Asks the core I/O thread to stop and waits for it to end. Safe when
    // the thread never started.
    void join();

    // Runs the task on the core I/O thread and waits for it, in slices,
    // logging each slice that ends without a result. Rethrows what the task
    // threw. Returns at once, without posting, once stopping; stops waiting
    // when stopping begins. Never call it on the core I/O thread: the task
    // could not run while the caller waits, so that call throws.
    template <typename Task>
    void post_and_wait(Task task);

    boost::asio::io_context& io_context() { return io_context_; }
    // Always null: the library's handle argument is unused.
    CORVANE_CLIENT_BASE* client() const { return client_; }
    bool stopping() const { return stopping_.load(); }
    // True on the core I/O thread while it runs the I/O context.
    bool on_io_thread() { return io_context_.get_executor().running_in_this_thread(); }

    // How long post_and_wait waits before it logs and waits again.
    void set_wait_slice(std::chrono::milliseconds slice) { wait_slice_ = slice; }

    // Waits up to one slice for a posted task's result, as the future's
    // wait_for does; tests put in one whose slices pass without wall time.
    using SliceWait = std::function<std::future_status(const std::future<void>& result,
                                                       std::chrono::milliseconds slice)>;
    void set_slice_wait(SliceWait wait) { slice_wait_ = std::move(wait); }

    // The host and port of a "ws" option: split at the first ':'; the port is
    // the leading decimal digits of the rest (0 without any), 443 without ':'.
    // An IPv6 address is written in brackets ("[::1]:8443").
    static std::pair<std::string, unsigned short> split_webservice_option(const std::string& text);

private:
    void run(std::promise<bool>& initialized, const std::string& ws_option);
    void on_stop_event(const boost::system::error_code& error);
    static void refuse_on_io_thread();

    const WebServiceCallbacks callbacks_;
    const LibraryCalls library_;
    CORVANE_CLIENT_BASE* client_ = nullptr;
    boost::asio::io_context io_context_;
    StopEvent stop_event_;
    std::optional<boost::asio::posix::stream_descriptor> stop_waiter_;
    std::atomic<bool> stopping_{false};
    std::optional<std::thread> thread_;
    std::chrono::milliseconds wait_slice_{1000};
    SliceWait slice_wait_ = [](const std::future<void>& result, std::chrono::milliseconds slice) {
        return result.wait_for(slice);
    };
};

template <typename Task>
void ClientBase::post_and_wait(Task task) {
    if (stopping_) {
        return;
    }
    if (on_io_thread()) {
        refuse_on_io_thread();
    }
    // The completion keeps the promise alive even when the waiter gave up.
    auto promise = std::make_shared<std::promise<void>>();
    std::future<void> result = promise->get_future();
    boost::asio::post(io_context_, [promise, task = std::move(task)]() mutable {
        try {
            task();
            promise->set_value();
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    while (!stopping_) {
        if (slice_wait_(result, wait_slice_) == std::future_status::ready) {
            break;
        }
        if (Log::enabled()) {
            Log::debug(boost::format("[ClientBase] Waiting for `%1%` ...") % boost::core::demangle(typeid(Task).name()));
        }
    }
    if (!stopping_) {
        result.get();
    }
}

}  // namespace corvane
