// The worker thread of WebService: takes the queue whole, sends each request
// over the kept connection or a freshly ranked one, within one deadline per
// request, and parks completions for the host's I/O thread.

#include <chrono>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>

#include <boost/numeric/conversion/cast.hpp>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/catalog/remote_pings.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"
#include "libcorvane/webservice/decompressor.h"
#include "libcorvane/webservice/endpoint_ranking.h"
#include "libcorvane/webservice/http_request.h"
#include "libcorvane/webservice/https_connection.h"
#include "libcorvane/webservice/sigpipe.h"
#include "libcorvane/webservice/web_service.h"
#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {

void WebService::run_worker() {
    block_sigpipe_on_this_thread();
    while (!stop_.load()) {
        if (int code = wake_.wait(); code != kSuccess) {
            log_error("Cannot wait for resume thread event: %s", error_text(code));
            return;
        }
        std::vector<std::shared_ptr<HttpRequest>> taken;
        {
            std::lock_guard lock(queue_mutex_);
            taken.swap(queue_);
        }
        for (const std::shared_ptr<HttpRequest>& request : taken) {
            process_request(request);
        }
    }
}

namespace {

// The whole request's deadline, counted from when the worker takes it.
std::chrono::steady_clock::time_point request_deadline() {
    using Clock = std::chrono::steady_clock;
    const auto whole = webservice_settings().exchange_deadline;
    return whole.count() > 0 ? Clock::now() + whole : Clock::time_point::max();
}

// Whether a request whose exchange failed may go out again by itself. One
// that is safe to repeat may; any other only where the service cannot have
// acted on it: it never went out whole, or a kept connection ended before
// any byte of an answer, as a service ends a kept connection it gave up on
// while the request was on its way. Silence tells nothing either way.
bool may_send_again(const HttpRequest& request, const HttpsConnection& failed, bool kept) {
    if (request.safe_to_repeat() || !failed.request_written()) {
        return true;
    }
    return kept && failed.failure() == RequestFailure::kCannotConnect && !failed.reply_began();
}

}  // namespace

// One deadline bounds everything a request leads to: the existing
// connection, the ranking pass and every new connection.
void WebService::process_request(const std::shared_ptr<HttpRequest>& request) {
    Outcome outcome;
    std::shared_ptr<HttpsConnection> served_by;
    try {
        const auto deadline = request_deadline();
        if (stop_.load()) {
            outcome.error = Error("Stopped");
        } else {
            bool connect_anew = true;
            if (std::shared_ptr<HttpsConnection> existing = take_existing_connection()) {
                log_debug("[WebService] Use existing connection");
                existing->set_stop_signal(stop_signal_);
                existing->set_deadline(deadline);
                if (Error e = existing->send_request(request, outcome.status); e.ok()) {
                    served_by = std::move(existing);
                } else {
                    outcome.failure = existing->failure();
                    log_error("[WebService] Cannot send request in existing connection: %s", e.message());
                    outcome.error = std::move(e);
                    outcome.status = 0;
                    // A connection the service had closed is worth a new
                    // one, and so is one that stayed silent while the
                    // request had time left: a router may have forgotten an
                    // idle connection without a word. A reply that was
                    // coming but ran out of time has had its time, and a
                    // request the service may have acted on is not repeated.
                    connect_anew = may_send_again(*request, *existing, true) &&
                                   (outcome.failure != RequestFailure::kNoAnswerInTime ||
                                    (!existing->reply_began() && std::chrono::steady_clock::now() < deadline));
                }
            }
            if (!served_by && connect_anew) {
                send_on_new_connections(request, deadline, outcome, served_by);
            }
            if (served_by) {
                if (int code = assign_string(outcome.content, served_by->content(),
                                             served_by->content_size());
                    code != kSuccess) {
                    outcome.error = Error::from_code("Cannot copy received content", code);
                } else {
                    outcome.error = Error();
                    outcome.failure = RequestFailure::kNone;
                }
                // A worker left behind by a stop must not hand its
                // connection to the next web service.
                if (!stop_.load()) {
                    store_existing_connection(std::move(served_by));
                }
            }
        }
    } catch (const std::exception& e) {
        outcome.error = Error(std::string(e.what()));
    }
    if (outcome.error) {
        log_debug("[WebService] Request %s failed: %s", request->path.c_str(), outcome.error.message());
    }
    complete_request(request, std::move(outcome));
}

