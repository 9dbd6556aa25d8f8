/*
 * Measures DNS servers side by side by querying each in a fixed cycle and ranking them by reply
 * time. At the start the public list is copied into the result record and the system's server is
 * either matched to an entry there or appended. The probe cycle then sends queries, and replies
 * are credited to entries by address. When the result is asked for, the record is sorted and the
 * system server located in it. The record has to exist before any of these steps, since they all
 * work on it.
 */
#include "client/diagnostics/dns_test.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>

#include "client/log/log.h"
#include "client/network/dns_pinger.h"

namespace corvane {

namespace {

// Equal to the 1000 ms by which the probe cycle stops before the time limit, so the last queries
// can still be answered.
constexpr std::chrono::milliseconds kQueryTimeout{1000};
constexpr int kCycleMs = 100;

// The context must stay the same as in the QT_TRANSLATE_NOOP markers, or the lookup returns the
// untranslated text.
QString translated(const char* text) {
    return QCoreApplication::translate("DnsTest", text);
}

DnsTest::Server publicServer(const char* address, const char* address2, const char* description,
                             const char* location) {
    DnsTest::Server server;
    server.address = QHostAddress(QString::fromLatin1(address));
    server.address2 = QHostAddress(QString::fromLatin1(address2));
    server.description = QString::fromLatin1(description);
    server.location = QString::fromLatin1(location);
    return server;
}

// A private-use address: RFC 1918 for IPv4, unique local (fc00::/7) for IPv6.
bool isPrivateUse(const QHostAddress& address) {
    bool v4 = false;
    const quint32 ip = address.toIPv4Address(&v4);
    if (v4) {
        return (ip >> 24) == 10 || (ip >> 20) == ((172u << 4) | 1) || (ip >> 16) == ((192u << 8) | 168);
    }
    return address.protocol() == QAbstractSocket::IPv6Protocol && (address.toIPv6Address()[0] & 0xFE) == 0xFC;
}

}  // namespace

// Error replies count too, because their times are also in rttSum: 3 successes and 1 error with a
// sum of 80 average 20. The 0 for no replies only avoids a division by zero; use replied() to tell
// it from a real average.
float DnsTest::Server::averageRtt() const {
    const std::uint32_t replies = queriesSuccess + queriesError;
    return replies == 0 ? 0.0f : static_cast<float>(rttSum) / static_cast<float>(replies);
}

QJsonObject DnsTest::Server::toJson(bool isSystem) const {
    // The counters are widened to qint64 because QJsonValue has no constructor for unsigned
    // integers.
    return {
        {QStringLiteral("address"), address.toString()},
        {QStringLiteral("address2"), address2.isNull() ? QString() : address2.toString()},
        {QStringLiteral("description"), description},
        {QStringLiteral("location"), location},
        {QStringLiteral("isSystemDns"), isSystem},
        {QStringLiteral("queriesSent"), static_cast<qint64>(queriesSent)},
        {QStringLiteral("queriesSuccess"), static_cast<qint64>(queriesSuccess)},
        {QStringLiteral("queriesError"), static_cast<qint64>(queriesError)},
        {QStringLiteral("rtt"), static_cast<double>(averageRtt())},
    };
}

int DnsTest::Result::systemDnsSpeedPerc() const {
    const auto n = servers.size();
    // Returned early because the formula below would divide by n - 1 = 0.
    if (n == 1) {
        return 100;
    }
    if (systemDnsIndex >= 0 && systemDnsIndex < n && servers[systemDnsIndex].queriesSuccess > 0) {
        // Needs the list already sorted. With 5 servers the places score 100, 88, 75, 63 and 50;
        // integer division rounds the deduction down, so second place loses 50 / 4 = 12.
        return 100 - static_cast<int>((systemDnsIndex * 50) / (n - 1));
    }
    return 0;
}

QJsonObject DnsTest::Result::toJson() const {
    QJsonArray list;
    for (qsizetype i = 0; i < servers.size(); ++i) {
        list.append(servers[i].toJson(i == systemDnsIndex));
    }
    return {
        {QStringLiteral("servers"), list},
        {QStringLiteral("systemDnsSpeedPerc"), systemDnsSpeedPerc()},
        {QStringLiteral("systemDnsIndex"), systemDnsIndex},
    };
}

QList<DnsTest::Server> DnsTest::defaultPublicServers() {
    return {
        publicServer("1.1.1.1", "1.0.0.1", "Cloudflare DNS", "Australia (APNIC)"),
        publicServer("8.8.8.8", "8.8.4.4", "Google Public DNS", "California (Google LLC)"),
        publicServer("208.67.222.222", "208.67.220.220", "OpenDNS", "California (Cisco)"),
        publicServer("9.9.9.9", "149.112.112.112", "Quad9", "Berkeley"),
    };
}

DnsTest::DnsTest(const QString& domain, int durationMs, QObject* parent, QList<Server> publicServers,
                 QString resolverConfig, QString upstreamConfig)
    : DiagnosticTest(parent),
      dnsPinger(new DnsPinger(this)),
      domain(domain),
      publicServers(std::move(publicServers)),
      resolverConfig(std::move(resolverConfig)),
      upstreamConfig(std::move(upstreamConfig)) {
    setDuration(durationMs);
    dnsPinger->check_ip_records = true;
    connect(dnsPinger, &DnsPinger::dnsReply, this, &DnsTest::onDnsReply);
}

DnsTest::~DnsTest() = default;

void DnsTest::onStart() {
    Log::info("Start DNS test (domain: " + domain.toStdString() + ")");
    resultRecord = std::make_unique<Result>();
    // A copy, so the counters and the sorting never touch the configured list. It must be in place
    // before findSystemDnsServers, which searches and extends it.
    resultRecord->servers = publicServers;
    findSystemDnsServers();
    if (!systemServer) {
        // This finishes the test without a result, so no probe cycle may start after it.
        emit errorOccurred(translated(QT_TRANSLATE_NOOP("DnsTest", "Cannot determine the system DNS servers")));
        return;
    }
    startProbeCycle(kCycleMs, "Waiting for remaining DNS replies...", [this] { sendQueries(); });
    // The cycle's timer first fires after 100 ms, so the first round is sent here.
    sendQueries();
}

bool DnsTest::readNameservers(const QString& path, QStringList& nameservers, int& error) {
    // The e in the mode asks the C library for close-on-exec, so child processes do not inherit
    // the file.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.toLocal8Bit().constData(), "re"),
                                                         &std::fclose);
    if (!file) {
        error = errno;
        return false;
    }
    QByteArray text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        text.append(buffer, static_cast<qsizetype>(n));
        if (text.size() > (1 << 20)) {
            break;  // no resolver configuration is that long
        }
    }
    if (std::ferror(file.get()) != 0) {
        // The fallback to EIO keeps a failed read from being reported with error code 0.
        error = errno != 0 ? errno : EIO;
        return false;
    }
    for (const QByteArray& raw : text.split('\n')) {
        // Trims the line and turns runs of spaces and tabs into one space, so indented or
        // tab-separated lines match the prefix too. The address text is not checked here; callers
        // parse it and skip what is invalid.
        const QByteArray line = raw.simplified();
        if (!line.startsWith("nameserver ")) {
            continue;
        }
        // "nameserver <address>", possibly followed by a comment.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 2) {
            nameservers.append(QString::fromLatin1(fields[1]));
        }
    }
    return true;
}

