#include "client/services/ws_network_access_manager.h"

#include <QTimer>
#include <QUrl>

#include <boost/format.hpp>

#include <algorithm>
#include <stdexcept>

#include "client/app/corvane_app.h"
#include "client/core/reply_limit.h"
#include "client/log/log.h"

namespace corvane {

namespace {

void log_debug(const char* format, const char* name) {
    if (Log::enabled()) {
        Log::debug(boost::format(format) % name);
    }
}

template <typename T>
void log_debug(const char* format, const char* name, const T& value) {
    if (Log::enabled()) {
        Log::debug(boost::format(format) % name % value);
    }
}

WsNetworkAccessManager::Timings g_default_timings;

}  // namespace

void WsNetworkAccessManager::set_default_timings(const Timings& timings) {
    g_default_timings = timings;
}

WsNetworkAccessManager::Timings WsNetworkAccessManager::default_timings() {
    return g_default_timings;
}

WsNetworkAccessManager::ErrorNetworkReply::ErrorNetworkReply(QNetworkAccessManager::Operation operation,
                                                             const QNetworkRequest& request,
                                                             QNetworkReply::NetworkError error, const QString& text,
                                                             QObject* parent)
    : QNetworkReply(parent) {
    open(QIODevice::ReadOnly);
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    setError(error, text);
}

WsNetworkAccessManager::ErrorNetworkReply::~ErrorNetworkReply() = default;

WsNetworkAccessManager::WsNetworkAccessManager(const char* request_name, QObject* parent)
    : QNetworkAccessManager(parent), timings(g_default_timings), request_name_(request_name) {
    if (CorvaneApp* app = CorvaneApp::instance()) {
        endpoints = app->webServiceEndpoints();
    }
    connect(this, &QNetworkAccessManager::finished, this, &WsNetworkAccessManager::on_finished);
}

WsNetworkAccessManager::~WsNetworkAccessManager() {
    // Timers and replies are children and go with the manager.
    for (PendingRequest* record : std::as_const(pending_)) {
        delete record;
    }
}

void WsNetworkAccessManager::get(const QNetworkRequest& request, const QString& path) {
    start(request, path, nullptr);
}

void WsNetworkAccessManager::post(const QNetworkRequest& request, const QString& path, const QByteArray& body) {
    start(request, path, std::make_unique<QByteArray>(body));
}

void WsNetworkAccessManager::check_endpoints() const {
    if (endpoints.empty()) {
        throw std::logic_error("WS Endpoints not defined");
    }
}

void WsNetworkAccessManager::start(const QNetworkRequest& request, const QString& path,
                                   std::unique_ptr<QByteArray> body) {
    check_endpoints();
    auto* record = new PendingRequest;
    record->request = request;
    record->path = path;
    record->body = std::move(body);
    record->deadline_timer = new QTimer(this);
    record->deadline_timer->setSingleShot(true);
    connect(record->deadline_timer, &QTimer::timeout, this, [this, record] { on_deadline(record); });
    record->deadline_timer->start(timings.deadline);
    pending_.insert(record);
    send(record);
}

void WsNetworkAccessManager::send(PendingRequest* record) {
    if (endpoints.empty()) {
        return;
    }
    const QString& base = endpoints[static_cast<std::size_t>(record->endpoint_index)];
    record->request.setUrl(QUrl(base + record->path, QUrl::TolerantMode));
    record->request.setTransferTimeout(static_cast<int>(timings.transfer_timeout.count()));
    record->endpoint_index = (record->endpoint_index + 1) % static_cast<int>(endpoints.size());
    if (Log::enabled()) {
        Log::debug(boost::format("[%1%] %2% to %3%") % request_name_ % (record->body ? "POST" : "GET") %
                   base.toStdString());
    }
    QNetworkReply* reply = record->body ? QNetworkAccessManager::post(record->request, *record->body)
                                        : QNetworkAccessManager::get(record->request);
    record->reply = reply;
    if (reply_limit > 0) {
        ReplyLimit::attach(reply, reply_limit);
    }
    emit replyCreated(reply);
    in_flight_.insert(reply, record);
}

void WsNetworkAccessManager::on_finished(QNetworkReply* reply) {
    const auto found = in_flight_.find(reply);
    if (found == in_flight_.end()) {
        reply->deleteLater();
        return;
    }
    PendingRequest* record = found.value();
    in_flight_.erase(found);
    record->reply = nullptr;

    // Another endpoint would send the same oversized answer.
    const ReplyLimit* limit = ReplyLimit::of(reply);
    const bool too_large = limit != nullptr && limit->exceeded();
    if (too_large) {
        log_debug("[%1%] Request failed: %2%", request_name_, ReplyLimit::too_large_text(limit->limit()).toStdString());
    }
    if (reply->error() != QNetworkReply::NoError && !no_retry && !too_large) {
        log_debug("[%1%] Request failed: %2%", request_name_, reply->errorString().toStdString());
        if (!record->expired) {
            if (record->endpoint_index < static_cast<int>(endpoints.size()) - 1) {
                reply->deleteLater();
                send(record);
                return;
            }
            const int delay = record->retry_delay;
            record->retry_delay = std::min(2 * delay, 8);
            log_debug("[%1%] Retry in %2% sec", request_name_, delay);
            if (record->retry_timer == nullptr) {
                record->retry_timer = new QTimer(this);
                record->retry_timer->setSingleShot(true);
                connect(record->retry_timer, &QTimer::timeout, this, [this, record] { send(record); });
            }
            record->retry_timer->start(delay * timings.back_off_unit);
            reply->deleteLater();
            return;
        }
        log_debug("[%1%] Max retry time exceeded, abort", request_name_);
    } else if (!too_large) {
        log_debug("[%1%] Success", request_name_);
    }
    release_request(record);
    emit finished(reply);
}

void WsNetworkAccessManager::on_deadline(PendingRequest* record) {
    log_debug("[%1%] Timed out", request_name_);
    record->expired = true;
    if (record->reply != nullptr) {
        abort_running(record->reply);
        return;
    }
    log_debug("[%1%] Max retry time exceeded, request aborted", request_name_);
    auto* reply = new ErrorNetworkReply(
        record->body ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation, record->request,
        QNetworkReply::TimeoutError, QStringLiteral("Max retry time exceeded, request aborted"), this);
    release_request(record);
    emit finished(reply);
}

void WsNetworkAccessManager::release_request(PendingRequest* record) {
    for (QTimer* timer : {record->deadline_timer, record->retry_timer}) {
        if (timer != nullptr) {
            timer->stop();
            timer->deleteLater();
        }
    }
    pending_.remove(record);
    delete record;
}

WsWebServiceGetter::WsWebServiceGetter(const QString& name, QObject* parent)
    : WebServiceGetter(parent), name_(name.toUtf8()), manager_(new WsNetworkAccessManager(name_.constData(), this)) {
    connect(manager_, &WsNetworkAccessManager::finished, this, &WebServiceGetter::finished);
}

WsWebServiceGetter::~WsWebServiceGetter() {
    delete manager_;
}

void WsWebServiceGetter::get(const QNetworkRequest& request, const QString& path) {
    manager_->reply_limit = reply_limit();
    try {
        manager_->get(request, path);
    } catch (const std::logic_error& e) {
        // Callers treat a request that cannot start as a failed one.
        auto* reply = new WsNetworkAccessManager::ErrorNetworkReply(
            QNetworkAccessManager::GetOperation, request, QNetworkReply::ProtocolUnknownError,
            QString::fromUtf8(e.what()), manager_);
        QTimer::singleShot(0, this, [this, reply] { emit finished(reply); });
    }
}

}  // namespace corvane
