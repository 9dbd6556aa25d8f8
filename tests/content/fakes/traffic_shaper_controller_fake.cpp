/*
 * Builds a working shaper and its database in a temporary folder and hands both to the real
 * controller base class. Refused writes are made with SQLite triggers in that database, so the
 * failure comes up through the normal storage path. A set-up or SQL error ends the run through
 * qFatal().
 */
#include "traffic_shaper_controller_fake.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <mutex>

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

    // Members are destroyed in reverse order, so the shaper goes before the io context and storage
    // it was built with, and the folder goes last.
    QTemporaryDir dir;
    DiskStorage storage;
    boost::asio::io_context io;
    std::shared_ptr<TrafficShaper> shaper;
};

TrafficShaperControllerFake::TrafficShaperControllerFake() : TrafficShaperControllerFake(std::make_shared<Rig>()) {}

// The base is constructed before rig_, so the Rig must already exist when this constructor is
// entered. The lambda takes its own share, and rig is moved only afterwards.
TrafficShaperControllerFake::TrafficShaperControllerFake(std::shared_ptr<Rig> rig)
    : TrafficShaperController([rig] { return rig->shaper; }, &rig->storage), rig_(std::move(rig)) {}

TrafficShaperControllerFake::~TrafficShaperControllerFake() = default;

namespace {

void run(DiskStorage& storage, const QString& sql) {
    // Held until the query is destroyed, as locals go in reverse order.
    std::lock_guard lock(storage.database_mutex());
    QSqlQuery query(storage.connection());
    if (!query.exec(sql)) {
        qFatal("traffic shaper store: %s", qPrintable(query.lastError().text()));
    }
}

}  // namespace

DiskStorage& TrafficShaperControllerFake::storage() {
    return rig_->storage;
}

void TrafficShaperControllerFake::refuseWrites() {
    // Deletes still pass. IF NOT EXISTS allows repeated calls.
    for (const char* event : {"INSERT", "UPDATE"}) {
        run(rig_->storage, QStringLiteral("CREATE TRIGGER IF NOT EXISTS refuse_%1 BEFORE %1 ON traffic_shaper__integer "
                                          "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                               .arg(QLatin1String(event)));
    }
}

void TrafficShaperControllerFake::resetAll() {
    // The triggers go first, or the setters below would have their writes refused.
    run(rig_->storage, QStringLiteral("DROP TRIGGER IF EXISTS refuse_INSERT"));
    run(rig_->storage, QStringLiteral("DROP TRIGGER IF EXISTS refuse_UPDATE"));
    setEnabled(false);
    setThrottleOnSlow(false);
    setDownloadSpeed(0);
    setUploadSpeed(0);
    clearExceptions();
}

}  // namespace corvane::harness