bool DnsTest::readSystemNameservers(const QString& resolverConfig, const QString& upstreamConfig,
                                    QStringList& nameservers, int& error) {
    QStringList texts;
    if (!readNameservers(resolverConfig, texts, error)) {
        return false;
    }
    nameservers = texts;
    const QHostAddress stubs[] = {QHostAddress(QStringLiteral("127.0.0.53")), QHostAddress(QStringLiteral("127.0.0.54"))};
    bool onlyStubs = false;
    for (const QString& text : texts) {
        const QHostAddress address(text);
        if (address.isNull()) {
            continue;
        }
        if (std::find(std::begin(stubs), std::end(stubs), address) == std::end(stubs)) {
            return true;
        }
        onlyStubs = true;
    }
    if (!onlyStubs) {
        return true;
    }
    QStringList upstream;
    int upstreamError = 0;
    if (!readNameservers(upstreamConfig, upstream, upstreamError) ||
        std::none_of(upstream.begin(), upstream.end(), [](const QString& text) { return !QHostAddress(text).isNull(); })) {
        // Not a failure: nameservers still holds the stub, which is then tested itself.
        Log::warning("System DNS is the local stub; its upstream servers are unknown");
        return true;
    }
    Log::info("System DNS is the local stub; testing its upstream servers");
    nameservers = upstream;
    return true;
}

