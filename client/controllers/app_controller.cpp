#include "client/controllers/app_settings.h"
#include "client/controllers/app_controller.h"

#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <climits>

#include "client/app/app_services.h"
#include "client/app/blur_interface.h"
#include "client/app/corvane_app.h"
#include "client/app/event_service.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/core/disk_storage.h"
#include "client/core/qml_singletons.h"
#include "client/core/ui_fonts.h"
#include "client/log/log.h"
#include "client/services/mixpanel_client.h"

namespace corvane {

namespace {

EventProps event_props(const QVariant& properties) {
    EventProps props;
    const QVariantMap map = properties.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        props.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    }
    return props;
}

}  // namespace

AppController::AppController(QObject* parent) : QObject(parent) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return;
    }
    if (DiskStorage* store = app_storage()) {
        // Queued when a pool thread's write failed, direct on the GUI thread,
        // so a page sees the count grow before its write returns.
        connect(store, &DiskStorage::settingNotSaved, this, &AppController::settingWriteFailed);
    }
    connect(app, &CorvaneApp::corvaneStatsJsonChanged, this, &AppController::corvaneStatsJsonChanged);
    connect(app, &CorvaneApp::newLogLine, this, &AppController::newLogLine);
    if (auto* apps = app->appsModel()) {
        connect(apps, &AppsModelService::hasEnabledAppsChanged, this, &AppController::hasEnabledAppsChanged);
    }
    connect(app, &CorvaneApp::proxy_started, this, [this](DivertDriver) {
        set_proxy_running(true);
        hide_blur_later();
    });
    connect(app, &CorvaneApp::proxy_stopped, this, [this] {
        set_proxy_running(false);
        auto* current = CorvaneApp::instance();
        if (current == nullptr || !current->quitting()) {
            hide_blur_later();
        }
    });
    set_proxy_running(app->proxy() != nullptr);
    connect(app, &CorvaneApp::appsLoaded, this, &AppController::on_apps_loaded);
    setApplicationLanguage(applicationLanguage());
}

AppController::~AppController() = default;

AppController* AppController::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<AppController>();
}

// ---- Settings-backed properties ----

bool AppController::betaSurveyShown() const {
    return read_setting(&DiskStorage::beta_survey_shown).toBool();
}

QString AppController::applicationLanguage() const {
    DiskStorage* store = app_storage();
    return store != nullptr ? store->language().locale : QStringLiteral("en_US");
}

int AppController::settingWriteFailures() const {
    DiskStorage* store = app_storage();
    return store != nullptr ? static_cast<int>(store->unsaved_writes()) : 0;
}

int AppController::applicationWindowSize() const {
    return read_setting(&DiskStorage::window_size).toInt();
}

bool AppController::scannerModalShownFlag() const {
    return read_setting(&DiskStorage::scanner_modal_shown_flag).toBool();
}

int AppController::generalOnboardingState() const {
    return read_setting(&DiskStorage::general_onboarding_state).toInt();
}

bool AppController::generalOnboardingCreateAccountClicked() const {
    return read_setting(&DiskStorage::general_onboarding_create_account_clicked).toBool();
}

QString AppController::generalOnboardingSurvey() const {
    return read_setting(&DiskStorage::general_onboarding_survey).toString();
}

bool AppController::discordModalShown() const {
    return read_setting(&DiskStorage::discord_modal_shown).toInt() != 0;
}

bool AppController::dontShowCsat() const {
    return read_setting(&DiskStorage::dont_show_csat).toBool();
}

void AppController::setBetaSurveyShown(bool val) {
    write_setting(&DiskStorage::beta_survey_shown, val);
    emit betaSurveyShownChanged(val);
}

void AppController::setApplicationWindowSize(int val) {
    write_setting(&DiskStorage::window_size, val);
    emit applicationWindowSizeChanged(val);
}

void AppController::setScannerModalShownFlag(bool val) {
    write_setting(&DiskStorage::scanner_modal_shown_flag, val);
    emit scannerModalShownFlagChanged(val);
}

void AppController::setGeneralOnboardingState(int val) {
    write_setting(&DiskStorage::general_onboarding_state, val);
    emit generalOnboardingStateChanged(val);
}

void AppController::setGeneralOnboardingCreateAccountClicked(bool val) {
    write_setting(&DiskStorage::general_onboarding_create_account_clicked, val);
    emit generalOnboardingCreateAccountClickedChanged(val);
}

void AppController::setGeneralOnboardingSurvey(const QString& val) {
    write_setting(&DiskStorage::general_onboarding_survey, val);
    emit generalOnboardingSurveyChanged(val);
}

void AppController::setDiscordModalShown(bool val) {
    write_setting(&DiskStorage::discord_modal_shown, val);
    emit discordModalShownChanged(val);
}

