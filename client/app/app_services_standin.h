#pragma once
// The program's AppServices while the subsystems that build the models, the
// per-login services, packet redirection and the system checks are not in
// the build: it makes none of their objects (every create answers null, so
// the application object goes on without them), finds no packet-diversion
// driver, reports the Windows settings as off, and leaves the ping protocols
// on automatic. Each subsystem that lands replaces its part of it.

#include "client/app/app_services.h"

namespace corvane {

class AppServicesStandin final : public AppServices {
public:
    AppsModelService* createAppsModel(QObject*) override { return nullptr; }
    GameOverlayService* createGameOverlay(QObject*) override { return nullptr; }
    RecentAppsService* createRecentApps(QObject*) override { return nullptr; }
    LastSessionService* createLastSessionData(QObject*) override { return nullptr; }
    CommunityServersModelService* createCommunityServersModel(QObject*) override { return nullptr; }
    NetworkInterfacesService* createNetworkInterfacesModel(QObject*) override { return nullptr; }
    QObject* createGamePageNetworkInterfacesModel(NetworkInterfacesService*, QObject*) override { return nullptr; }
    AppUpdaterService* createAppUpdater(QObject*) override { return nullptr; }
    DivertDriverProbe& divertDrivers() override;
    WindowsSettingsProbe& windowsSettings() override;
    std::pair<int, int> userPingProtocols(DiskStorage*) override { return {0, 0}; }

    std::shared_ptr<FastKeysService> createFastKeys() override { return nullptr; }
    std::shared_ptr<TrafficShaperService> createTrafficShaper(QObject*) override { return nullptr; }

    std::shared_ptr<DomainNameServerService> createDomainNameServer() override { return nullptr; }
    void flushDnsCache() override {}
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override { return nullptr; }
    std::shared_ptr<CdnRedirector> createGameRedirector(const std::string&, const std::string&,
                                                        const std::string&) override {
        return nullptr;
    }
    PingMonitorService* createPingMonitor(QObject*) override { return nullptr; }
    TunnelKickService* createTunnelKick(QObject*) override { return nullptr; }
    QObject* createAlertsReceiver(QObject*) override { return nullptr; }
    AlertCallback alertCallback() override { return nullptr; }
    AnalyticsService* createAnalytics(QObject*) override { return nullptr; }
    UserMessagesService* createUserMessages(QObject*) override { return nullptr; }
    WebServiceGetter* createWebServiceGetter(const QString&, QObject*) override { return nullptr; }
    IconCacheService* createIconCache(QObject*) override { return nullptr; }
    RemoteConfigService* createRemoteConfig(QObject*) override { return nullptr; }
    NetworkMapControllerService* networkMapController() override { return nullptr; }
    QuestionDialog* question(const QString&, const QString&, const QString&) override { return nullptr; }

    std::shared_ptr<ProxyService> createProxy(QObject*) override { return nullptr; }
    ZombieCloserService* createZombieCloser(QObject*) override { return nullptr; }
    ConnectionReportService* createConnectionReport(EventService*, int, QObject*) override { return nullptr; }
    RttSamplesService* createRttSamples(QObject*, int, bool) override { return nullptr; }
};

}  // namespace corvane
