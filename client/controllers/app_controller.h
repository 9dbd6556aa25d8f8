#pragma once
// The application-wide controller of the pages: the user's interface choices
// and first-run flags (read from and written to the settings store on every
// access), application state held by the application object, the interface
// translation, and small commands (cursor, window resize, URLs, analytics,
// packet-driver queries, proxy start and stop).
//
// Threads: GUI thread only.

#include <QObject>
#include <QPointF>
#include <QString>
#include <QTranslator>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QJSEngine;
class QQmlEngine;

namespace corvane {

class CorvaneApp;
class DiskStorage;

class AppController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool betaSurveyShown READ betaSurveyShown WRITE setBetaSurveyShown RESET resetBetaSurveyShown NOTIFY
                   betaSurveyShownChanged)
    Q_PROPERTY(QString applicationLanguage READ applicationLanguage WRITE setApplicationLanguage RESET
                   resetApplicationLanguage NOTIFY applicationLanguageChanged)
    Q_PROPERTY(int applicationWindowSize READ applicationWindowSize WRITE setApplicationWindowSize RESET
                   resetApplicationWindowSize NOTIFY applicationWindowSizeChanged)
    Q_PROPERTY(bool scannerModalShownFlag READ scannerModalShownFlag WRITE setScannerModalShownFlag RESET
                   resetScannerModalShownFlag NOTIFY scannerModalShownFlagChanged)
    Q_PROPERTY(int generalOnboardingState READ generalOnboardingState WRITE setGeneralOnboardingState RESET
                   resetGeneralOnboardingState NOTIFY generalOnboardingStateChanged)
    Q_PROPERTY(bool generalOnboardingCreateAccountClicked READ generalOnboardingCreateAccountClicked WRITE
                   setGeneralOnboardingCreateAccountClicked RESET resetGeneralOnboardingCreateAccountClicked NOTIFY
                       generalOnboardingCreateAccountClickedChanged)
    Q_PROPERTY(QString generalOnboardingSurvey READ generalOnboardingSurvey WRITE setGeneralOnboardingSurvey RESET
                   resetGeneralOnboardingSurvey NOTIFY generalOnboardingSurveyChanged)
    Q_PROPERTY(bool discordModalShown READ discordModalShown WRITE setDiscordModalShown RESET resetDiscordModalShown
                   NOTIFY discordModalShownChanged)
    Q_PROPERTY(int numCommunityServers READ numCommunityServers NOTIFY numCommunityServersChanged)
    Q_PROPERTY(bool dontShowCsat READ dontShowCsat WRITE setDontShowCsat RESET resetDontShowCsat NOTIFY
                   dontShowCsatChanged)
    Q_PROPERTY(QString homepageNewsblogJson READ homepageNewsblogJson CONSTANT)
    Q_PROPERTY(bool hasEnabledApps READ hasEnabledApps NOTIFY hasEnabledAppsChanged)
    Q_PROPERTY(QString corvaneStatsJson READ corvaneStatsJson NOTIFY corvaneStatsJsonChanged)
    Q_PROPERTY(QString remoteBannersJson READ remoteBannersJson CONSTANT)
    Q_PROPERTY(bool proxyRunning READ proxyRunning NOTIFY proxyRunningChanged)
    Q_PROPERTY(QObject* lastSessionData READ lastSessionData CONSTANT)
    // Setting writes that did not reach the file in this run; a page compares
    // it around its writes before claiming that a change was applied.
    Q_PROPERTY(int settingWriteFailures READ settingWriteFailures NOTIFY settingWriteFailed)

