#include "client/program/program_services.h"

#include "client/app/corvane_app.h"
#include "client/divert/domain_name_server.h"
#include "client/divert/game_redirector.h"
#include "client/proxy/divert_driver_probes.h"
#include "client/proxy/zombie_conn_closer.h"

namespace corvane {

DivertDriverProbe& ProgramServices::divertDrivers() {
    static DivertDriverProbes probes;
    return probes;
}

ZombieCloserService* ProgramServices::createZombieCloser(QObject* parent) {
    return new ZombieConnCloser(CorvaneApp::instance()->clientBase(), parent);
}

std::shared_ptr<DomainNameServerService> ProgramServices::createDomainNameServer() {
    return std::make_shared<DomainNameServer>();
}

void ProgramServices::flushDnsCache() {
    flush_windows_dns_cache();
}

std::shared_ptr<CdnRedirector> ProgramServices::createGameRedirector(const std::string& appName,
                                                                     const std::string& source,
                                                                     const std::string& destination) {
    return std::make_shared<GameRedirector>(appName, source, destination);
}

}  // namespace corvane
