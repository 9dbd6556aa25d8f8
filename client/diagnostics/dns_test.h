#pragma once
// The scanner's DNS test: compares the system's DNS server with four public
// resolvers. For the length of the test every server in the list gets a
// query every 100 ms (an entry with two addresses alternates between them,
// primary first); at the end the servers are ranked by average reply time,
// those that never replied last, and the system server is scored by its
// place in that ranking.
//
// The system's servers are the "nameserver" lines of the resolver
// configuration, in order. Where these name only systemd-resolved's local
// stub, the servers the stub forwards to are read from resolved's own
// list: timing the stub would time the loopback. Threads: GUI thread.

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

#include "client/diagnostics/diagnostic_test.h"

namespace corvane {

class DnsPinger;

class DnsTest : public DiagnosticTest {
    Q_OBJECT
public:
    struct Server {
        QHostAddress address;
        QHostAddress address2;
        QString description;
        QString location;
        bool isSystemDns = false;
        std::uint32_t queriesSent = 0;
        std::uint32_t queriesSuccess = 0;
        std::uint32_t queriesError = 0;
        std::uint32_t rttSum = 0;

        float averageRtt() const;
        bool replied() const { return queriesSuccess + queriesError > 0; }
        QJsonObject toJson(bool isSystem) const;
    };

    struct Result final : DiagnosticTest::Result {
        QList<Server> servers;
        int systemDnsIndex = -1;
        // The system server's score: 100 for the fastest place down to 50
        // for the last, 0 when it never answered with an address.
        int systemDnsSpeedPerc() const;
        QJsonObject toJson() const override;
    };

    static constexpr const char* kDefaultResolverConfig = "/etc/resolv.conf";
    static constexpr const char* kResolvedUpstreamConfig = "/run/systemd/resolve/resolv.conf";

    // The four public resolvers compared with the system's server.
    static QList<Server> defaultPublicServers();

    // `publicServers` and the two configurations are for tests.
    DnsTest(const QString& domain, int durationMs, QObject* parent = nullptr,
            QList<Server> publicServers = defaultPublicServers(),
            QString resolverConfig = QString::fromLatin1(kDefaultResolverConfig),
            QString upstreamConfig = QString::fromLatin1(kResolvedUpstreamConfig));
    ~DnsTest() override;

    DiagnosticTest::Result* result() override;

    // The ranking: servers that replied by ascending average, equal averages
    // in list order, then those that never replied, in list order.
    static void sortServers(QList<Server>& servers);

    // The addresses of the "nameserver" lines of a resolver configuration,
    // in order; false (with errno in `error`) when it cannot be read.
    static bool readNameservers(const QString& path, QStringList& nameservers, int& error);
    // The system's DNS servers: those of `resolverConfig`, or, when that
    // names only systemd-resolved's stub (127.0.0.53, 127.0.0.54), those of
    // `upstreamConfig` if it names any. False as readNameservers.
    static bool readSystemNameservers(const QString& resolverConfig, const QString& upstreamConfig,
                                      QStringList& nameservers, int& error);

protected:
    void onStart() override;

private:
    void findSystemDnsServers();
    void sendQueries();
    void onDnsReply(const QHostAddress& server, bool hasIpRecords, int rtt);
    Server* findServer(const QHostAddress& address);

    DnsPinger* dnsPinger = nullptr;
    QString domain;
    QList<Server> publicServers;
    QString resolverConfig;
    QString upstreamConfig;
    std::unique_ptr<Server> systemServer;
    std::unique_ptr<Result> resultRecord;
};

}  // namespace corvane
