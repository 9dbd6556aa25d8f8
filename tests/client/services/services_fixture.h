#pragma once
// What the service tests share: the test CA trusted by Qt's default TLS
// configuration (checking stays on), HTTPS hosts on loopback (the event
// service stand-in with replies per path) standing for the service's
// endpoints and content hosts, and the log recorder.

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>

#include <memory>
#include <string>
#include <vector>

#include "tests/client/app/app_services_double.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"
#include "tests/standins/test_ca.h"

namespace services_test {

using corvane::standins::EventRequest;
using corvane::standins::EventServiceStandin;
using corvane::standins::IssuedCertificate;
using corvane::standins::PathReply;
using corvane::standins::TestCa;

using corvane::standins::trust;

inline PathReply content(unsigned status, const std::string& body) {
    PathReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

// `count` hosts, made afresh for each test; a killed one keeps its port
// with nothing listening there.
struct Endpoints {
    Endpoints(const TestCa& ca, int count) {
        for (int i = 0; i < count; ++i) {
            list.push_back(std::make_unique<EventServiceStandin>(ca));
            ports.push_back(list.back()->port());
        }
    }
    void kill(int i) {
        list[i].reset();
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        ports[i] = probe.serverPort();  // free again once the probe closes
    }
    // Every live host answers `path` so.
    void set_all(const std::string& path, const PathReply& reply) {
        for (auto& host : list) {
            if (host) host->set_path_reply(path, reply);
        }
    }
    std::size_t requests_to(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& host : list) n += host ? host->requests_to(path).size() : 0;
        return n;
    }
    int port(int i) const { return ports[i]; }
    QString url(int i) const { return QStringLiteral("https://localhost:%1").arg(ports[i]); }
    std::vector<QString> urls() const {
        std::vector<QString> out;
        for (std::size_t i = 0; i < ports.size(); ++i) out.push_back(url(static_cast<int>(i)));
        return out;
    }

    std::vector<std::unique_ptr<EventServiceStandin>> list;
    std::vector<int> ports;
};

// The service's update answer: fields 1 (version) and 2 (url), both strings.
inline std::string encode_update_response(const std::string& version, const std::string& url) {
    std::string out;
    auto field = [&out](char tag, const std::string& text) {
        if (text.empty()) return;
        out += tag;
        std::size_t n = text.size();
        do {
            unsigned char byte = n & 0x7F;
            n >>= 7;
            out += static_cast<char>(n ? byte | 0x80 : byte);
        } while (n);
        out += text;
    };
    field('\x0A', version);
    field('\x12', url);
    return out;
}

}  // namespace services_test
