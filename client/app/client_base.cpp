#include "client/app/client_base.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/lifecycle.h"
#include "libcorvane/webservice/server_events.h"
#include "libcorvane/webservice/webservice_endpoints.h"

namespace corvane {

namespace {

// The time-critical priority of the Windows build: on Linux the strongest
// nice value of this thread alone (needs CAP_SYS_NICE). A thread inherits
// its creator's nice value; reset-on-fork gives the threads this one starts
// later (a resolver's, say) the normal value instead. Returns 0 or the
// errno of the call that failed.
int raise_current_thread_priority() {
    const sched_param normal{};
    if (::sched_setscheduler(0, SCHED_OTHER | SCHED_RESET_ON_FORK, &normal) != 0) {
        return errno;
    }
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    return ::setpriority(PRIO_PROCESS, tid, -20) == 0 ? 0 : errno;
}

}  // namespace

ClientBase::LibraryCalls ClientBase::LibraryCalls::real() {
    return {&corvane_initialize, &corvane_stop, &corvane_terminate, &corvane_set_webservice_addresses,
            &corvane_get_error_string};
}

ClientBase::ClientBase() : ClientBase(WebServiceCallbacks{}, LibraryCalls::real()) {}

ClientBase::ClientBase(WebServiceCallbacks callbacks) : ClientBase(callbacks, LibraryCalls::real()) {}

ClientBase::ClientBase(WebServiceCallbacks callbacks, LibraryCalls library)
    : callbacks_(callbacks), library_(library) {}

ClientBase::~ClientBase() {
    if (thread_ && thread_->joinable()) {
        // As with a joinable std::thread: the host broke the contract.
        std::terminate();
    }
    stop_waiter_.reset();
}

std::pair<std::string, unsigned short> ClientBase::split_webservice_option(const std::string& text) {
    // "[address]" or "[address]:port" names an IPv6 address, whose own
    // colons are no port separator.
    if (text.size() > 2 && text.front() == '[') {
        const auto close = text.find(']');
        if (close != std::string::npos) {
            const auto host = text.substr(1, close - 1);
            if (close + 1 < text.size() && text[close + 1] == ':') {
                return {host, static_cast<unsigned short>(std::atoi(text.c_str() + close + 2))};
            }
            return {host, 443};
        }
    }
    const auto colon = text.find(':');
    if (colon == std::string::npos) {
        return {text, 443};
    }
    return {text.substr(0, colon), static_cast<unsigned short>(std::atoi(text.c_str() + colon + 1))};
}

bool ClientBase::init(const std::string& ws_option) {
    auto self = shared_from_this();

    const bool created = stop_event_.create();
    stopping_ = false;
    if (!created) {
        Log::error("[ClientBase] Cannot create stop event");
        return false;
    }

    stop_waiter_.reset();
    stop_waiter_.emplace(io_context_, stop_event_.hand_over());
    // The handler lives in this object's own I/O context, so it never runs
    // after the object is gone; a weak reference keeps a start that fails
    // before the context runs from holding the object forever.
    stop_waiter_->async_wait(boost::asio::posix::stream_descriptor::wait_read,
                             [weak = weak_from_this()](const boost::system::error_code& error) {
                                 if (auto base = weak.lock()) {
                                     base->on_stop_event(error);
                                 }
                             });

    // Shared with the thread, so that fulfilling it never races its release.
    auto initialized = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = initialized->get_future();
    if (thread_ && thread_->joinable()) {
        std::terminate();
    }
    thread_.emplace([self, initialized, ws_option] { self->run(*initialized, ws_option); });
    const bool ok = answer.get();
    if (!ok) {
        // The thread ends right after its answer; nothing is left to join later.
        thread_->join();
        thread_.reset();
    }
    return ok;
}

void ClientBase::run(std::promise<bool>& initialized, const std::string& ws_option) {
    if (const int code = library_.initialize(io_context_); code != 0) {
        Log::error(boost::format("[ClientBase] Cannot initialize libcorvane: %1%") % library_.error_string(code));
        initialized.set_value(false);
        return;
    }

    if (callbacks_.alert_received != nullptr) {
        corvane_webservice_on_alert_received = callbacks_.alert_received;
    }
    if (callbacks_.authentication_expired != nullptr) {
        corvane_webservice_on_authentication_expired = callbacks_.authentication_expired;
    }

    if (!ws_option.empty()) {
        const auto [host, port] = split_webservice_option(ws_option);
        if (Log::enabled()) {
            Log::debug(boost::format("Use WebService from CLI: host=%1%, port=%2%") % host % port);
        }
        const char* hosts[] = {host.c_str()};
        const unsigned short ports[] = {port};
        if (const int code = library_.set_webservice_addresses(hosts, ports, 1); code != 0) {
            Log::error(std::string("Cannot override address of WebService: ") + library_.error_string(code));
            initialized.set_value(false);
            return;
        }
    }

    // From here on init() returns true on the GUI thread.
    initialized.set_value(true);

    // A normal user may not raise a priority: that is expected, and the
    // thread simply runs at the normal one.
    if (const int error = raise_current_thread_priority(); error == EPERM || error == EACCES) {
        Log::info("Thread priority not raised: this user may not raise priorities (needs root or CAP_SYS_NICE)");
    } else if (error != 0) {
        Log::error(std::string("Cannot set thread priority: ") + std::strerror(error));
    }

    for (;;) {
        try {
            io_context_.run();
            break;
        } catch (const std::exception& e) {
            if (Log::enabled()) {
                Log::error(std::string("[ClientBase] Exception in I/O-thread: ") + e.what());
            }
        }
    }

    Log::debug("[Proxy] I/O-thread finished");
    Log::debug("[ClientBase] libcorvane terminate");
    if (const int code = library_.terminate(); code != 0) {
        Log::error(boost::format("[ClientBase] Cannot terminate libcorvane: %1%") % library_.error_string(code));
    }
}

void ClientBase::on_stop_event(const boost::system::error_code& error) {
    if (error) {
        Log::error("[ClientBase] Cannot wait for stop event: " + error.message());
        return;
    }
    stop_event_.reset();
    Log::debug("[ClientBase] libcorvane stop");
    library_.stop();
}

void ClientBase::join() {
    stop_event_.signal();
    stopping_ = true;
    if (thread_ && thread_->joinable()) {
        if (thread_->get_id() == std::this_thread::get_id()) {
            throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
        }
        Log::debug("[ClientBase] Join");
        thread_->join();
    }
    thread_.reset();
}

void ClientBase::refuse_on_io_thread() {
    static const char* const text = "[ClientBase] post_and_wait called on the core I/O thread";
    Log::error(text);
    throw std::logic_error(text);
}

}  // namespace corvane
