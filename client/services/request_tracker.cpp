#include "client/services/request_tracker.h"

#include <QNetworkReply>

#include <boost/format.hpp>

#include "client/log/log.h"

namespace corvane {

RequestTracker::RequestTracker(QNetworkReply* reply, const std::string& name)
    : QObject(reply), name_(name), reply_(reply) {
    // Without a log now, stage changes are never logged by this tracker.
    if (Log::enabled()) {
        connect(this, &RequestTracker::stateChanged, this, &RequestTracker::log_state, Qt::DirectConnection);
    }
    connect(reply, &QNetworkReply::socketStartedConnecting, this, [this] { set_state(connecting); });
    connect(reply, &QNetworkReply::encrypted, this, [this] { set_state(tls_established); });
    connect(reply, &QNetworkReply::requestSent, this, [this] { set_state(request_sent); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { set_state(headers_received); });
    connect(reply, &QNetworkReply::downloadProgress, this, &RequestTracker::on_progress);
}

const char* RequestTracker::state_name(int state) {
    switch (state) {
    case none: return "none";
    case connecting: return "connecting";
    case tls_established: return "tls_established";
    case request_sent: return "request_sent";
    case headers_received: return "headers_received";
    case response_started: return "response_started";
    case response_received: return "response_received";
    default: return "unknown";
    }
}

void RequestTracker::set_state(State state) {
    if (state <= state_) {
        return;
    }
    state_ = state;
    emit stateChanged(state);
}

void RequestTracker::on_progress(qint64 received, qint64 total) {
    const qint64 old_received = bytes_received_;
    bytes_received_ = received;
    bytes_total_ = total;
    if (total > 0 && received == total) {
        set_state(response_received);
    } else if (old_received == 0) {
        set_state(response_started);
    } else if (Log::enabled()) {
        log_state();
    }
}

void RequestTracker::log_state() {
    if (Log::enabled()) {
        Log::debug(boost::format("[%1%] state: %2% (%3% / %4% B)") % name_ % state_name(state_) % bytes_received_ %
                   bytes_total_);
    }
}

void RequestTracker::to_props(std::vector<std::pair<std::string, std::string>>& props) const {
    props.emplace_back("state", state_name(state_));
    props.emplace_back("bytes_received", std::to_string(bytes_received_));
    props.emplace_back("bytes_tot", std::to_string(bytes_total_));
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        props.emplace_back("http_status", std::to_string(status.toInt()));
    }
    if (reply_->error() != QNetworkReply::NoError) {
        props.emplace_back("error", std::to_string(static_cast<int>(reply_->error())));
        props.emplace_back("error_str", reply_->errorString().toStdString());
    }
}

}  // namespace corvane
