#include "client/routes/user_ping_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <boost/format.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <utility>

#include "client/app/corvane_app.h"
#include "client/app/event_service.h"
#include "client/log/log.h"

namespace corvane {

namespace {

int protocol_code(std::int32_t protocol) {
    switch (protocol) {
        case 1: return 1;
        case 2: return 2;
        case 4: return 3;
        default: return 0;
    }
}

}  // namespace

UserPingReport::UserPingReport(QObject* parent) : QObject(parent) {}

UserPingReport::~UserPingReport() {
    if (serialization.isValid() && !serialization.isFinished()) {
        Log::error("[UserPingReport] Serialization is still in progress, wait for finished...");
        serialization.waitForFinished();
    }
}

void UserPingReport::add_sample(std::int32_t bridge_id, std::int32_t protocol, std::uint8_t ip_version,
                                std::int32_t ping) {
    std::lock_guard lock(samples_mutex);
    if (finalization_started) {
        return;
    }
    samples[SampleKey{bridge_id, protocol}].push_back(Sample{ip_version, ping});
}

bool UserPingReport::has_samples() {
    std::lock_guard lock(samples_mutex);
    return !finalization_started && !samples.empty();
}

void UserPingReport::finalize_and_send(EventService* event_service) {
    if (finalization_started.exchange(true)) {
        Log::error("[UserPingReport] Finalization has been already initiated");
        return;
    }
    body.insert(QStringLiteral("session"), event_service->session());
    boost::uuids::random_generator generate;
    body.insert(QStringLiteral("networkmap_id"), QString::fromStdString(boost::uuids::to_string(generate())));
    if (start_time) {
        const auto elapsed = std::chrono::steady_clock::now() - *start_time;
        body.insert(QStringLiteral("elapsed_seconds"),
                    static_cast<qint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() /
                                        1'000'000'000));
    }
    connect(this, &UserPingReport::json_serialized, this, &UserPingReport::on_json_serialized, Qt::QueuedConnection);
    Samples copy;
    {
        std::lock_guard lock(samples_mutex);
        copy = samples;
    }
    serialization = QtConcurrent::run(QThreadPool::globalInstance(),
                                      [this, object = std::exchange(body, QJsonObject()), copy = std::move(copy)] {
                                          // The destructor waits for this task, so `this` outlives it.
                                          emit json_serialized(serialize(object, copy));
                                      });
}

QByteArray UserPingReport::serialize(QJsonObject object, const Samples& samples) {
    const auto began = std::chrono::steady_clock::now();
    QJsonArray items;
    std::int32_t seen = 0;
    for (const auto& [key, list] : samples) {
        QJsonArray pings;
        for (const auto& sample : list) {
            pings.append(QJsonObject{{"ip_version", sample.ip_version}, {"ping", sample.ping}});
        }
        items.append(QJsonObject{{"bridge_id", key.bridge_id}, {"protocol", protocol_code(key.protocol)},
                                 {"pings2", pings}});
        seen |= key.protocol;
    }
    object.insert(QStringLiteral("items"), items);
    QJsonArray protocols;
    if (seen & 1) protocols.append(1);
    if (seen & 2) protocols.append(2);
    if (seen & 4) protocols.append(3);
    object.insert(QStringLiteral("protocols"), protocols);
    QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (Log::enabled()) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
        Log::debug(boost::format("[UserPingReport] Time to finalize: %1% ms. (thread pool)") % ms);
    }
    return data;
}

void UserPingReport::on_json_serialized(QByteArray data) {
    if (auto* events = CorvaneApp::eventService()) {
        events->post(QString::fromLatin1(kPath), data);
    }
    emit finished();
}

}  // namespace corvane
