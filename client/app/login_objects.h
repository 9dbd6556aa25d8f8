#pragma once
// The objects of one login: made from the sign-in on (the network map's
// start and the proxy's start add theirs), released together at sign-out.
// The application object holds one while a login lasts; each member the
// login has reached is never null.
//
// Threads: GUI thread.

#include <QObject>
#include <QPointer>

#include <memory>

#include "client/app/app_services.h"

namespace corvane {

class EventService;

struct LoginObjects {
    // Made by the sign-in.
    std::shared_ptr<DomainNameServerService> domainNameServer;
    PingMonitorService* pingMonitor = nullptr;  // only with "enable-ping-monitoring"
    TunnelKickService* tunnelKick = nullptr;
    QObject* alertsReceiver = nullptr;
    AnalyticsService* analytics = nullptr;
    EventService* eventService = nullptr;
    UserMessagesService* userMessages = nullptr;
    // Made by the network map's start.
    IconCacheService* iconCache = nullptr;
    RemoteConfigService* remoteConfig = nullptr;
    // Made by the proxy's start, a child of the proxy.
    QPointer<ZombieCloserService> zombieCloser;
};

}  // namespace corvane
