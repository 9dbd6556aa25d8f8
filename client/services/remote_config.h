#pragma once
// The few client settings the service can change without a release: the
// default packet-diversion back-end, the home page's news and banners, the
// apps whose login traffic is redirected in given countries, and the apps
// the in-game overlay may serve. Fetched once per sign-in; a failed fetch
// is logged, signalled and reported as an analytics event described by the
// request tracker of the last attempt.
//
// Threads: GUI thread.

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/app/app_services.h"

class QJsonValue;
class QNetworkReply;

namespace corvane {

class WsNetworkAccessManager;

class RemoteConfig : public RemoteConfigService {
    Q_OBJECT
public:
    explicit RemoteConfig(QObject* parent);

    // A handful of keys, the news and banners texts the largest of them.
    static constexpr qint64 kReplyLimit = 1024 * 1024;

    // Sends the request; a second call does nothing.
    void fetch() override;
    bool received() const override { return received_; }
    // The stored text of "win_default_method", "win_homepage_newsblog" or
    // "win_remote_banners"; empty otherwise.
    QString value(const QString& key) const override;
    bool is_login_redirected(libcorvane::AppID app) const override;
    bool is_overlay_app(libcorvane::AppID app) const override;

    QString default_method() const { return default_method_; }
    QString homepage_newsblog() const { return homepage_newsblog_; }
    QString remote_banners() const { return remote_banners_; }
    // The manager of a running fetch (tests shorten its timings).
    WsNetworkAccessManager* manager() const { return ws_manager_; }

    // Takes the settings a reply's body carries (each key's last entry
    // wins); returns the summary the diagnostics get, with the news and
    // banners left out. Anything unreadable is skipped.
    QJsonObject read(const QByteArray& body);

private:
    void on_reply_finished(QNetworkReply* reply);
    void parse_overlay_config(const QJsonValue& value);
    void parse_login_redirect(const QJsonValue& value);

    QString default_method_;
    QString homepage_newsblog_;
    QString remote_banners_;
    QHash<QString, std::vector<std::int32_t>> login_redirect_apps_;
    std::vector<std::int32_t> overlay_apps_;
    bool fetch_started_ = false;
    bool received_ = false;
    WsNetworkAccessManager* ws_manager_ = nullptr;
    std::vector<std::pair<std::string, std::string>> last_request_props_;
    // Properties of attempts whose trackers still live.
    std::unordered_map<const QObject*, std::vector<std::pair<std::string, std::string>>> pending_props_;
};

}  // namespace corvane
