#pragma once
// AppController as the interface sees it. The language switch is real:
// writing `applicationLanguage` loads ":/translations/corvane_<code>.qm" and
// re-translates the engine, as the program does; everything else is
// recorded or driven by the test.

#include <QPoint>
#include <QPointer>
#include <QWindow>
#include <QStringList>
#include <QTranslator>
#include <QVariantMap>
#include <memory>

#include "call_recorder.h"
#include "last_session_fake.h"

class QQmlEngine;

namespace corvane {
class DiskStorage;
}

namespace corvane::harness {

class AppControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(QString applicationLanguage READ applicationLanguage WRITE setApplicationLanguage RESET
                   resetApplicationLanguage NOTIFY applicationLanguageChanged)
    Q_PROPERTY(int applicationWindowSize READ applicationWindowSize WRITE setApplicationWindowSize RESET
                   resetApplicationWindowSize NOTIFY applicationWindowSizeChanged)
    Q_PROPERTY(bool proxyRunning MEMBER proxyRunning_ NOTIFY proxyRunningChanged)
    Q_PROPERTY(bool dontShowCsat MEMBER dontShowCsat_ NOTIFY dontShowCsatChanged)
    Q_PROPERTY(bool hasEnabledApps MEMBER hasEnabledApps_ NOTIFY hasEnabledAppsChanged)
    Q_PROPERTY(int numCommunityServers MEMBER numCommunityServers_ NOTIFY numCommunityServersChanged)
    Q_PROPERTY(int generalOnboardingState MEMBER generalOnboardingState_ NOTIFY generalOnboardingStateChanged)
    Q_PROPERTY(QString generalOnboardingSurvey MEMBER generalOnboardingSurvey_ NOTIFY generalOnboardingSurveyChanged)
    Q_PROPERTY(bool generalOnboardingCreateAccountClicked MEMBER generalOnboardingCreateAccountClicked_ NOTIFY
                   generalOnboardingCreateAccountClickedChanged)
    // Test knobs.
    Q_PROPERTY(bool debugBannersOption MEMBER debugBanners_)
    // The home page's remote texts and the last session, written by the test.
    Q_PROPERTY(QString remoteBannersJson MEMBER remoteBannersJson_ NOTIFY homeTextsChanged)
    Q_PROPERTY(QString homepageNewsblogJson MEMBER homepageNewsblogJson_ NOTIFY homeTextsChanged)
    Q_PROPERTY(QString corvaneStatsJson MEMBER corvaneStatsJson_ NOTIFY corvaneStatsJsonChanged)
    Q_PROPERTY(QObject* lastSessionData READ lastSessionData CONSTANT)
    Q_PROPERTY(QString portalApiUrl MEMBER portalApiUrl_)
    // What getDivertDriver answers: "winpkf", "nfsdk" or "".
    Q_PROPERTY(QString divertDriver MEMBER divertDriver_)
    Q_PROPERTY(QPoint cursorPos MEMBER cursorPos_)
    // A window that resizeWindow also moves and resizes, as the program's
    // controller does with the main window's native window; none by default.
    Q_PROPERTY(QWindow* resizeTarget READ resizeTarget WRITE setResizeTarget)
    // Locales whose catalogue fails to load as if it were missing.
    Q_PROPERTY(QStringList unloadableLanguages MEMBER unloadableLanguages_)
    // Setting writes that were not stored, as the program counts them: those
    // of the stores handed to watchStore, and each language change while
    // languageWriteRefused is on.
    Q_PROPERTY(int settingWriteFailures READ settingWriteFailures NOTIFY settingWriteFailed)
    Q_PROPERTY(bool languageWriteRefused MEMBER languageWriteRefused_)
    // What startProxy answers; a true answer also turns proxyRunning on.
    Q_PROPERTY(bool startProxyAnswer MEMBER startProxyAnswer_)
    // What getEventService answers: the event service's host.
    Q_PROPERTY(QString eventServiceHost MEMBER eventServiceHost_)
    // The NetFilter probe, as the tests set it.
    Q_PROPERTY(bool nfsdkAvailable MEMBER nfsdkAvailable_)
    // Each write is recorded, also one that keeps the value.
    Q_PROPERTY(bool scannerModalShownFlag READ scannerModalShownFlag WRITE setScannerModalShownFlag NOTIFY
                   scannerModalShownFlagChanged)
    // The feature tour's flag: true (the tour was dismissed) unless a test
    // clears it; each write is recorded and announced, also one that keeps
    // the value.
    Q_PROPERTY(bool discordModalShown READ discordModalShown WRITE setDiscordModalShown NOTIFY
                   discordModalShownChanged)

public:
    explicit AppControllerFake(QQmlEngine* engine);

    QString applicationLanguage() const { return language_; }
    void setApplicationLanguage(const QString& code);
    void resetApplicationLanguage();
    int applicationWindowSize() const { return windowSize_; }
    void setApplicationWindowSize(int value);
    void resetApplicationWindowSize();

