#include "libcorvane/webservice/web_service.h"

#include <cstdlib>
#include <cstring>
#include <exception>

#include <openssl/ssl.h>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/webservice/http_request.h"
#include "libcorvane/webservice/https_connection.h"
#include "libcorvane/webservice/server_events.h"
#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {
namespace {

constexpr std::chrono::seconds kServerEventsPeriod{600};

std::mutex g_service_mutex;
std::shared_ptr<WebService> g_service;

std::mutex g_ping_mutex;
std::shared_ptr<HttpRequest> g_ping_request;

std::atomic<std::shared_ptr<HttpsConnection>> g_existing_connection;

}  // namespace

std::shared_ptr<WebService> current_webservice() {
    std::lock_guard lock(g_service_mutex);
    return g_service;
}

std::shared_ptr<HttpRequest> webservice_ping_request() {
    std::lock_guard lock(g_ping_mutex);
    return g_ping_request;
}

std::shared_ptr<HttpsConnection> take_existing_connection() {
    std::shared_ptr<HttpsConnection> kept = g_existing_connection.exchange(nullptr);
    if (kept && std::chrono::steady_clock::now() - kept->idle_since() >
                    webservice_settings().kept_connection_idle_limit) {
        log_debug("[WebService] Existing connection was idle too long, closed");
        return nullptr;
    }
    return kept;
}

void store_existing_connection(std::shared_ptr<HttpsConnection> connection) {
    g_existing_connection.store(std::move(connection));
}

int assign_string(std::string& out, const void* data, std::size_t size) noexcept {
    try {
        out.assign(static_cast<const char*>(data), size);
        return kSuccess;
    } catch (const std::exception&) {
        return kNoMemory;
    }
}

int initialize_webservice(boost::asio::io_context& host) {
    try {
        if (OPENSSL_init_ssl(0, nullptr) != 1) {
            log_error("[WebService] Cannot initialize OpenSSL");
            return kUnderlyingLibrary;
        }
        auto ping = std::make_shared<HttpRequest>(0, webservice_settings().ping_path);
        {
            std::lock_guard lock(g_ping_mutex);
            g_ping_request = std::move(ping);
        }
        std::shared_ptr<WebService> service;
        {
            std::lock_guard lock(g_service_mutex);
            if (g_service) {
                return kAlreadyInitialized;
            }
            service = std::make_shared<WebService>(host);
            g_service = service;
        }
        service->start_worker();
        return kSuccess;
    } catch (const std::exception& e) {
        log_error("[WebService] Cannot initialize: %s", e.what());
        WebService::stop();
        return kException;
    }
}

WebService::WebService(boost::asio::io_context& host)
    : host_(&host), next_server_events_time_(std::chrono::steady_clock::now()) {}

WebService::~WebService() {
    if (worker_ && worker_->joinable()) {
        // Only reachable when the worker itself let go of the last reference.
        if (worker_->get_id() == std::this_thread::get_id()) {
            worker_->detach();
        } else {
            worker_->join();
        }
    }
}

void WebService::start_worker() {
    worker_.emplace([self = shared_from_this()] {
        self->run_worker();
        self->worker_ended_.set_value();
    });
}

void WebService::stop() {
    std::shared_ptr<WebService> service;
    {
        std::lock_guard lock(g_service_mutex);
        service.swap(g_service);
    }
    if (service) {
        service->stop_.store(true);
        // The worker may be inside an exchange: end it now, not at its
        // time-outs, so that the host's thread is not held by the network.
        service->stop_signal_->set();
        if (service->worker_) {
            if (int code = service->wake_.set(); code != kSuccess) {
                log_error("[WebService] Cannot notify thread about completion: %s", error_text(code));
            }
            log_debug("[WebService] Join thread...");
            try {
                const auto ended = service->worker_ended_.get_future();
                if (ended.wait_for(webservice_settings().stop_wait) != std::future_status::ready) {
                    // Most likely in a name lookup, which nothing cancels; it
                    // holds its own reference and ends by itself.
                    log_error("[WebService] Thread did not stop in time, left to end by itself");
                    service->worker_->detach();
                } else if (service->worker_->joinable()) {
                    service->worker_->join();
                }
            } catch (const std::exception& e) {
                log_error("[WebService] Cannot join thread: %s", e.what());
            }
            log_debug("[WebService] Joined");
        }
        service.reset();
    }
    store_existing_connection(nullptr);
    std::lock_guard lock(g_ping_mutex);
    g_ping_request.reset();
}

int WebService::enqueue_request(std::shared_ptr<HttpRequest> request) {
    try {
        const std::shared_ptr<WebService> service = current_webservice();
        if (!service) {
            return kNotInitialized;
        }
        if (service->stop_.load()) {
            return kOperationCancelled;
        }
        {
            std::lock_guard lock(service->queue_mutex_);
            service->queue_.push_back(std::move(request));
        }
        // The request is queued whatever happens to the wake-up, so its
        // completion still comes; a failed wake-up is logged by the event.
        static_cast<void>(service->wake_.set());
        return kSuccess;
    } catch (const std::exception& e) {
        log_error("[WebService] Cannot enqueue request: %s", e.what());
        return kException;
    }
}

void WebService::set_best_endpoint(const std::string& host, std::uint16_t port) {
    std::lock_guard lock(best_mutex_);
    best_host_ = host;
    best_port_ = port;
}

int WebService::copy_best_endpoint(char** host, unsigned short* port) {
    std::lock_guard lock(best_mutex_);
    if (best_host_.empty()) {
        return kNotFound;
    }
    char* copy = static_cast<char*>(std::malloc(best_host_.size() + 1));
    if (copy == nullptr) {
        return kNoMemory;
    }
    std::memcpy(copy, best_host_.c_str(), best_host_.size() + 1);
    *host = copy;
    *port = best_port_;
    return kSuccess;
}

void WebService::set_on_webservices_pinged(PingedHandler handler) {
    std::lock_guard lock(pinged_mutex_);
    on_webservices_pinged_ = std::move(handler);
}

WebService::PingedHandler WebService::on_webservices_pinged() const {
    std::lock_guard lock(pinged_mutex_);
    return on_webservices_pinged_;
}

void WebService::process_completed_requests(std::chrono::steady_clock::time_point now) {
    const std::shared_ptr<WebService> service = current_webservice();
    if (!service) {
        return;
    }
    std::vector<CompletedRequest> completed;
    {
        std::lock_guard lock(service->completed_mutex_);
        completed.swap(service->completed_);
    }
    service->deliver(completed);
    if (now >= service->next_server_events_time_) {
        service->next_server_events_time_ = now + kServerEventsPeriod;
        if (int code = corvane_webservice_get_server_events(); code != kSuccess) {
            log_error("[WebService] Cannot get server events (timer): %s", error_text(code));
        }
    }
}

void WebService::deliver(std::vector<CompletedRequest>& completed) {
    for (CompletedRequest& record : completed) {
        if (!record.request) {
            log_error("Completed request is undefined");
            continue;
        }
        const HttpRequest& request = *record.request;
        if (request.on_remote_pings != nullptr) {
            if (!record.remote_pings) {
                log_error("Remote pings is undefined");
                continue;
            }
            request.on_remote_pings(kSuccess, record.remote_pings, request.user_data);
        } else if (request.on_response != nullptr) {
            const DeliveringRequestFailure cause(record.failure);
            request.on_response(record.error, record.status, record.content.data(),
                                record.content.size(), request.user_data);
        }
    }
}

}  // namespace libcorvane
