#include "client/program/program_services.h"

#include "client/app/corvane_app.h"
#include "client/divert/domain_name_server.h"
#include "client/divert/game_redirector.h"
#include "client/divert/traffic_shaper.h"
#include "client/app/client_base.h"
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

// Owned by the shared pointers alone (the application object's and the
// diversion's), so it takes no Qt parent.
std::shared_ptr<TrafficShaperService> ProgramServices::createTrafficShaper(QObject*) {
    auto* app = CorvaneApp::instance();
    auto client_base = app->clientBase();
    return std::make_shared<TrafficShaper>(client_base->io_context(), *app->storage(),
                                           [app] { return app->divertDriver(); }, client_base);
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
