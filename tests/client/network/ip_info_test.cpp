// Public-address lookup against a scripted HTTPS responder on loopback: the
// request it writes, and responses framed every way the reader must handle.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <memory>
#include <vector>

#include "client/network/ip_info.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"
#include "tests/standins/test_ca.h"

using namespace corvane;
using namespace std::chrono_literals;
using corvane::standins::TestCa;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

// Answers one request per connection by writing the pieces of its script
// 30 ms apart, then closes.
class ScriptedHttps : public QTcpServer {
public:
    ScriptedHttps(const TestCa& ca, std::vector<QByteArray> pieces) : pieces_(std::move(pieces)) {
        const auto issued = ca.issue_localhost();
        certificate_ = QSslCertificate(QByteArray::fromStdString(issued.certificate_pem));
        key_ = QSslKey(QByteArray::fromStdString(issued.private_key_pem), QSsl::Rsa);
        if (key_.isNull()) {
            key_ = QSslKey(QByteArray::fromStdString(issued.private_key_pem), QSsl::Ec);
        }
        listen(QHostAddress::Any, 0);
    }
    QByteArray request;

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(certificate_);
        socket->setPrivateKey(key_);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            request += socket->readAll();
            if (request.contains("\r\n\r\n") && !answering_) {
                answering_ = true;
                play(socket, 0);
            }
        });
        socket->startServerEncryption();
    }

private:
    void play(QSslSocket* socket, std::size_t i) {
        if (i == pieces_.size()) {
            socket->disconnectFromHost();
            return;
        }
        socket->write(pieces_[i]);
        socket->flush();
        QTimer::singleShot(30, socket, [this, socket, i] { play(socket, i + 1); });
    }

    std::vector<QByteArray> pieces_;
    QSslCertificate certificate_;
    QSslKey key_;
    bool answering_ = false;
};

class IpInfoTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(ca_.certificate_pem())));
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    struct Outcome {
        bool connected = false;
        std::optional<bool> success;
        QString ip, isp, asn, city;
        bool ipv6 = false;
    };

    Outcome lookup(std::vector<QByteArray> pieces, std::optional<QHostAddress> local = std::nullopt,
                   const QString& host = "localhost", QByteArray* request = nullptr) {
        ScriptedHttps server(ca_, std::move(pieces));
        Outcome o;
        IpInfo* info = IpInfo::create(nullptr, local, {host, server.serverPort()});
        EXPECT_NE(info, nullptr);
        if (info == nullptr) {
            return o;
        }
        QObject::connect(info, &IpInfo::connected, [&] { o.connected = true; });
        QObject::connect(info, &IpInfo::finished, [&](bool success) { o.success = success; });
        EXPECT_TRUE(corvane_test::run_until([&] { return o.success.has_value(); }, 5000ms));
        corvane_test::run_for(50ms);  // no second outcome
        o.ip = info->ip, o.isp = info->isp, o.asn = info->asn, o.city = info->city, o.ipv6 = info->ipv6;
        if (request != nullptr) {
            *request = server.request;
        }
        delete info;
        return o;
    }

    TestCa ca_;
};

const QByteArray kJson = R"({"ip":"203.0.113.7","region":"R","countryCode":"DE","country":"Germany","city":"Berlin","asn":"AS64500","isp":"Example ISP"})";

QByteArray with_length(const QByteArray& body, qsizetype length, const QByteArray& status = "200 OK") {
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(length) + "\r\n\r\n" + body;
}