public:
    explicit AppController(QObject* parent = nullptr);
    ~AppController() override;
    // The instance QML gets once the class is a singleton of the module (QmlSingletons).
    static AppController* create(QQmlEngine*, QJSEngine*);

    bool betaSurveyShown() const;
    QString applicationLanguage() const;
    int settingWriteFailures() const;
    int applicationWindowSize() const;
    bool scannerModalShownFlag() const;
    int generalOnboardingState() const;
    bool generalOnboardingCreateAccountClicked() const;
    QString generalOnboardingSurvey() const;
    bool discordModalShown() const;
    int numCommunityServers() const { return num_community_servers_; }
    bool dontShowCsat() const;
    QString homepageNewsblogJson() const;
    bool hasEnabledApps() const;
    QString corvaneStatsJson() const;
    QString remoteBannersJson();
    bool proxyRunning() const { return proxy_running_; }
    QObject* lastSessionData() const;

    Q_INVOKABLE QPointF getAbsCursorPos() const;
    Q_INVOKABLE void resizeWindow(int xOff, int yOff, bool xMove, bool yMove);
    Q_INVOKABLE void setOverrideCursor(Qt::CursorShape cursor);
    Q_INVOKABLE void restoreOverrideCursor();
    Q_INVOKABLE void openUrl(const QString& url);
    Q_INVOKABLE int getStartCount();
    Q_INVOKABLE void track(const QString& event, const QVariant& properties = {});
    Q_INVOKABLE void trackApp(const QString& event, int app_id, const QVariant& properties = {});
    Q_INVOKABLE bool hasFsAvailable(int app_id) const;
    Q_INVOKABLE void migrateAppsFromAsiaToOceania();
    Q_INVOKABLE QString getDivertDriver();
    Q_INVOKABLE bool isWinpktfAvailable() const;
    Q_INVOKABLE bool isNfsdkAvailable() const;
    Q_INVOKABLE QString getEventService() const;
    Q_INVOKABLE QString getPortalApiUrl() const;
    Q_INVOKABLE bool debugBanners() const;
    Q_INVOKABLE bool startProxy();
    Q_INVOKABLE void stopProxy();

    // How long the overlay stays after a proxy start or stop; tests shorten it.
    void set_blur_delay(int milliseconds) { blur_delay_ = milliseconds; }

signals:
    void betaSurveyShownChanged(bool value);
    void applicationLanguageChanged(QString value);
    void applicationWindowSizeChanged(int value);
    void scannerModalShownFlagChanged(bool value);
    void generalOnboardingStateChanged(int value);
    void generalOnboardingCreateAccountClickedChanged(bool value);
    void generalOnboardingSurveyChanged(QString value);
    void discordModalShownChanged(bool value);
    void numCommunityServersChanged(int value);
    void dontShowCsatChanged(bool value);
    void proxyRunningChanged(bool value);
    void corvaneStatsJsonChanged(QString value);
    void hasEnabledAppsChanged(bool value);
    void newLogLine(QString line);
    // A setting was not kept: the window says so in one line.
    void settingWriteFailed();

public slots:
    void setBetaSurveyShown(bool val);
    void resetBetaSurveyShown();
    void setApplicationLanguage(const QString& val);
    void resetApplicationLanguage();
    void setApplicationWindowSize(int val);
    void resetApplicationWindowSize();
    void setScannerModalShownFlag(bool val);
    void resetScannerModalShownFlag();
    void setGeneralOnboardingState(int val);
    void resetGeneralOnboardingState();
    void setGeneralOnboardingCreateAccountClicked(bool val);
    void resetGeneralOnboardingCreateAccountClicked();
    void setGeneralOnboardingSurvey(const QString& val);
    void resetGeneralOnboardingSurvey();
    void setDiscordModalShown(bool val);
    void resetDiscordModalShown();
    void setDontShowCsat(bool val);
    void resetDontShowCsat();

private:
    void set_proxy_running(bool running);
    void hide_blur_later();
    void on_apps_loaded();
    template <typename T>
    void reset_to(const char* property, T current, T initial);

    int num_community_servers_ = 0;
    bool proxy_running_ = false;
    // The installed translation; each language change loads a new one.
    std::unique_ptr<QTranslator> translator_;
    bool banners_fallback_reported_ = false;
    int blur_delay_ = 500;
};

}  // namespace corvane
