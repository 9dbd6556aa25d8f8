// The remote configuration against loopback web-service endpoints: the
// request's headers, the values and lists (bad ids, repeated keys and
// countries, keyless elements), the summary at the diagnostics stand-in,
// a second fetch, and a failed fetch reported with the tracker's properties.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/app/diagnostics.h"
#include "client/services/remote_config.h"
#include "client/services/service_literals.h"
#include "client/services/ws_network_access_manager.h"
#include "tests/client/services/services_fixture.h"
#include "tests/standins/diagnostics_server.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

using namespace std::chrono_literals;

std::string config_path() {
    const std::string full = masked::remote_config_path();
    return full.substr(0, full.find('?'));
}

QJsonObject item(const QString& key, const QJsonValue& value) {
    return QJsonObject{{"key", key}, {"value", value}};
}

QString json_text(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace

class RemoteConfigTest : public QObject {
    Q_OBJECT
public:
    RemoteConfigTest(std::shared_ptr<LogRecorder> log, TestCa& ca) : log_(std::move(log)), ca_(ca) {}

private slots:
    void init() {
        log_->clear();
        account_ = std::make_shared<Account>(Account{42, QStringLiteral("token-42"), "desk", {}, QStringLiteral("BR")});
        app()->setAccount(account_);
    }

    void theReplyIsReadIntoValuesAndLists() {
        Endpoints eps(ca_, 1);
        const QJsonObject overlay{{"overlay_config", QJsonArray{QJsonObject{{"apps", QJsonArray{1518, 0, -3, "x", 2.5}}}}}};
        const QJsonObject redirect{
            {"country_config", QJsonArray{QJsonObject{{"country", "BR"}, {"apps", QJsonArray{1, 2}}},
                                          QJsonObject{{"country", ""}, {"apps", QJsonArray{7}}},
                                          QJsonObject{{"country", "DE"}, {"apps", QJsonArray{0, -4}}},
                                          QJsonObject{{"country", "BR"}, {"apps", QJsonArray{730, 3}}}}}};
        const QJsonArray data{item("win_default_method", "winpkf"),
                              item("win_default_method", "nfsdk"),
                              item("win_homepage_newsblog", "{\"news\":[1,2,3]}"),
                              item("win_remote_banners", "[{\"id\":\"b1\"}]"),
                              item("win_redirect_login", json_text(redirect)),
                              item("win_overlay", json_text(overlay)),
                              item("unknown_key", 17),
                              QJsonObject{{"value", "keyless"}}};
        eps.list[0]->set_path_reply(config_path(), content(200, json_text(QJsonObject{{"data", data}}).toStdString()));
        app()->setWebServiceEndpoints({{"localhost", static_cast<std::uint16_t>(eps.port(0))}});

        DiagnosticsServer diagnostics({Diagnostics::protocol_word() + " v1\n"});
        QVERIFY(Diagnostics::instance()->connect(diagnostics.address()));

        RemoteConfig config(nullptr);
        QSignalSpy available(&config, &RemoteConfigService::remote_config_available);
        QSignalSpy failed(&config, &RemoteConfigService::remote_config_failed);
        config.fetch();
        config.fetch();  // sends nothing more
        QTRY_COMPARE(available.size(), 1);
        QCOMPARE(failed.size(), 0);
        QVERIFY(config.received());
        QCOMPARE(eps.list[0]->requests().size(), std::size_t(1));
        const auto request = eps.list[0]->requests().front();
        QCOMPARE(request.target, std::string(masked::remote_config_path()));
        QCOMPARE(request.header(masked::update_header_name()), std::optional<std::string>(masked::update_header_value()));
        QCOMPARE(request.header(masked::remote_config_header2_name()),
                 std::optional<std::string>(masked::remote_config_header2_value()));

        QCOMPARE(config.default_method(), QStringLiteral("nfsdk"));  // the later value wins
        QCOMPARE(config.value("win_homepage_newsblog"), QStringLiteral("{\"news\":[1,2,3]}"));
        QCOMPARE(config.value("win_remote_banners"), QStringLiteral("[{\"id\":\"b1\"}]"));
        QVERIFY(config.is_overlay_app({1518}));
        for (std::uint32_t other : {0u, 2u, 3u}) QVERIFY(!config.is_overlay_app({other}));
        QVERIFY(config.is_login_redirected({730}));
        QVERIFY(config.is_login_redirected({3}));
        QVERIFY(!config.is_login_redirected({1}));  // the second BR entry replaced the first
        QVERIFY(log_->contains("4 [RemoteConfig] Redirect login BR -> 2 apps"));
        QCOMPARE(log_->count("Redirect login DE"), std::size_t(0));
        account_->country_code = QStringLiteral("br");
        QVERIFY(!config.is_login_redirected({730}));
        app()->setAccount(nullptr);
        QVERIFY(!config.is_login_redirected({730}));

        bool seen = false;
        for (const auto& frame : diagnostics.wait_for_frames(1, 5s)) {
            if (frame.type != "remote_config") continue;
            seen = true;
            const QJsonObject summary = QJsonDocument::fromJson(QByteArray::fromStdString(frame.payload)).object();
            QCOMPARE(summary.value("win_homepage_newsblog").toString(), QStringLiteral("..."));
            QCOMPARE(summary.value("win_remote_banners").toString(), QStringLiteral("..."));
            QCOMPARE(summary.value("win_default_method").toString(), QStringLiteral("nfsdk"));
            QCOMPARE(summary.value("unknown_key").toInt(), 17);
            QCOMPARE(summary.value("").toString(), QStringLiteral("keyless"));
        }
        QVERIFY(seen);
    }

    void aBodyThatIsNotJsonStillCountsAsReceived() {
        Endpoints eps(ca_, 1);
        eps.list[0]->set_path_reply(config_path(), content(200, "not json"));
        app()->setWebServiceEndpoints({{"localhost", static_cast<std::uint16_t>(eps.port(0))}});
        RemoteConfig config(nullptr);
        QSignalSpy available(&config, &RemoteConfigService::remote_config_available);
        config.fetch();
        QTRY_COMPARE(available.size(), 1);
        QVERIFY(config.received());
        QCOMPARE(config.default_method(), QString());
    }

    void aFailedFetchIsReportedWithTheLastAttemptsProperties() {
        Endpoints eps(ca_, 2);
        eps.set_all(config_path(), content(503, "busy"));
        app()->setWebServiceEndpoints({{"localhost", static_cast<std::uint16_t>(eps.port(0))},
                                       {"localhost", static_cast<std::uint16_t>(eps.port(1))}});
        auto* analytics = dynamic_cast<app_test::FakeAnalytics*>(app()->mixpanelClient());
        QVERIFY(analytics != nullptr);
        analytics->tracked.clear();
        WsNetworkAccessManager::Timings fast;
        fast.deadline = 300ms;
        fast.back_off_unit = 1000ms;
        WsNetworkAccessManager::set_default_timings(fast);
        RemoteConfig config(nullptr);
        QSignalSpy failed(&config, &RemoteConfigService::remote_config_failed);
        config.fetch();
        QTRY_COMPARE(failed.size(), 1);
        WsNetworkAccessManager::set_default_timings({});
        QVERIFY(!config.received());
        QVERIFY(log_->contains("0 [RemoteConfig] Fetch failed: "));
        QCOMPARE(analytics->tracked.size(), std::size_t(1));
        QCOMPARE(analytics->tracked[0].first, std::string("remote_config_fetch_failed"));
        // Two attempts failed; the first one's reply was gone by the end.
        const auto& props = analytics->tracked[0].second;
        QCOMPARE(props.size(), std::size_t(6));
        QCOMPARE(props[0].first, std::string("state"));
        QCOMPARE(props[1], std::make_pair(std::string("bytes_received"), std::string("4")));
        QCOMPARE(props[3], std::make_pair(std::string("http_status"), std::string("503")));
        QCOMPARE(props[4].first, std::string("error"));
        QCOMPARE(config.default_method(), QString());
        QVERIFY(!config.is_login_redirected({730}));
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    std::shared_ptr<LogRecorder> log_;
    TestCa& ca_;
    std::shared_ptr<Account> account_;
};

int run_remote_config_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv) {
    RemoteConfigTest test(std::move(log), ca);
    return QTest::qExec(&test, argc, argv);
}

#include "remote_config_test.moc"
