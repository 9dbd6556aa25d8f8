#pragma once
// Doubles of the diagnostics' neighbours: a host lookup whose answers the
// test gives, probers whose outcomes the test scripts, and an echo prober
// that answers as routers and the target would.

#include <QHostAddress>
#include <QHostInfo>
#include <QObject>
#include <QSet>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <memory>
#include <vector>

#include "client/core/pinger.h"
#include "client/diagnostics/echo_prober.h"
#include "client/diagnostics/host_lookup.h"
#include "client/network/icmp_reply.h"

namespace corvane::diagnostics_test {

// Lookups answered from a table (by name), on the next turn of the event
// loop; a name marked pending is answered only when the test says so, and
// an unknown name fails with HostNotFound.
class ScriptedLookup final : public HostLookup {
public:
    struct Call {
        int id;
        QString name;
        QPointer<QObject> context;
        std::function<void(const QHostInfo&)> callback;
    };

    void answer(const QString& name, const QList<QHostAddress>& addresses, const QString& hostName = {}) {
        QHostInfo info;
        info.setHostName(hostName.isEmpty() ? name : hostName);
        info.setAddresses(addresses);
        table[name] = info;
    }
    void fail(const QString& name, const QString& error) {
        QHostInfo info;
        info.setHostName(name);
        info.setError(QHostInfo::HostNotFound);
        info.setErrorString(error);
        table[name] = info;
    }
    void hold(const QString& name) { held.insert(name); }

    int lookup(const QString& name, QObject* context, std::function<void(const QHostInfo&)> callback) override {
        const int id = nextId++;
        calls.push_back({id, name, context, std::move(callback)});
        if (!held.contains(name)) {
            QTimer::singleShot(0, context, [this, id] { deliver(id); });
        }
        return id;
    }
    void abort(int id) override { aborted.push_back(id); }

    // Answers a held lookup now (from the table).
    void release(const QString& name) {
        for (const auto& call : std::vector<Call>(calls)) {
            if (call.name == name) {
                deliver(call.id);
            }
        }
    }
    int count(const QString& name) const {
        int n = 0;
        for (const auto& call : calls) {
            n += call.name == name ? 1 : 0;
        }
        return n;
    }

    std::vector<Call> calls;
    std::vector<int> aborted;
    int nextId = 1;
    std::map<QString, QHostInfo> table;
    QSet<QString> held;

private:
    void deliver(int id) {
        for (const auto& call : calls) {
            if (call.id != id || call.context.isNull()) {
                continue;
            }
            if (std::find(aborted.begin(), aborted.end(), id) != aborted.end()) {
                return;
            }
            QHostInfo info;
            if (const auto it = table.find(call.name); it != table.end()) {
                info = it->second;
            } else {
                info.setHostName(call.name);
                info.setError(QHostInfo::HostNotFound);
                info.setErrorString(QStringLiteral("Host not found"));
            }
            info.setLookupId(id);
            call.callback(info);
            return;
        }
    }
};

// A prober that records its probes; the test decides their outcomes.
class ScriptedPinger final : public Pinger {
public:
    using Pinger::Pinger;

    struct Probe {
        QHostAddress address;
        std::chrono::milliseconds timeout;
        std::chrono::steady_clock::time_point at;
    };

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override {
        probes.push_back({address, timeout, std::chrono::steady_clock::now()});
        if (onPing) {
            onPing(static_cast<int>(probes.size()) - 1);
        }
    }
    void answer(int rtt) { emit success(rtt); }
    void lose() { emit failed(QAbstractSocket::SocketTimeoutError); }

    std::vector<Probe> probes;
    // Called for each probe with its index (to answer at once, or later).
    std::function<void(int)> onPing;
};

// An echo prober whose answers a function gives: for a request's TTL, none
// (no reply) or a reply from an address with a status and RTT.
class ScriptedEchoProber final : public EchoProber {
public:
    struct Answer {
        QHostAddress from;  // null: no replier named
        libcorvane::IcmpStatus status = libcorvane::IcmpStatus::kSuccess;
        std::uint32_t rtt = 1;
    };
    using Responder = std::function<std::optional<Answer>(int ttl)>;

    explicit ScriptedEchoProber(Responder responder) : responder_(std::move(responder)) {}

    void setTtl(std::uint8_t ttl) override { ttl_ = ttl; }
    void ping(const QHostAddress&, std::chrono::milliseconds) override {
        const std::uint8_t ttl = ttl_;
        ++sent[ttl];
        // Completes on the next turn of the event loop, as a real request would.
        QTimer::singleShot(0, this, [this, ttl] { complete(ttl, responder_(ttl)); });
    }
    // Completes a request of `ttl` with `answer` right now.
    void complete(std::uint8_t ttl, const std::optional<Answer>& answer) {
        IcmpReplyBuffer buffer;
        if (answer) {
            buffer.count = 1;
            buffer.reply.status = answer->status;
            buffer.reply.round_trip_ms = answer->rtt;
            if (answer->from.protocol() == QAbstractSocket::IPv4Protocol) {
                buffer.reply.address.family = 4;
                buffer.reply.address.ipv4 = answer->from.toIPv4Address();
            } else if (answer->from.protocol() == QAbstractSocket::IPv6Protocol) {
                buffer.reply.address.family = 6;
                const Q_IPV6ADDR bytes = answer->from.toIPv6Address();
                std::memcpy(buffer.reply.address.ipv6, bytes.c, 16);
            }
        }
        std::vector<std::uint8_t> bytes(kIcmpReplyBufferSize);
        std::memcpy(bytes.data(), &buffer, sizeof buffer);
        emit echoSendCompleted(ttl, bytes.data(), static_cast<uint>(bytes.size()));
    }
    void setResponder(Responder responder) { responder_ = std::move(responder); }

    std::map<int, int> sent;

private:
    Responder responder_;
    std::uint8_t ttl_ = 128;
};

}  // namespace corvane::diagnostics_test