void AppController::setDontShowCsat(bool val) {
    // The 0/1 value lives in the text table.
    write_setting(&DiskStorage::dont_show_csat, val ? 1 : 0);
    emit dontShowCsatChanged(val);
}

template <typename T>
void AppController::reset_to(const char* property, T current, T initial) {
    if (current != initial) {
        setProperty(property, QVariant::fromValue(initial));
    }
}

void AppController::resetBetaSurveyShown() {
    reset_to("betaSurveyShown", betaSurveyShown(), false);
}
void AppController::resetApplicationLanguage() {
    reset_to("applicationLanguage", applicationLanguage(), QStringLiteral("en_US"));
}
void AppController::resetApplicationWindowSize() {
    reset_to("applicationWindowSize", applicationWindowSize(), -1);
}
void AppController::resetScannerModalShownFlag() {
    reset_to("scannerModalShownFlag", scannerModalShownFlag(), false);
}
void AppController::resetGeneralOnboardingState() {
    reset_to("generalOnboardingState", generalOnboardingState(), 0);
}
void AppController::resetGeneralOnboardingCreateAccountClicked() {
    reset_to("generalOnboardingCreateAccountClicked", generalOnboardingCreateAccountClicked(), false);
}
void AppController::resetGeneralOnboardingSurvey() {
    reset_to("generalOnboardingSurvey", generalOnboardingSurvey(), QString());
}
void AppController::resetDiscordModalShown() {
    reset_to("discordModalShown", discordModalShown(), false);
}
void AppController::resetDontShowCsat() {
    reset_to("dontShowCsat", dontShowCsat(), false);
}

void AppController::setApplicationLanguage(const QString& val) {
    // A new translator for each load: QTranslator::load empties the
    // translator first, so a failed load into the installed one would leave
    // the interface untranslated while the language stays.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(val), QStringLiteral("corvane"), QStringLiteral("_"),
                          QStringLiteral(":/translations"), QString())) {
        qDebug() << "System translation initialization error for locate:" << QLocale(val);
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    if (translator_ != nullptr) {
        QCoreApplication::removeTranslator(translator_.get());
    }
    translator_ = std::move(translator);
    apply_ui_language_fonts(val);
    // The program hands this controller to the pages as a context property
    // owned by the engine: QML did not create it, so it has no context of
    // its own and the engine is its parent.
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr) {
        engine = qobject_cast<QQmlEngine*>(parent());
    }
    if (engine != nullptr) {
        engine->retranslate();
        qDebug() << "Application language changed to" << val;
    }
    if (applicationLanguage() != val) {
        write_setting(&DiskStorage::language_code, val);
    }
    emit applicationLanguageChanged(val);
}

// ---- Application state ----

QString AppController::homepageNewsblogJson() const {
    auto* app = CorvaneApp::instance();
    RemoteConfigService* config = app != nullptr ? app->remoteConfig() : nullptr;
    return config != nullptr ? config->value(QStringLiteral("win_homepage_newsblog")) : QString();
}

bool AppController::hasEnabledApps() const {
    auto* app = CorvaneApp::instance();
    return app != nullptr && app->appsModel() != nullptr && app->appsModel()->hasEnabledApps();
}

QString AppController::corvaneStatsJson() const {
    auto* app = CorvaneApp::instance();
    return app != nullptr ? app->statsJson() : QString();
}

QString AppController::remoteBannersJson() {
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return QStringLiteral("[]");
    }
    if (RemoteConfigService* config = app->remoteConfig()) {
        const QString banners = config->value(QStringLiteral("win_remote_banners"));
        if (!banners.isEmpty()) {
            return banners;
        }
    }
    const QString cache = read_setting(&DiskStorage::remote_banners).toString();
    if (!banners_fallback_reported_ && app->mixpanelClient() != nullptr) {
        if (!cache.isEmpty()) {
            Log::debug("[RemoteConfig] Banners missing, using local cache");
        }
        app->mixpanelClient()->track("remote_banners_fetch_failed", {{"has_cache", cache.isEmpty() ? "false" : "true"}});
        banners_fallback_reported_ = true;
    }
    return cache.isEmpty() ? QStringLiteral("[]") : cache;
}

QObject* AppController::lastSessionData() const {
    auto* app = CorvaneApp::instance();
    return app != nullptr ? app->lastSessionData() : nullptr;
}

void AppController::on_apps_loaded() {
    auto* app = CorvaneApp::instance();
    auto* servers = app != nullptr ? app->communityServersModel() : nullptr;
    const int count = servers != nullptr ? servers->serverCount() : 0;
    if (count != num_community_servers_) {
        num_community_servers_ = count;
        emit numCommunityServersChanged(count);
    }
}

// ---- Proxy ----