void DnsTest::findSystemDnsServers() {
    QStringList texts;
    int error = 0;
    if (!readSystemNameservers(resolverConfig, upstreamConfig, texts, error)) {
        Log::error("Cannot get network info: " + std::to_string(static_cast<unsigned>(error)));
        return;
    }
    QHostAddress primary;
    QHostAddress secondary;
    for (const QString& text : texts) {
        const QHostAddress parsed(text);
        if (parsed.isNull()) {
            continue;
        }
        // The first two valid addresses become primary and secondary; further ones are ignored.
        if (primary.isNull()) {
            primary = parsed;
        } else {
            secondary = parsed;
            break;
        }
    }
    if (primary.isNull()) {
        return;
    }
    Log::info("System DNS servers: " + primary.toString().toStdString() + " - " +
              (secondary.isNull() ? std::string() : secondary.toString().toStdString()));
    // Points into the record's list, so it is valid only until that list grows. The append below
    // runs only when there is no match.
    Server* match = findServer(primary);
    if (match == nullptr && !secondary.isNull()) {
        match = findServer(secondary);
    }
    auto server = std::make_unique<Server>();
    server->address = primary;
    server->address2 = secondary;
    server->isSystemDns = true;
    if (isPrivateUse(primary)) {
        server->location = translated(QT_TRANSLATE_NOOP("DnsTest", "Local Network"));
        server->description = translated(QT_TRANSLATE_NOOP("DnsTest", "Local DNS server"));
    } else if (match != nullptr) {
        server->location = match->location;
        server->description = match->description;
    } else {
        server->location = translated(QT_TRANSLATE_NOOP("DnsTest", "Unknown"));
    }
    // onStart takes a null systemServer as failure, so this is set only once a primary address is
    // known.
    systemServer = std::move(server);
    if (match != nullptr) {
        // The system server is marked by flag and not by position, because sorting moves the
        // entries later.
        match->isSystemDns = true;
    } else {
        resultRecord->servers.append(*systemServer);
    }
}

void DnsTest::sendQueries() {
    for (Server& server : resultRecord->servers) {
        // The count is read before it is raised: queries 0, 2, 4 go to the first address and 1, 3,
        // 5 to the second.
        const QHostAddress& target =
            server.address2.isNull() || server.queriesSent % 2 == 0 ? server.address : server.address2;
        dnsPinger->ping(target, kQueryTimeout);
        ++server.queriesSent;
    }
}

void DnsTest::onDnsReply(const QHostAddress& server, bool hasIpRecords, int rtt) {
    // Replies arriving after the end must not change a result that has already been handed out.
    if (isStopped()) {
        return;
    }
    Server* entry = findServer(server);
    if (entry == nullptr) {
        return;
    }
    if (hasIpRecords) {
        ++entry->queriesSuccess;
    } else {
        ++entry->queriesError;
    }
    entry->rttSum += static_cast<std::uint32_t>(rtt);
}

DnsTest::Server* DnsTest::findServer(const QHostAddress& address) {
    if (!resultRecord || address.isNull()) {
        return nullptr;
    }
    for (Server& server : resultRecord->servers) {
        if (server.address == address || (!server.address2.isNull() && server.address2 == address)) {
            return &server;
        }
    }
    return nullptr;
}

void DnsTest::sortServers(QList<Server>& servers) {
    std::stable_sort(servers.begin(), servers.end(), [](const Server& a, const Server& b) {
        // An entry that never replied has no average; it ranks after every
        // entry that did.
        if (a.replied() != b.replied()) {
            // Without this check the average of 0 would put silent servers first. Averages of 12,
            // none and 8 rank as 8, 12, none.
            return a.replied();
        }
        return a.averageRtt() < b.averageRtt();
    });
}

DiagnosticTest::Result* DnsTest::result() {
    if (!resultRecord) {
        return nullptr;
    }
    // Sorting comes first, since the index found below is a place in the ranking and the score is
    // computed from it.
    sortServers(resultRecord->servers);
    resultRecord->systemDnsIndex = -1;
    for (qsizetype i = 0; i < resultRecord->servers.size(); ++i) {
        if (resultRecord->servers[i].isSystemDns) {
            resultRecord->systemDnsIndex = static_cast<int>(i);
            break;
        }
    }
    const int index = resultRecord->systemDnsIndex;
    // The system server must have answered at least once with an address; otherwise the test
    // fails, however well the public servers did. The record stays owned by the test.
    if (!resultRecord->servers.isEmpty() && index >= 0 && resultRecord->servers[index].queriesSuccess > 0) {
        return resultRecord.get();
    }
    emit errorOccurred(
        translated(QT_TRANSLATE_NOOP("DnsTest", "DNS resolution is not working, check your DNS configuration")));
    return nullptr;
}

}  // namespace corvane
