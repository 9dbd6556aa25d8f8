#include "traffic_shaper_controller_fake.h"

#include <QDir>
#include <QTemporaryDir>

#include <boost/asio/io_context.hpp>

#include "client/core/disk_storage.h"
#include "client/divert/traffic_shaper.h"

namespace corvane::harness {

struct TrafficShaperControllerFake::Rig {
    Rig() {
        QString error;
        if (!storage.open(QDir(dir.path()), error)) {
            qFatal("traffic shaper store: %s", qPrintable(error));
        }
        shaper = std::make_shared<TrafficShaper>(io, storage, [] { return DivertDriver::nfsdk; });
    }

    QTemporaryDir dir;
    DiskStorage storage;
    boost::asio::io_context io;
    std::shared_ptr<TrafficShaper> shaper;
};

TrafficShaperControllerFake::TrafficShaperControllerFake() : TrafficShaperControllerFake(std::make_shared<Rig>()) {}

TrafficShaperControllerFake::TrafficShaperControllerFake(std::shared_ptr<Rig> rig)
    : TrafficShaperController([rig] { return rig->shaper; }, &rig->storage), rig_(std::move(rig)) {}

TrafficShaperControllerFake::~TrafficShaperControllerFake() = default;

void TrafficShaperControllerFake::resetAll() {
    setEnabled(false);
    setThrottleOnSlow(false);
    setDownloadSpeed(0);
    setUploadSpeed(0);
    clearExceptions();
}

}  // namespace corvane::harness