    int settingWriteFailures() const { return settingWriteFailures_; }
    void watchStore(DiskStorage* store);

    QWindow* resizeTarget() const { return resizeTarget_; }
    void setResizeTarget(QWindow* window) { resizeTarget_ = window; }

    // Only the code the interface reads changes: no catalogue is loaded and
    // nothing is re-translated. For layout checks that depend on the code
    // alone; Qt 6.4 keeps a binding of a destroyed pop-up alive when the
    // engine is re-translated to English after that pop-up was built under
    // another catalogue, and the next geometry change then crashes.
    Q_INVOKABLE void setLanguageCodeOnly(const QString& code) {
        language_ = code;
        emit applicationLanguageChanged(code);
    }
    Q_INVOKABLE bool debugBanners() const { return debugBanners_; }
    Q_INVOKABLE bool isNfsdkAvailable() const { return nfsdkAvailable_; }
    bool scannerModalShownFlag() const { return scannerModalShownFlag_; }
    void setScannerModalShownFlag(bool value) {
        record(QStringLiteral("setScannerModalShownFlag"), {value});
        scannerModalShownFlag_ = value;
        emit scannerModalShownFlagChanged(value);
    }
    bool discordModalShown() const { return discordModalShown_; }
    void setDiscordModalShown(bool value) {
        record(QStringLiteral("setDiscordModalShown"), {value});
        discordModalShown_ = value;
        emit discordModalShownChanged(value);
    }
    Q_INVOKABLE void openUrl(const QString& url) { record(QStringLiteral("openUrl"), {url}); }
    Q_INVOKABLE void track(const QString& event, const QVariantMap& properties) {
        record(QStringLiteral("track"), {event, properties});
    }
    // The event name alone: an empty map of properties.
    Q_INVOKABLE void track(const QString& event) { track(event, {}); }
    Q_INVOKABLE void trackApp(const QString& event, int appId, const QVariantMap& properties = {}) {
        record(QStringLiteral("trackApp"), {event, appId, properties});
    }
    Q_INVOKABLE QString getPortalApiUrl() const { return portalApiUrl_; }
    Q_INVOKABLE QString getDivertDriver() {
        record(QStringLiteral("getDivertDriver"));
        return divertDriver_;
    }
    Q_INVOKABLE bool startProxy();
    // Stops at once: proxyRunning turns off.
    Q_INVOKABLE void stopProxy();
    Q_INVOKABLE QString getEventService() const { return eventServiceHost_; }
    Q_INVOKABLE void migrateAppsFromAsiaToOceania() { record(QStringLiteral("migrateAppsFromAsiaToOceania")); }
    Q_INVOKABLE QPoint getAbsCursorPos() const { return cursorPos_; }
    Q_INVOKABLE void resizeWindow(int xOff, int yOff, bool xMove, bool yMove);
    Q_INVOKABLE void setOverrideCursor(int cursor) { record(QStringLiteral("setOverrideCursor"), {cursor}); }
    Q_INVOKABLE void restoreOverrideCursor() { record(QStringLiteral("restoreOverrideCursor")); }

    QObject* lastSessionData() { return &lastSession_; }

signals:
    void settingWriteFailed();
    void homeTextsChanged();
    void corvaneStatsJsonChanged();
    void applicationLanguageChanged(const QString& value);
    void applicationWindowSizeChanged(int value);
    void proxyRunningChanged();
    void dontShowCsatChanged();
    void hasEnabledAppsChanged();
    void numCommunityServersChanged();
    void generalOnboardingStateChanged();
    void generalOnboardingSurveyChanged();
    void generalOnboardingCreateAccountClickedChanged();
    void newLogLine(const QString& line);
    void scannerModalShownFlagChanged(bool value);
    void discordModalShownChanged(bool value);

private:
    void count_write_failure();

    QQmlEngine* engine_;
    int settingWriteFailures_ = 0;
    bool languageWriteRefused_ = false;
    std::unique_ptr<QTranslator> translator_;
    QString language_ = QStringLiteral("en_US");
    int windowSize_ = -1;
    bool proxyRunning_ = false;
    bool dontShowCsat_ = false;
    bool hasEnabledApps_ = false;
    int numCommunityServers_ = 0;
    bool startProxyAnswer_ = false;
    QString eventServiceHost_;
    int generalOnboardingState_ = 0;
    QString generalOnboardingSurvey_;
    bool generalOnboardingCreateAccountClicked_ = false;
    bool debugBanners_ = false;
    QString portalApiUrl_;
    QString divertDriver_ = QStringLiteral("nfsdk");
    QPoint cursorPos_;
    QPointer<QWindow> resizeTarget_;
    QStringList unloadableLanguages_;
    bool nfsdkAvailable_ = true;
    bool scannerModalShownFlag_ = false;
    bool discordModalShown_ = true;
    QString remoteBannersJson_ = QStringLiteral("[]");
    QString homepageNewsblogJson_;
    QString corvaneStatsJson_;
    LastSessionFake lastSession_;
};

}  // namespace corvane::harness