TEST_F(IpInfoTest, WritesTheRequestAndReadsTheAnswer) {
    QByteArray request;
    const auto o = lookup({with_length(kJson, kJson.size())}, QHostAddress::LocalHost, "localhost", &request);
    EXPECT_TRUE(o.connected);
    ASSERT_EQ(o.success, true);
    EXPECT_EQ(o.ip, "203.0.113.7");
    EXPECT_EQ(o.isp, "Example ISP");
    EXPECT_EQ(o.city, "Berlin");
    EXPECT_FALSE(o.ipv6);
    EXPECT_EQ(request,
              "GET /v1/ip-info HTTP/1.1\r\nHost: localhost\r\nUser-Agent: Corvane\r\nAccept: application/json\r\n"
              "Accept-Encoding: identity\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(log().contains("[IpInfo][127.0.0.1] Connecting..."));
    EXPECT_TRUE(log().contains("[IpInfo][127.0.0.1] Done (success=1)"));
}

TEST_F(IpInfoTest, ResponseFraming) {
    const QByteArray half1 = kJson.left(40), half2 = kJson.mid(40);
    auto chunk = [](const QByteArray& data) { return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n"; };
    struct Case {
        const char* name;
        std::vector<QByteArray> pieces;
        bool success;
        const char* log;  // a line that must be there, or null
    };
    const Case cases[] = {
        {"header split, its blank line in the second read",
         {"HTTP/1.1 200 OK\r\nContent-Le", "ngth: " + QByteArray::number(kJson.size()) + "\r\n", "\r\n" + kJson},
         true, nullptr},
        {"chunks across reads, the last chunk later, header in lower case",
         {"HTTP/1.1 200 OK\r\ntransfer-encoding: CHUNKED\r\n\r\n" + chunk(half1), chunk(half2), "0\r\n", "\r\n"},
         true, "[IpInfo][*] Chunked transfer"},
        {"body in pieces", {with_length(half1, kJson.size()), half2}, true, nullptr},
        {"short Content-Length: everything after the header is the body", {with_length(kJson, 5)}, true, nullptr},
        {"non-200 status with an answer", {with_length(kJson, kJson.size(), "503 Service Unavailable")}, true, nullptr},
        {"another coding before chunked, no length",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n" + chunk(kJson) + "0\r\n\r\n"}, false,
         "[IpInfo][*] Content length missing or 0"},
        {"bad chunk size", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n" + kJson}, false,
         "[IpInfo][*] Invalid chunk size"},
        {"not JSON", {with_length("<html/>", 7)}, false, "[IpInfo][*] Invalid response"},
        {"no ip", {with_length(R"({"isp":"x"})", 11)}, false, "[IpInfo][*] Parsed successfully"},
        {"server closes early", {"HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{"}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto o = lookup(c.pieces);
        ASSERT_TRUE(o.success.has_value());
        EXPECT_EQ(*o.success, c.success);
        if (c.log != nullptr) {
            EXPECT_TRUE(log().contains(c.log));
        }
    }
}

TEST_F(IpInfoTest, NumericAsnStaysEmpty) {
    const QByteArray body = R"({"ip":"203.0.113.7","asn":64500})";
    const auto o = lookup({with_length(body, body.size())});
    EXPECT_EQ(o.success, true);
    EXPECT_TRUE(o.asn.isEmpty());
}

TEST_F(IpInfoTest, LargeAnswersAreReadWholeUpToTheCap) {
    // An answer whose first bytes are already a complete object: read with
    // 16-bit lengths, 70,000 would end after 4,464 bytes with a "success".
    auto padded = [](qsizetype size) {
        QByteArray body = R"({"ip":"203.0.113.7"})";
        body += QByteArray(size - body.size(), ' ');
        return body;
    };
    const auto big = padded(70000);
    const auto too_big = lookup({with_length(big.left(4464), big.size()), big.mid(4464)});
    EXPECT_EQ(too_big.success, false);
    EXPECT_TRUE(log().contains("[IpInfo][*] Response too large"));

    QByteArray json = R"({"ip":"203.0.113.9","isp":")" + QByteArray(60000, 'x') + R"("})";
    const auto whole = lookup({with_length(json.left(3000), json.size()), json.mid(3000, 30000), json.mid(33000)});
    EXPECT_EQ(whole.success, true);
    EXPECT_EQ(whole.isp.size(), 60000);
}

TEST_F(IpInfoTest, BoundLookups) {
    const auto v6 = lookup({with_length(kJson, kJson.size())}, QHostAddress::LocalHostIPv6, "::1");
    EXPECT_EQ(v6.success, true);
    EXPECT_TRUE(v6.ipv6);
    EXPECT_TRUE(log().contains("[IpInfo][::1] Connected"));

    EXPECT_EQ(IpInfo::create(nullptr, QHostAddress("192.0.2.55"), {"localhost", 1}), nullptr);
    EXPECT_TRUE(log().contains("[IpInfo] Socket bind to 192.0.2.55 failed"));
}

}  // namespace
