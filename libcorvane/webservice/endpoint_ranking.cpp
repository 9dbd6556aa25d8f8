#include "libcorvane/webservice/endpoint_ranking.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>
#include <limits>
#include <optional>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/webservice/http_request.h"
#include "libcorvane/webservice/https_connection.h"
#include "libcorvane/webservice/sigpipe.h"
#include "libcorvane/webservice/web_service.h"
#include "libcorvane/webservice/webservice_endpoints.h"
#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {
namespace {

struct ExpectedPing {
    Error error;
    std::int32_t ping = 0;
};

struct RankingRecord {
    std::string host;
    std::uint16_t port = 0;
    std::optional<std::future<ExpectedPing>> task;
    std::shared_ptr<HttpsConnection> connection;
    // Connected, whatever became of the ping.
    bool reached = false;
    std::uint64_t ping = 0;
};

ExpectedPing ping_endpoint(RankingRecord& record, std::uint64_t timeout_seconds,
                           const std::shared_ptr<HttpRequest>& ping_request, const std::string& pong_token,
                           const std::shared_ptr<StopSignal>& stop, std::chrono::steady_clock::time_point deadline) {
    block_sigpipe_on_this_thread();
    if (logging_enabled()) {
        log_debug_string(Error::format("Ping {}:{}...", record.host, record.port).message());
    }
    try {
        record.connection = std::make_shared<HttpsConnection>();
        record.connection->set_stop_signal(stop);
        record.connection->set_deadline(deadline);
    } catch (const std::exception& e) {
        return {Error::format("{}: {}", "Cannot create HTTPS connection", e.what())};
    }
    if (Error e = record.connection->connect(record.host.c_str(), record.port, timeout_seconds)) {
        return {std::move(e)};
    }
    record.reached = true;
    std::uint16_t status = 0;
    const auto start = std::chrono::steady_clock::now();
    Error sent = record.connection->send_request(ping_request, status);
    const auto finish = std::chrono::steady_clock::now();
    if (sent) {
        return {std::move(sent)};
    }
    if (status != 200) {
        return {Error::format("Bad pong: HTTP {}", status)};
    }
    const std::string_view body(record.connection->content(), record.connection->content_size());
    if (body != pong_token) {
        return {Error("Response is not a pong")};
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(finish - start).count();
    return {{}, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                    ms, 0, std::numeric_limits<std::int32_t>::max()))};
}

void publish_ranking(const std::vector<RankingRecord>& records) {
    const std::shared_ptr<WebService> service = current_webservice();
    if (!service || records.empty()) {
        return;
    }
    try {
        service->set_best_endpoint(records.front().host, records.front().port);
    } catch (const std::exception& e) {
        log_error("[WebService] Cannot update last connected endpoint: %s", e.what());
    }
    WebService::PingedHandler handler = service->on_webservices_pinged();
    if (!handler) {
        return;
    }
    PingedWebServices ranked;
    for (const RankingRecord& r : records) {
        ranked.push_back({r.host, r.port, boost::numeric_cast<std::int32_t>(r.ping)});
    }
    // The host's handler runs on its own I/O thread, never on the worker.
    boost::asio::post(service->host(), [handler = std::move(handler), ranked = std::move(ranked)] {
        handler(ranked);
    });
}

}  // namespace

int corvane_webservice_connect(std::uint64_t timeout_seconds, std::vector<RankedEndpoint>& ranked,
                               const std::shared_ptr<StopSignal>& stop,
                               std::chrono::steady_clock::time_point deadline) {
    log_debug("Ping servers over HTTPS...");
    const WebServiceEndpoints endpoints = get_webservice_endpoints__threadsafe();
    std::vector<RankingRecord> records;
    records.reserve(endpoints.size());
    for (const auto& endpoint : endpoints) {
        RankingRecord record;
        record.host = endpoint->host;
        record.port = endpoint->port;
        record.ping = timeout_seconds * 1000;
        records.push_back(std::move(record));
    }
    if (records.empty()) {
        log_error("No servers to ping");
        return kNotFound;
    }
    const std::shared_ptr<HttpRequest> ping_request = webservice_ping_request();
    if (!ping_request) {
        log_error("Ping is not defined");
        return kNotInitialized;
    }
    const std::string pong_token = webservice_settings().pong_token;

    for (RankingRecord& record : records) {
        try {
            record.task = std::async(std::launch::async, [&record, timeout_seconds, &ping_request,
                                                          &pong_token, &stop, deadline] {
                return ping_endpoint(record, timeout_seconds, ping_request, pong_token, stop, deadline);
            });
        } catch (const std::exception& e) {
            log_debug("Cannot initiate asynchronous ping: %s", e.what());
        }
    }
    for (RankingRecord& record : records) {
        if (!record.task) {
            continue;
        }
        try {
            ExpectedPing result = record.task->get();
            if (result.error) {
                log_error_format("Cannot ping {}: {}", record.host, result.error.message());
            } else {
                record.ping = static_cast<std::uint64_t>(result.ping);
                continue;
            }
        } catch (const std::exception& e) {
            log_error("Cannot complete asynchronous ping: %s", e.what());
        }
        // Only a pong leaves its connection ready for the request: a failed
        // exchange has closed its own, and a reply that is not a pong did
        // not come from this service.
        if (record.reached) {
            record.connection.reset();
        }
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const RankingRecord& a, const RankingRecord& b) { return a.ping < b.ping; });

    log_debug("[WebService] Servers to use (by priority):");
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (logging_enabled()) {
            log_debug_string(Error::format("{}) Ping to {} is {} ms.", i + 1, records[i].host,
                                           records[i].ping)
                                 .message());
        }
    }
    publish_ranking(records);

    ranked.clear();
    for (RankingRecord& record : records) {
        RankedEndpoint endpoint;
        endpoint.connect_anew = record.reached && record.connection == nullptr;
        endpoint.host = std::move(record.host);
        endpoint.port = record.port;
        endpoint.connection = std::move(record.connection);
        ranked.push_back(std::move(endpoint));
    }
    return kSuccess;
}

}  // namespace libcorvane
