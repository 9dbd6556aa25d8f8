#include "client/services/remote_config.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

#include <boost/format.hpp>

#include <algorithm>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/app/diagnostics.h"
#include "client/core/reply_limit.h"
#include "client/log/log.h"
#include "client/services/request_tracker.h"
#include "client/services/service_literals.h"
#include "client/services/ws_network_access_manager.h"

namespace corvane {

namespace {

// Integers above 0 of a JSON array, in order; anything else is skipped.
std::vector<std::int32_t> positive_ids(const QJsonArray& apps) {
    std::vector<std::int32_t> out;
    for (const QJsonValue& entry : apps) {
        const double number = entry.toDouble(0);
        if (entry.isDouble() && number > 0 && number <= 2147483647.0 && number == static_cast<std::int32_t>(number)) {
            out.push_back(static_cast<std::int32_t>(number));
        }
    }
    return out;
}

QJsonDocument document_in(const QJsonValue& value) {
    return QJsonDocument::fromJson(value.toString().toUtf8());
}

}  // namespace

RemoteConfig::RemoteConfig(QObject* parent) : RemoteConfigService(parent) {}

void RemoteConfig::fetch() {
    if (fetch_started_) {
        return;
    }
    fetch_started_ = true;
    ws_manager_ = new WsNetworkAccessManager("RemoteConfig", this);
    ws_manager_->reply_limit = kReplyLimit;
    connect(ws_manager_, &WsNetworkAccessManager::finished, this, &RemoteConfig::on_reply_finished);
    connect(ws_manager_, &WsNetworkAccessManager::replyCreated, this, [this](QNetworkReply* reply) {
        auto* tracker = new RequestTracker(reply, "RemoteConfig");
        // Read while the reply is whole; handed over when the tracker goes
        // with its reply.
        connect(reply, &QNetworkReply::finished, this, [this, tracker] {
            std::vector<std::pair<std::string, std::string>> props;
            tracker->to_props(props);
            pending_props_[tracker] = std::move(props);
        });
        connect(tracker, &QObject::destroyed, this, [this, tracker] {
            auto it = pending_props_.find(tracker);
            if (it != pending_props_.end()) {
                last_request_props_ = std::move(it->second);
                pending_props_.erase(it);
            } else {
                last_request_props_.clear();
            }
        });
    });
    QNetworkRequest request;
    request.setRawHeader(QByteArray(masked::update_header_name()), QByteArray(masked::update_header_value()));
    request.setRawHeader(QByteArray(masked::remote_config_header2_name()),
                         QByteArray(masked::remote_config_header2_value()));
    try {
        ws_manager_->get(request, QString::fromUtf8(masked::remote_config_path()));
    } catch (const std::logic_error& e) {
        // No endpoints: the same as a fetch that failed.
        Log::error(std::string("[RemoteConfig] Fetch failed: ") + e.what());
        ws_manager_->deleteLater();
        ws_manager_ = nullptr;
        emit remote_config_failed();
        return;
    }
    Log::debug("[RemoteConfig] Fetching...");
}

void RemoteConfig::on_reply_finished(QNetworkReply* reply) {
    reply->deleteLater();
    ws_manager_->deleteLater();
    ws_manager_ = nullptr;
    const ReplyBody body = read_reply_body(reply, kReplyLimit);
    if (!body.ok()) {
        Log::error("[RemoteConfig] Fetch failed: " + body.error.toStdString());
        emit remote_config_failed();
        CorvaneApp* app = CorvaneApp::instance();
        if (app != nullptr && app->mixpanelClient() != nullptr) {
            app->mixpanelClient()->track("remote_config_fetch_failed", last_request_props_);
        }
        return;
    }
    Log::debug("[RemoteConfig] Configuration received");
    const QJsonObject summary = read(body.body);
    received_ = true;
    Diagnostics::send("remote_config", summary);
    emit remote_config_available();
}

QJsonObject RemoteConfig::read(const QByteArray& body) {
    const QJsonArray data = QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toArray();
    QJsonObject summary;
    for (const QJsonValue& element : data) {
        const QJsonObject item = element.toObject();
        const QString key = item.value(QStringLiteral("key")).toString();
        QJsonValue value = item.value(QStringLiteral("value"));
        if (key == QLatin1String("win_default_method")) {
            default_method_ = value.toString();
        } else if (key == QLatin1String("win_homepage_newsblog")) {
            homepage_newsblog_ = value.toString();
        } else if (key == QLatin1String("win_remote_banners")) {
            remote_banners_ = value.toString();
        } else if (key == QLatin1String("win_redirect_login")) {
            parse_login_redirect(value);
        } else if (key == QLatin1String("win_overlay")) {
            parse_overlay_config(value);
        }
        if (key == QLatin1String("win_homepage_newsblog") || key == QLatin1String("win_remote_banners")) {
            value = QStringLiteral("...");
        }
        summary.insert(key, value);
    }
    return summary;
}

void RemoteConfig::parse_overlay_config(const QJsonValue& value) {
    const QJsonArray config = document_in(value).object().value(QStringLiteral("overlay_config")).toArray();
    overlay_apps_.clear();
    for (const QJsonValue& element : config) {
        const auto ids = positive_ids(element.toObject().value(QStringLiteral("apps")).toArray());
        overlay_apps_.insert(overlay_apps_.end(), ids.begin(), ids.end());
    }
}

void RemoteConfig::parse_login_redirect(const QJsonValue& value) {
    const QJsonArray config = document_in(value).object().value(QStringLiteral("country_config")).toArray();
    login_redirect_apps_.clear();
    for (const QJsonValue& element : config) {
        const QJsonObject entry = element.toObject();
        const QString country = entry.value(QStringLiteral("country")).toString();
        if (country.isEmpty()) {
            continue;
        }
        auto ids = positive_ids(entry.value(QStringLiteral("apps")).toArray());
        if (ids.empty()) {
            continue;
        }
        if (Log::enabled()) {
            Log::debug(boost::format("[RemoteConfig] Redirect login %1% -> %2% apps") % country.toStdString() %
                       ids.size());
        }
        login_redirect_apps_[country] = std::move(ids);
    }
}

QString RemoteConfig::value(const QString& key) const {
    if (key == QLatin1String("win_default_method")) return default_method_;
    if (key == QLatin1String("win_homepage_newsblog")) return homepage_newsblog_;
    if (key == QLatin1String("win_remote_banners")) return remote_banners_;
    return {};
}

bool RemoteConfig::is_overlay_app(libcorvane::AppID app) const {
    return std::find(overlay_apps_.begin(), overlay_apps_.end(), static_cast<std::int32_t>(app.value)) != overlay_apps_.end();
}

bool RemoteConfig::is_login_redirected(libcorvane::AppID app) const {
    CorvaneApp* corvane_app = CorvaneApp::instance();
    const auto account = corvane_app != nullptr ? corvane_app->account() : nullptr;
    if (!account) {
        return false;
    }
    const auto it = login_redirect_apps_.find(account->country_code);
    if (it == login_redirect_apps_.end()) {
        return false;
    }
    return std::find(it->begin(), it->end(), static_cast<std::int32_t>(app.value)) != it->end();
}

}  // namespace corvane