void WebService::send_on_new_connections(const std::shared_ptr<HttpRequest>& request,
                                         std::chrono::steady_clock::time_point deadline, Outcome& outcome,
                                         std::shared_ptr<HttpsConnection>& served_by) {
    if (stop_.load()) {
        outcome.error = Error("Stopped");
        return;
    }
    log_debug("[WebService] Establish new connections...");
    std::vector<RankedEndpoint> ranked;
    if (int code = corvane_webservice_connect(request->timeout_seconds, ranked, stop_signal_, deadline);
        code != kSuccess) {
        outcome.error = Error::from_code("Cannot create HTTPS connection", code);
        outcome.failure = RequestFailure::kCannotConnect;
        return;
    }
    outcome.error = Error("Request was not sent (no alive connections?)");
    outcome.failure = RequestFailure::kCannotConnect;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (stop_.load()) {
            outcome.error = Error("Stopped");
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            outcome.error = Error("No time left for the request");
            outcome.failure = RequestFailure::kNoAnswerInTime;
            return;
        }
        log_debug("[WebService] Use server %zu...", i + 1);
        RankedEndpoint& endpoint = ranked[i];
        if (endpoint.connect_anew) {
            // Its ping failed after the connect: the request gets a
            // connection of its own, never the ping's.
            log_debug("[WebService] Connect to server %zu anew", i + 1);
            endpoint.connection = std::make_shared<HttpsConnection>();
            endpoint.connection->set_stop_signal(stop_signal_);
            endpoint.connection->set_deadline(deadline);
            if (Error e = endpoint.connection->connect(endpoint.host.c_str(), endpoint.port,
                                                       request->timeout_seconds)) {
                log_error("[WebService] Cannot connect to server %zu: %s", i + 1, e.message());
                outcome.error = std::move(e);
                outcome.failure = endpoint.connection->failure();
                continue;
            }
        }
        if (!endpoint.connection) {
            continue;  // its task could not even make a connection
        }
        Error e = endpoint.connection->send_request(request, outcome.status);
        if (e.ok()) {
            served_by = endpoint.connection;
            return;
        }
        outcome.status = 0;
        log_error("[WebService] Cannot send HTTPS request: %s", e.message());
        outcome.error = std::move(e);
        outcome.failure = endpoint.connection->failure();
        if (!may_send_again(*request, *endpoint.connection, false)) {
            return;  // the next endpoint is the same service
        }
    }
}

void WebService::complete_request(const std::shared_ptr<HttpRequest>& request, Outcome&& outcome) noexcept {
    try {
        if (request->on_remote_pings != nullptr) {
            complete_remote_pings(request, outcome);
        } else if (request->on_response != nullptr) {
            try {
                CompletedRequest record;
                record.request = request;
                record.error = outcome.error ? 1 : 0;
                record.failure = outcome.error ? outcome.failure : RequestFailure::kNone;
                record.status = outcome.status;
                record.content = std::move(outcome.content);
                std::lock_guard lock(completed_mutex_);
                completed_.push_back(std::move(record));
            } catch (const std::exception& e) {
                log_error("[WebService] Cannot post HTTP-response to user context: %s", e.what());
            }
        } else {
            log_debug("[WebService] Received response HTTP %hu", outcome.status);
        }
    } catch (const std::exception& e) {
        log_error("[WebService] Cannot post response to the user thread: %s", e.what());
    }
}

// Decoding and parsing stay on the worker: the host thread only receives
// the finished tables. Anything but a 200 with a good body is logged and dropped.
void WebService::complete_remote_pings(const std::shared_ptr<HttpRequest>& request, const Outcome& outcome) {
    if (outcome.status != 200) {
        log_error("[WebService] Remote pings is not sent, HTTP %hu", outcome.status);
        return;
    }
    log_debug("Decompress remote pings...");
    std::uint8_t* decoded = nullptr;
    std::size_t decoded_size = 0;
    if (int code = Decompressor::inflate_gzip(reinterpret_cast<const std::uint8_t*>(outcome.content.data()),
                                              outcome.content.size(), &decoded, &decoded_size);
        code != kSuccess) {
        log_error("[WebService] Cannot decompress remote pings: %s", error_text(code));
        return;
    }
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> owned(decoded, &std::free);
    std::shared_ptr<RemotePings> pings;
    try {
        log_debug("[WebService] Deserialize remote pings...");
        Corvane_WebService_Protocol_L2::RemotePings3 message;
        if (!message.ParseFromArray(decoded, boost::numeric_cast<int>(decoded_size))) {
            throw std::runtime_error("Cannot parse protobuf message");
        }
        pings = std::make_shared<RemotePings>(message);
    } catch (const std::exception& e) {
        log_error("[WebService] Cannot deserialize remote pings: %s", e.what());
        return;
    }
    try {
        CompletedRequest record;
        record.request = request;
        record.remote_pings = std::move(pings);
        std::lock_guard lock(completed_mutex_);
        completed_.push_back(std::move(record));
    } catch (const std::exception& e) {
        log_error("[WebService] Cannot post remote pings to user thread: %s", e.what());
    }
}

}  // namespace libcorvane
