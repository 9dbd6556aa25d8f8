#pragma once
// The program's factory of the application object's neighbours: the one
// place that knows which subsystems this build has. What a subsystem has
// not built yet comes from NotBuiltServices (a do-nothing object that says
// so once in the log); a subsystem that lands overrides its create... here
// and makes the real object.

#include "client/app/not_built_services.h"

namespace corvane {

class ProgramServices final : public NotBuiltServices {
public:
    // Proxy control (client/proxy).
    DivertDriverProbe& divertDrivers() override;
    ZombieCloserService* createZombieCloser(QObject* parent) override;
    // Packet diversion (client/divert).
    std::shared_ptr<TrafficShaperService> createTrafficShaper(QObject* parent) override;
    std::shared_ptr<DomainNameServerService> createDomainNameServer() override;
    void flushDnsCache() override;
    std::shared_ptr<CdnRedirector> createGameRedirector(const std::string& appName, const std::string& source,
                                                        const std::string& destination) override;
};

}  // namespace corvane
