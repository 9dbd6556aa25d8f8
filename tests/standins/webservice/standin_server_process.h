#pragma once
// Starting the web-service stand-in program (standin_server_main.cpp) from a
// Qt test: it prints "port <n>" and "ca <PEM file>" once it listens, and runs
// until its standard input closes.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane::standins {

struct StandinServerAddress {
    QString port;
    QString ca_file;
};

// Starts `program` in `process`; empty when it did not print both lines
// within 10 seconds.
inline std::optional<StandinServerAddress> start_standin_server(QProcess& process, const QString& program,
                                                                const QStringList& arguments) {
    process.start(program, arguments);
    StandinServerAddress address;
    while ((address.port.isEmpty() || address.ca_file.isEmpty()) && process.waitForReadyRead(10000)) {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("port "))) address.port = line.mid(5);
            if (line.startsWith(QStringLiteral("ca "))) address.ca_file = line.mid(3);
        }
    }
    if (address.port.isEmpty() || address.ca_file.isEmpty()) {
        return std::nullopt;
    }
    return address;
}

// The "bridge=" arguments that list the relay stand-in's bridges (its
// `bridges()`); a non-empty `ipv6` is given as every bridge's IPv6 address.
template <typename Bridges>
QStringList bridge_arguments(const Bridges& bridges, const QString& ipv6 = {}) {
    QStringList arguments;
    for (const auto& b : bridges) {
        QString argument = QStringLiteral("bridge=%1,%2,%3,%4")
                               .arg(b.id)
                               .arg(QString::fromStdString(b.ipv4.to_string()))
                               .arg(b.tcp_port)
                               .arg(b.udp_port);
        if (!ipv6.isEmpty()) argument += QLatin1Char(',') + ipv6;
        arguments << argument;
    }
    return arguments;
}

}  // namespace corvane::standins
