#pragma once
// The program's factory of the application object's neighbours: the one
// place that knows which subsystems this build has. What a subsystem has
// not built yet comes from NotBuiltServices (a do-nothing object that says
// so once in the log); a subsystem that lands overrides its create... here
// and makes the real object.

#include "client/app/not_built_services.h"
#include "client/services/alerts_receiver.h"
#include "client/services/app_updater.h"
#include "client/services/connection_report.h"
#include "client/services/icon_cache.h"
#include "client/services/mixpanel_client.h"
#include "client/services/remote_config.h"
#include "client/services/user_messages_receiver.h"
#include "client/services/ws_network_access_manager.h"

namespace corvane {

class ProgramServices final : public NotBuiltServices {
public:
    // Proxy control (client/proxy).
    DivertDriverProbe& divertDrivers() override;
    // The proxy with the packet-filter diversion of client/divert.
    std::shared_ptr<ProxyService> createProxy(QObject* parent) override;
    ZombieCloserService* createZombieCloser(QObject* parent) override;

    // The models (client/models).
    AppsModelService* createAppsModel(QObject* parent) override;
    RecentAppsService* createRecentApps(QObject* parent) override;
    LastSessionService* createLastSessionData(QObject* parent) override;
    CommunityServersModelService* createCommunityServersModel(QObject* parent) override;
    QuestionDialog* question(const QString& title, const QString& text, const QString& detail) override;

    // Route monitoring.
    std::pair<int, int> userPingProtocols(DiskStorage* storage) override;
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override;
    RttSamplesService* createRttSamples(QObject* parent, int warmupSeconds, bool aggregate) override;
    PingMonitorService* createPingMonitor(QObject* parent) override;
    // The process's NetworkMapController once start-up has made it.
    NetworkMapControllerService* networkMapController() override;

    // Service content (client/services).
    AppUpdaterService* createAppUpdater(QObject* parent) override { return new AppUpdater(parent); }
    AnalyticsService* createAnalytics(QObject* parent) override { return new MixpanelClient(parent); }
    WebServiceGetter* createWebServiceGetter(const QString& name, QObject* parent) override {
        return new WsWebServiceGetter(name, parent);
    }
    RemoteConfigService* createRemoteConfig(QObject* parent) override { return new RemoteConfig(parent); }
    QObject* createAlertsReceiver(QObject* parent) override { return new AlertsReceiver(parent); }
    AlertCallback alertCallback() override { return &AlertsReceiver::on_alert_received; }
    UserMessagesService* createUserMessages(QObject* parent) override { return new UserMessagesReceiver(parent); }
    IconCacheService* createIconCache(QObject* parent) override { return new IconCache(parent); }
    ConnectionReportService* createConnectionReport(EventService* events, int endFlag, QObject* parent) override {
        return new ConnectionReport(events, endFlag, parent);
    }

    // System tuning and the overlay (client/tuning).
    GameOverlayService* createGameOverlay(QObject* parent) override;
    std::shared_ptr<FastKeysService> createFastKeys() override;
    WindowsSettingsProbe& windowsSettings() override;

    // The network toolbox.
    NetworkInterfacesService* createNetworkInterfacesModel(QObject* parent) override;
    QObject* createGamePageNetworkInterfacesModel(NetworkInterfacesService* source, QObject* parent) override;
    TunnelKickService* createTunnelKick(QObject* parent) override;
    // Packet diversion (client/divert).
    std::shared_ptr<TrafficShaperService> createTrafficShaper(QObject* parent) override;
    std::shared_ptr<DomainNameServerService> createDomainNameServer() override;
    void flushDnsCache() override;
    std::shared_ptr<CdnRedirector> createGameRedirector(const std::string& appName, const std::string& source,
                                                        const std::string& destination) override;
};

}  // namespace corvane
