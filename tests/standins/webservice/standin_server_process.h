#pragma once
// Starting the web-service stand-in program (standin_server_main.cpp) from a
// test: it prints "port <n>" and "ca <PEM file>" once it listens, and runs
// until its standard input closes. It runs as a StandinProcess (not a
// QProcess; standin_process.h says why).

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "tests/standins/webservice/standin_process.h"
#include "tests/time_scale.h"

namespace corvane::standins {

struct StandinServerAddress {
    QString port;
    QString ca_file;
};

// Starts `program` in `process`; empty when it did not print both lines
// within 10 seconds (stretched by the time scale: an emulated machine
// starts it far slower).
inline std::optional<StandinServerAddress> start_standin_server(StandinProcess& process, const QString& program,
                                                                const QStringList& arguments) {
    if (!process.start(program, arguments)) {
        return std::nullopt;
    }
    StandinServerAddress address;
    const auto limit = static_cast<int>(corvane_tests::scaled(std::chrono::seconds(10)).count());
    while ((address.port.isEmpty() || address.ca_file.isEmpty()) && process.waitForReadyRead(limit)) {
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

// For a test program's main: starts the stand-in and points OpenSSL's
// default CA file (SSL_CERT_FILE), against which the core library checks the
// stand-in's certificate, at the stand-in's CA. Says why on standard error
// and gives nothing when it did not start.
inline std::optional<StandinServerAddress> start_trusted_standin_server(StandinProcess& process,
                                                                        const QString& program,
                                                                        const QStringList& arguments) {
    auto started = start_standin_server(process, program, arguments);
    if (!started) {
        std::fprintf(stderr, "the web-service stand-in did not start\n");
        return std::nullopt;
    }
    ::setenv("SSL_CERT_FILE", started->ca_file.toLocal8Bit().constData(), 1);
    return started;
}

// Sends one input line to the stand-in; true once it answered "ok" (within
// 5 seconds of its last output).
inline bool standin_command(StandinProcess& process, const QString& line) {
    process.write((line + QLatin1Char('\n')).toUtf8());
    while (process.waitForReadyRead(5000)) {
        while (process.canReadLine()) {
            if (QString::fromUtf8(process.readLine()).trimmed() == QLatin1String("ok")) {
                return true;
            }
        }
    }
    return false;
}

// How many requests to `path` the stand-in received so far; -1 when it did
// not say within 5 seconds of its last output.
inline int standin_request_count(StandinProcess& process, const QString& path) {
    process.write((QStringLiteral("requests ") + path + QLatin1Char('\n')).toUtf8());
    while (process.waitForReadyRead(5000)) {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("requests "))) {
                return line.mid(9).toInt();
            }
        }
    }
    return -1;
}

// Ends the stand-in by closing its input. A stand-in that saw protocol
// violations exits non-zero, which fails a run that had passed.
inline int finish_standin_server(StandinProcess& process, int result) {
    process.closeWriteChannel();
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        std::fprintf(stderr, "the web-service stand-in saw protocol violations\n");
        return result == 0 ? 1 : result;
    }
    return result;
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
