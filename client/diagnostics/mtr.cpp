/*
 * Traces the route to a host by sending echo requests with a cycling hop limit and noting who
 * answers at each. Once the target address is known, a timer-driven cycle sends the probes, and
 * each completed echo is filed under a hop, which may also start a reverse lookup that later fills
 * in the hop's name. Both paths write to the hop list in the result record, which is indexed by
 * TTL until result() trims it and shifts it to start at TTL 1. The record must exist before the
 * first probe, and answers arriving after the stop are dropped.
 */
#include "client/diagnostics/mtr.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QJsonArray>

#include <algorithm>
#include <chrono>

#include "client/diagnostics/echo_prober.h"
#include "client/log/log.h"
#include "client/network/icmp_reply.h"

namespace corvane {

namespace {

constexpr std::chrono::milliseconds kProbeTimeout{1000};
constexpr int kProbeIntervalMs = 50;

enum class AnswerClass { reached, timeExceeded, unreachable, otherFailure };

// The echo API's status numbers.
AnswerClass classify(std::uint32_t status) {
    switch (status) {
    case 0:
        return AnswerClass::reached;
    case 11013:  // TTL expired in transit
    case 11014:  // TTL expired during reassembly
        return AnswerClass::timeExceeded;
    case 11002:  // destination net unreachable
    case 11003:  // destination host unreachable
    case 11004:  // destination protocol unreachable
    case 11005:  // destination port unreachable
    case 11012:  // bad route
    case 11018:  // bad destination
    case 11040:  // destination unreachable
        return AnswerClass::unreachable;
    default:
        // Treated as a lost probe: it marks the hop's last probe as failed but, unlike the
        // unreachable group, sets no error of its own.
        return AnswerClass::otherFailure;
    }
}

}  // namespace

QJsonObject Mtr::Result::toJson() const {
    QJsonArray list;
    for (const Hop& hop : hops) {
        // QJsonValue has no constructor for unsigned integers, so the counters are widened to
        // qint64. A hop that never answered gets an empty address text.
        list.append(QJsonObject{
            {QStringLiteral("ip"), hop.address.isNull() ? QString() : hop.address.toString()},
            {QStringLiteral("host"), hop.host},
            {QStringLiteral("rtt"), static_cast<qint64>(hop.averageRtt())},
            {QStringLiteral("minRtt"), hop.minRtt},
            {QStringLiteral("maxRtt"), hop.maxRtt},
            {QStringLiteral("lastRtt"), hop.lastRtt},
            {QStringLiteral("sent"), static_cast<qint64>(hop.sent)},
            {QStringLiteral("recv"), static_cast<qint64>(hop.recv)},
            {QStringLiteral("error"), static_cast<int>(hop.error)},
        });
    }
    return {{QStringLiteral("hops"), list}};
}

Mtr::Mtr(const QString& host, int durationMs, QObject* parent, EchoProber* prober)
    : DiagnosticTest(parent), prober(prober != nullptr ? prober : new IcmpEchoProber(this)), host(host) {
    // The parameter hides the member and is null by default, so the body has to reach the member
    // through this->.
    this->prober->setParent(this);
    setDuration(durationMs);
    connect(this, &DiagnosticTest::finished, this, &Mtr::abortReverseLookups, Qt::DirectConnection);
    connect(this->prober, &EchoProber::echoSendCompleted, this, &Mtr::onEchoSendCompleted, Qt::DirectConnection);
}

Mtr::~Mtr() {
    abortReverseLookups();
}

void Mtr::abortReverseLookups() {
    // The list is emptied before the first abort, so the destructor's call after the one made on
    // finished finds nothing left to abort.
    for (const int id : std::exchange(reverseLookups, {})) {
        hostLookup().abort(id);
    }
}

void Mtr::onStart() {
    if (Log::enabled()) {
        Log::info("Starting MTR for " + host.toStdString());
    }
    const QHostAddress literal(host);
    // QHostAddress is null unless the text is an IP address, so a literal address skips name
    // resolution.
    if (!literal.isNull()) {
        onHostResolved(literal);
        return;
    }
    resolveHost(
        host,
        [this](const QHostAddress& address) {
            // The target's hop shows the name it was given by.
            nameCache.insert(address, host);
            onHostResolved(address);
        },
        true);
}

void Mtr::onHostResolved(const QHostAddress& address) {
    target = address;
    startProbeCycle(kProbeIntervalMs, "Waiting for remaining MTR replies...", [this] { sendProbe(); });
    // sendProbe() and hopAt() dereference the record unchecked, so it has to be created before the
    // first probe below.
    resultRecord = std::make_unique<Result>();
    sendProbe();
}

// Grows the list on demand: TTL 5 on an empty list creates entries 0 to 5. Growing may reallocate,
// so a reference from an earlier call must not be kept across a call with a larger TTL.
Mtr::Hop& Mtr::hopAt(int ttl) {
    auto& hops = resultRecord->hops;
    if (static_cast<std::size_t>(ttl) >= hops.size()) {
        hops.resize(static_cast<std::size_t>(ttl) + 1);
    }
    return hops[static_cast<std::size_t>(ttl)];
}

int Mtr::findHop(const QHostAddress& address) const {
    const auto& hops = resultRecord->hops;
    for (std::size_t ttl = 0; ttl < hops.size(); ++ttl) {
        if (!hops[ttl].address.isNull() && hops[ttl].address == address) {
            return static_cast<int>(ttl);
        }
    }
    // 0 can mean "none" because sendProbe() starts its TTLs at 1, which leaves entry 0 without an
    // address.
    return 0;
}

void Mtr::sendProbe() {
    const int ttl = nextTtl;
    int top = maxTtl;
    const auto& hops = resultRecord->hops;
    // Once the target has answered, the sweep ends at its TTL: with serverTtl 8 the probes go 7,
    // 8, 1. If the latest result there was a failure, the sweep runs up to maxTtl again, so a
    // target that has moved further away can still be found.
    if (serverTtl > 0 && static_cast<std::size_t>(serverTtl) < hops.size() &&
        !hops[static_cast<std::size_t>(serverTtl)].lastFailed) {
        top = serverTtl;
    }
    nextTtl = ttl >= top ? 1 : ttl + 1;
    // Counted before the ping, because recv is capped at sent and an answer delivered from inside
    // the call would otherwise not count.
    ++hopAt(ttl).sent;
    // The TTL applies to the next request, so it must be set before ping().
    prober->setTtl(static_cast<std::uint8_t>(ttl));
    prober->ping(target, kProbeTimeout);
}

void Mtr::onEchoSendCompleted(std::uint8_t reqTtl, void* data, uint size) {
    if (isStopped() || !resultRecord) {
        return;
    }
    const int ttl = reqTtl;
    // A buffer that can't be parsed keeps these defaults and is handled as a timeout without a
    // replier.
    std::uint32_t status = static_cast<std::uint32_t>(libcorvane::IcmpStatus::kTimedOut);
    std::int32_t rtt = 0;
    QHostAddress replier;
    if (const auto reply = parse_icmp_reply(data, size)) {
        status = static_cast<std::uint32_t>(reply->status);
        rtt = static_cast<std::int32_t>(reply->round_trip_ms);
        replier = replying_address(*reply);
    }
    const AnswerClass cls = classify(status);

    int chosen = ttl;
    const int known = replier.isNull() ? 0 : findHop(replier);
    if (known != 0) {
        // A router already recorded at another TTL keeps its place: if the one at hop 4 also
        // answers a probe with TTL 6, the answer is booked on hop 4 and hop 6 gets no address from
        // it.
        if (known != ttl && cls != AnswerClass::reached) {
            Log::debug("Intermediate hop " + replier.toString().toStdString() + " TTL changed from " +
                       std::to_string(known) + " to " + std::to_string(ttl) + ", ignore");
            chosen = known;
        } else if (known != ttl && ttl > known) {
            // A probe with a TTL beyond the target's distance reaches it too. With the target
            // known at 8, an answer to TTL 12 adds nothing and must not touch the statistics.
            Log::debug("The actual server TTL is lower, ignore");
            return;
        } else if (known != ttl) {
            // Probes overlap, so the target may first be seen too far out. Found at 12 and then at
            // 8, its whole record moves to entry 8 and entry 12 is blanked, which keeps the
            // address from being listed twice.
            Log::debug("Refined server TTL: " + std::to_string(known) + " to " + std::to_string(ttl));
            Hop moved = hopAt(known);
            hopAt(ttl) = moved;
            hopAt(known) = Hop{};
        }
    } else {
        Hop& hop = hopAt(ttl);
        if (!replier.isNull()) {
            hop.address = replier;
            hop.error = Error::NoError;
            if (hop.host.isEmpty()) {
                hop.host = replier.toString();
            }
            const auto cached = nameCache.constFind(replier);
            if (cached == nameCache.constEnd()) {
                // Happens once per address, since the call puts the address in the cache at once.
                startReverseLookup(replier);
            } else if (!cached->isEmpty()) {
                // A lookup still running or one that failed leaves the
                // address text in place.
                hop.host = *cached;
            }
        }
    }

    Hop& hop = hopAt(chosen);
    // An unreachable report has given the hop its address above, but counts as a failed probe and
    // adds no round-trip time.
    const bool answered = cls == AnswerClass::reached || (cls == AnswerClass::timeExceeded && !replier.isNull());
    if (!answered) {
        hop.lastFailed = true;
        if (cls == AnswerClass::unreachable) {
            hop.error = Error::Unreacheable;
        }
        return;
    }
    // minRtt starts at 0, so the first answer has to replace it outright. Answers of 12, 9 and 15
    // ms give a minimum of 9, a maximum of 15 and an average of 36 / 3 = 12.
    const bool first = hop.recv == 0;
    // Answers to probes of other TTLs can be booked on this hop, so the cap keeps recv from
    // exceeding sent.
    hop.recv = std::min(hop.recv + 1, hop.sent);
    hop.rttSum += static_cast<std::uint32_t>(rtt);
    // An answer of 0 ms (a router on the local network) is a minimum too.
    if (first || rtt < hop.minRtt) {
        hop.minRtt = rtt;
    }
    if (rtt > hop.maxRtt) {
        hop.maxRtt = rtt;
    }
    hop.lastRtt = rtt;
    hop.lastFailed = false;
    if (cls == AnswerClass::reached) {
        // After a refinement from 12 to 8 this becomes 8, which shortens both the next sweep and
        // the list finalizeHops() keeps.
        serverTtl = ttl;
    }
}

void Mtr::startReverseLookup(const QHostAddress& address) {
    nameCache.insert(address, QString());
    // The id is known only after lookup() returns, while the callback is built before that; the
    // shared integer lets the callback read the value assigned later.
    auto id = std::make_shared<int>(-1);
    *id = hostLookup().lookup(address.toString(), this, [this, id, address](const QHostInfo& info) {
        onReverseLookupFinished(*id, address, info);
    });
    reverseLookups.append(*id);
}

void Mtr::onReverseLookupFinished(int lookupId, const QHostAddress& address, const QHostInfo& info) {
    reverseLookups.removeAll(lookupId);
    if (isStopped()) {
        return;
    }
    const QString text = address.toString();
    if (info.error() != QHostInfo::NoError || info.hostName().isEmpty()) {
        Log::debug(text.toStdString() + " reverse lookup failed: " + info.errorString().toStdString());
        return;
    }
    const QString name = info.hostName();
    nameCache.insert(address, name);
    // QHostInfo returns the address text as the host name when it finds no name, and the hop shows
    // that text already.
    if (name == text) {
        return;
    }
    Log::debug("Address " + text.toStdString() + " resolved to " + name.toStdString());
    if (resultRecord) {
        // Searched again by address, because the hop may have moved to another TTL while the
        // lookup ran.
        if (const int ttl = findHop(address); ttl != 0) {
            hopAt(ttl).host = name;
        }
    }
}

// Moves TTL 1 from entry 1 to entry 0, so a second run would drop a hop; the finalized flag
// prevents that. The list is cut at the target, or at the last hop with an address if the target
// never answered.
void Mtr::finalizeHops() {
    finalized = true;
    auto& hops = resultRecord->hops;
    if (hops.empty()) {
        return;
    }
    std::size_t end = 0;
    if (serverTtl > 0) {
        end = static_cast<std::size_t>(serverTtl);
    } else {
        // The test compares before it decrements, so a list of 31 entries is walked from 30 down
        // to 1 and entry 0 is left out.
        for (std::size_t ttl = hops.size(); ttl-- > 1;) {
            if (!hops[ttl].address.isNull()) {
                end = ttl;
                break;
            }
        }
    }
    std::vector<Hop> kept;
    for (std::size_t ttl = 1; ttl <= end && ttl < hops.size(); ++ttl) {
        Hop hop = hops[ttl];
        if (hop.error == Error::WaitingReply) {
            hop.error = Error::NoReply;
        }
        kept.push_back(std::move(hop));
    }
    hops = std::move(kept);
}

// Gives a result only if the last kept hop is the target; a trace that ends at a router, or never
// got an address, reports an error and returns null. The record stays owned by the test.
DiagnosticTest::Result* Mtr::result() {
    if (resultRecord) {
        if (!finalized) {
            finalizeHops();
        }
        const auto& hops = resultRecord->hops;
        if (!hops.empty() && hops.back().address == target) {
            return resultRecord.get();
        }
    }
    emit errorOccurred(QCoreApplication::translate("Mtr", "No route to the test server"));
    return nullptr;
}

}  // namespace corvane
