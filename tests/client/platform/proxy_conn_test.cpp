#include "client/platform/net/proxy_conn.h"

#include <arpa/inet.h>

#include <gtest/gtest.h>

using namespace corvane;

namespace {

using boost::asio::ip::make_address;

TEST(ProxyConnTest, PrintsAndResolvesTheDestination) {
    const ProxyConn none;
    EXPECT_EQ(none.to_string(), "[?] 0.0.0.0:0 -> 0.0.0.0:0");
    EXPECT_EQ(none.effective_destination(), make_address("0.0.0.0"));

    const ProxyConn v4(6, 5000, 443, make_address("10.0.0.2"), make_address("1.2.3.4"));
    EXPECT_EQ(v4.to_string(), "[TCP] 10.0.0.2:5000 -> 1.2.3.4:443");
    EXPECT_EQ(v4.src_port_net, htons(5000));
    EXPECT_EQ(v4.dst_port_net, htons(443));

    const ProxyConn mapped(17, 1, 27015, make_address("::1"), make_address("::ffff:10.1.2.3"));
    EXPECT_EQ(mapped.to_string(), "[UDP] ::1:1 -> ::ffff:10.1.2.3:27015");
    EXPECT_EQ(mapped.dst_addr_v4, make_address("10.1.2.3"));
    EXPECT_EQ(mapped.effective_destination(), make_address("10.1.2.3"));

    const ProxyConn scoped(1, 0, 0, make_address("fe80::1%999"), make_address("fe80::2"));
    EXPECT_EQ(scoped.to_string(), "[ICMP] fe80::1%999:0 -> fe80::2:0");
    EXPECT_EQ(scoped.effective_destination(), make_address("fe80::2"));
}

}  // namespace
