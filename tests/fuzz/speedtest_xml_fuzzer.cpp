// Fuzz target of the speed test's XML from the network: the service's
// configuration and its server lists. The input is the configuration, then
// (after the first zero byte, if any) a server list; without a zero byte one
// document serves as both. What the readers take must hold up in what the
// run does with it next: the distances are real numbers within half the
// Earth's circumference, the servers sort into an order that is one, each
// host splits into a name and a port, and each server describes itself.

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "client/diagnostics/speedtest.h"

namespace {

using corvane::Speedtest;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Half the equator, the farthest two points can be (the reader's radius).
constexpr double kFarthestKm = std::numbers::pi * 6378.137 + 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype zero = input.indexOf('\0');
    const QByteArray configuration = zero < 0 ? input : input.left(zero);
    const QByteArray list = zero < 0 ? input : input.mid(zero + 1);

    Speedtest::Config config;
    if (const auto read = Speedtest::parseConfig(configuration, QStringLiteral("server-settings"))) {
        require(!read->ip.isEmpty() && !read->isp.isEmpty());
        require(read->uploadThreads >= 1);
        config = *read;
    }
    QList<Speedtest::Server> servers = Speedtest::parseServers(list, config);
    for (qsizetype i = 0; i < servers.size(); ++i) {
        const Speedtest::Server& server = servers[i];
        require(!server.id.isEmpty() && !server.name.isEmpty() && !server.url.isEmpty());
        require(!config.ignoreIds.contains(server.id));
        require(std::isfinite(server.distance) && server.distance >= 0 && server.distance <= kFarthestKm);
        const auto [host, port] = Speedtest::splitHostPort(server.host);
        require(port >= 0 && port <= 65535);
        (void)server.describe();
        // Latencies as the probe rounds would leave them: some measured (a
        // 0 ms answer among them), some not answered at all.
        const bool answered = i % 3 != 0;
        servers[i].answers = answered ? 1 : 0;
        servers[i].latency = answered ? static_cast<int>((i * 37) % 200) : 0;
    }
    Speedtest::sortByLatency(servers);
    for (qsizetype i = 1; i < servers.size(); ++i) {
        const Speedtest::Server& a = servers[i - 1];
        const Speedtest::Server& b = servers[i];
        // Answered before unanswered; lower latency first; then nearer first.
        require(a.answers > 0 || b.answers == 0);
        if (a.answers > 0 && b.answers > 0) {
            require(a.latency < b.latency || (a.latency == b.latency && a.distance <= b.distance));
        }
        if (a.answers == 0 && b.answers == 0) {
            require(a.distance <= b.distance);
        }
    }
    return 0;
}
