// The bridge pinger's datagram against the core library's own encoder. The
// pinger's code is compiled in here beside the static core library, so this
// executable holds one copy of the library (not also the shared one).

#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QUdpSocket>

#include "client/network/udp_pinger.h"
#include "libcorvane/routing/bridge_ping.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "tests/client/network/network_test_support.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

TEST(BridgePingBytes, MatchTheCoreLibrarysEncoder) {
    QUdpSocket responder;
    ASSERT_TRUE(responder.bind(QHostAddress::LocalHost, 0));
    UdpBridgePinger pinger(responder.localPort());
    auto next = [&] {
        corvane_test::run_until([&] { return responder.hasPendingDatagrams(); }, 2000ms);
        return responder.receiveDatagram().data();
    };
    for (unsigned sequence = 1; sequence <= 255; ++sequence) {
        pinger.ping(QHostAddress::LocalHost, 10ms);
        const QByteArray sent = next();
        libcorvane::MessageBuffer expected;
        ASSERT_FALSE(libcorvane::write_udp_ping(expected, sequence));
        ASSERT_EQ(sent, QByteArray(reinterpret_cast<const char*>(expected.data()), static_cast<int>(expected.size())))
            << "sequence " << sequence;
    }
}

}  // namespace
