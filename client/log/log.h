#pragma once
// The client's process-wide log. A message goes to every installed writer,
// the writer added last first. Writers are installed during start-up, before
// other threads write; afterwards the list is only read, without a lock.
// Callers test Log::enabled() before formatting a message.

#include <boost/format.hpp>

#include <atomic>
#include <memory>
#include <string>

namespace corvane {

class Log {
public:
    enum Level : int { Error = 0, Warning = 1, Notice = 2, Info = 3, Debug = 4 };

    class Writer {
    public:
        virtual ~Writer() = default;
        virtual void write(int level, const std::string& message) = 0;
        virtual void flush() {}
    };

    // The process-wide log, created with no writers on the first call.
    static std::shared_ptr<Log> create();
    // The log, or null when none was created.
    static std::shared_ptr<Log> instance();
    static bool enabled();
    // The packet trace, the lines written for each frame, datagram or packet
    // of a carried flow: a dozen a packet at a game's rate, so only when the
    // log is enabled and CORVANE_TRACE_PACKETS=1 is in the environment (the
    // switch the core library's packet trace reads).
    static bool packet_trace_enabled();

    // Puts a writer at the front of the list. Start-up only.
    void add_writer(std::shared_ptr<Writer> writer);

    static const char* level_name(int level);
    static int max_level() { return kMaxLevel; }

    // Hands the message to every writer; a throwing writer ends the walk for
    // this message and nothing reaches the caller.
    static void write(int level, const std::string& message, bool flush = false) noexcept;

    static void error(const std::string& message, bool flush = false) noexcept { write(Error, message, flush); }
    static void warning(const std::string& message, bool flush = false) noexcept { write(Warning, message, flush); }
    static void notice(const std::string& message, bool flush = false) noexcept { write(Notice, message, flush); }
    static void info(const std::string& message, bool flush = false) noexcept { write(Info, message, flush); }
    static void debug(const std::string& message, bool flush = false) noexcept { write(Debug, message, flush); }

    // Positional formats ("%1%"); a format that cannot be rendered logs nothing.
    static void error(const boost::format& format) noexcept { write_format(Error, format); }
    static void warning(const boost::format& format) noexcept { write_format(Warning, format); }
    static void notice(const boost::format& format) noexcept { write_format(Notice, format); }
    static void info(const boost::format& format) noexcept { write_format(Info, format); }
    static void debug(const boost::format& format) noexcept { write_format(Debug, format); }

    // Tests only: drops the process-wide log so a test can start afresh.
    static void reset_for_tests();

private:
    struct Node {
        std::shared_ptr<Writer> writer;
        std::shared_ptr<Node> next;
    };

    static constexpr int kMaxLevel = Debug;
    static void write_format(int level, const boost::format& format) noexcept;

    std::shared_ptr<Node> head_;
};

}  // namespace corvane
