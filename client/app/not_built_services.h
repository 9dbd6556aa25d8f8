#pragma once
// The do-nothing neighbours: one for every object AppServices makes, for the
// builds that lack the subsystem behind it. Each logs once per process that
// its feature is not built and otherwise behaves as a feature that finds
// nothing to do: no drivers, no update, no remote configuration, no
// discovery, no events to send, a proxy that reports it cannot start.
// NotBuiltServices makes only these; the program's factory derives from it
// and replaces them one by one as the subsystems land.

#include "client/app/app_services.h"

namespace corvane {

class NotBuiltServices : public AppServices {
public:
    AppsModelService* createAppsModel(QObject* parent) override;
    GameOverlayService* createGameOverlay(QObject* parent) override;
    RecentAppsService* createRecentApps(QObject* parent) override;
    LastSessionService* createLastSessionData(QObject* parent) override;
    CommunityServersModelService* createCommunityServersModel(QObject* parent) override;
    NetworkInterfacesService* createNetworkInterfacesModel(QObject* parent) override;
    QObject* createGamePageNetworkInterfacesModel(NetworkInterfacesService* source, QObject* parent) override;
    AppUpdaterService* createAppUpdater(QObject* parent) override;
    DivertDriverProbe& divertDrivers() override;
    WindowsSettingsProbe& windowsSettings() override;
    // Automatic for both.
    std::pair<int, int> userPingProtocols(DiskStorage*) override { return {0, 0}; }

    std::shared_ptr<FastKeysService> createFastKeys() override;
    std::shared_ptr<TrafficShaperService> createTrafficShaper(QObject* parent) override;

    std::shared_ptr<DomainNameServerService> createDomainNameServer() override;
    void flushDnsCache() override;
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override;
    std::shared_ptr<CdnRedirector> createGameRedirector(const std::string& appName, const std::string& source,
                                                        const std::string& destination) override;
    PingMonitorService* createPingMonitor(QObject* parent) override;
    TunnelKickService* createTunnelKick(QObject* parent) override;
    QObject* createAlertsReceiver(QObject* parent) override;
    AlertCallback alertCallback() override;
    AnalyticsService* createAnalytics(QObject* parent) override;
    UserMessagesService* createUserMessages(QObject* parent) override;
    WebServiceGetter* createWebServiceGetter(const QString& name, QObject* parent) override;
    IconCacheService* createIconCache(QObject* parent) override;
    RemoteConfigService* createRemoteConfig(QObject* parent) override;
    NetworkMapControllerService* networkMapController() override;
    QuestionDialog* question(const QString& title, const QString& text, const QString& detail) override;

    std::shared_ptr<ProxyService> createProxy(QObject* parent) override;
    ZombieCloserService* createZombieCloser(QObject* parent) override;
    ConnectionReportService* createConnectionReport(EventService* events, int endFlag, QObject* parent) override;
    RttSamplesService* createRttSamples(QObject* parent, int warmupSeconds, bool aggregate) override;
};

}  // namespace corvane
