#pragma once
// An io_context on a thread of its own, for stand-ins used inside tests.
// `call` runs a function there and waits for its result.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <future>
#include <optional>
#include <thread>
#include <type_traits>

namespace relay_standin {

class StandinThread {
public:
    StandinThread() : guard_(io_.get_executor()), thread_([this] { io_.run(); }) {}
    ~StandinThread() { stop(); }

    StandinThread(const StandinThread&) = delete;
    StandinThread& operator=(const StandinThread&) = delete;

    boost::asio::io_context& io() noexcept { return io_; }

    template <typename F>
    auto call(F&& f) -> std::invoke_result_t<F&> {
        using R = std::invoke_result_t<F&>;
        if (std::this_thread::get_id() == thread_.get_id()) {
            return f();
        }
        std::packaged_task<R()> task(std::forward<F>(f));
        auto result = task.get_future();
        boost::asio::post(io_, [&task] { task(); });
        return result.get();
    }

    // Lets the loop run dry, then joins. Close every socket first.
    void stop() {
        guard_.reset();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    boost::asio::io_context io_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guard_;
    std::thread thread_;
};

}  // namespace relay_standin
