#include "client/program/program_services.h"

#include "client/app/corvane_app.h"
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

}  // namespace corvane