void AppController::set_proxy_running(bool running) {
    if (proxy_running_ == running) {
        return;
    }
    proxy_running_ = running;
    emit proxyRunningChanged(running);
}

void AppController::hide_blur_later() {
    QTimer::singleShot(blur_delay_, this, [] { emit BlurInterface::instance()->hideBlur(); });
}

bool AppController::startProxy() {
    auto* app = CorvaneApp::instance();
    if (app != nullptr && app->startProxy()) {
        return true;
    }
    set_proxy_running(false);
    emit BlurInterface::instance()->hideBlur();
    return false;
}

void AppController::stopProxy() {
    if (auto* app = CorvaneApp::instance()) {
        app->stopProxy(true);
    }
}

// ---- Commands ----

QPointF AppController::getAbsCursorPos() const {
    return QPointF(QCursor::pos());
}

void AppController::resizeWindow(int xOff, int yOff, bool xMove, bool yMove) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr || app->mainWindow == 0) {
        return;
    }
    QWindow* window = nullptr;
    for (QWindow* candidate : QGuiApplication::allWindows()) {
        if (candidate->winId() == app->mainWindow) {
            window = candidate;
            break;
        }
    }
    if (window == nullptr) {
        return;
    }
    const QRect frame = window->geometry();
    const int x = xMove ? frame.x() + xOff : frame.x();
    const int y = yMove ? frame.y() + yOff : frame.y();
    window->setGeometry(x, y, frame.width() - xOff, frame.height() - yOff);
}

void AppController::setOverrideCursor(Qt::CursorShape cursor) {
    QGuiApplication::setOverrideCursor(QCursor(cursor));
}

void AppController::restoreOverrideCursor() {
    QGuiApplication::restoreOverrideCursor();
}

void AppController::openUrl(const QString& url) {
    // Only web addresses: a text from the service must never start a local program.
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    const bool web = parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                     !parsed.host().isEmpty();
    if (web && QDesktopServices::openUrl(parsed)) {
        return;
    }
    if (auto* app = CorvaneApp::instance()) {
        app->showError(QStringLiteral("Failed"), QStringLiteral("Could not open URL %1 in your browser.").arg(url));
    }
}

int AppController::getStartCount() {
    if (CorvaneApp::instance() == nullptr || app_storage() == nullptr) {
        return -1;
    }
    const int count = read_setting(&DiskStorage::start_count).toInt();
    if (count == INT_MAX) {
        return count;
    }
    write_setting(&DiskStorage::start_count, count + 1);
    return count + 1;
}

void AppController::track(const QString& event, const QVariant& properties) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr || app->mixpanelClient() == nullptr) {
        return;
    }
    app->mixpanelClient()->track(event.toStdString(), event_props(properties));
}

void AppController::trackApp(const QString& event, int app_id, const QVariant& properties) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr || app->appsRegistry() == nullptr || app->mixpanelClient() == nullptr) {
        return;
    }
    const App* found = app->appsRegistry()->find_app(app_id);
    if (found == nullptr) {
        return;
    }
    EventProps props = event_props(properties);
    add_app_event_props(props, found);
    app->mixpanelClient()->track(event.toStdString(), props);
}

bool AppController::hasFsAvailable(int app_id) const {
    auto* app = CorvaneApp::instance();
    if (app == nullptr || app->appsRegistry() == nullptr) {
        return false;
    }
    const App* found = app->appsRegistry()->find_app(app_id);
    return found != nullptr && found->has_servers();
}

void AppController::migrateAppsFromAsiaToOceania() {
    auto* app = CorvaneApp::instance();
    if (app != nullptr && app->appsRegistry() != nullptr) {
        app->appsRegistry()->migrate_asia_to_oceania();
    }
}

QString AppController::getDivertDriver() {
    auto* app = CorvaneApp::instance();
    const auto driver = app != nullptr ? app->divertDriver() : std::nullopt;
    return driver ? divert_driver_to_string(*driver) : QString();
}

bool AppController::isWinpktfAvailable() const {
    auto* app = CorvaneApp::instance();
    return app != nullptr && app->services().divertDrivers().is_available(DivertDriver::winpkf);
}

bool AppController::isNfsdkAvailable() const {
    auto* app = CorvaneApp::instance();
    return app != nullptr && app->services().divertDrivers().is_available(DivertDriver::nfsdk);
}

QString AppController::getEventService() const {
    EventService* events = CorvaneApp::eventService();
    return events != nullptr ? events->host() : QString();
}

QString AppController::getPortalApiUrl() const {
    auto* app = CorvaneApp::instance();
    return app != nullptr ? app->portalApiUrl() : QString();
}

bool AppController::debugBanners() const {
    auto* app = CorvaneApp::instance();
    return app != nullptr && app->debugBannersEnabled();
}

}  // namespace corvane
