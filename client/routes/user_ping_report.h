#pragma once
// The pings of one route-pinging run, sent as one JSON event when the run is
// over. Samples arrive on the core I/O thread while the run goes on; the
// document is built on a pool thread from a copy; the post happens on the
// GUI thread. Finalized at most once; samples after that are dropped.
//
// Threads: a GUI-thread object; add_sample and has_samples from any thread.

#include <QByteArray>
#include <QFuture>
#include <QJsonObject>
#include <QObject>

#include <boost/container/small_vector.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace corvane {

class EventService;

class UserPingReport : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kPath = "/event.v1.EventService/UserPingsReport";

    struct SampleKey {
        std::int32_t bridge_id = 0;
        std::int32_t protocol = 0;  // 1 ICMP, 2 TCP, 4 UDP
        friend bool operator==(const SampleKey&, const SampleKey&) = default;
    };
    struct SampleKeyHash {
        std::size_t operator()(const SampleKey& key) const noexcept {
            return std::hash<std::uint64_t>{}((std::uint64_t(std::uint32_t(key.bridge_id)) << 32) |
                                              std::uint32_t(key.protocol));
        }
    };
    struct Sample {
        std::uint8_t ip_version = 0;
        std::int32_t ping = 0;
    };
    using Samples = std::unordered_map<SampleKey, boost::container::small_vector<Sample, 5>, SampleKeyHash>;

    explicit UserPingReport(QObject* parent);
    ~UserPingReport() override;

    void add_sample(std::int32_t bridge_id, std::int32_t protocol, std::uint8_t ip_version, std::int32_t ping);
    bool has_samples();
    // GUI thread; event_service must not be null.
    void finalize_and_send(EventService* event_service);

    // The document of a body and its samples, as the pool thread builds it.
    static QByteArray serialize(QJsonObject body, const Samples& samples);

    // Written by the owner on the GUI thread while finalization_started is false.
    std::optional<std::chrono::steady_clock::time_point> start_time;
    QJsonObject body;
    std::atomic<bool> finalization_started{false};

signals:
    void json_serialized(QByteArray data);
    void finished();

private slots:
    void on_json_serialized(QByteArray data);

private:
    std::mutex samples_mutex;
    Samples samples;
    QFuture<void> serialization;
};

}  // namespace corvane
