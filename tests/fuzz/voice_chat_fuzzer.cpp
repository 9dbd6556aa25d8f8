// Fuzz target of the voice-chat handler: a sequence of UDP datagrams in both
// directions, with now and then a change of the pinned server, must never
// crash, hang, throw out of a hook or let the followed calls grow without
// bound. The handler lives across inputs, as it does across datagrams.
//
// Input: records of [op][length, 2 bytes little-endian][payload]. The op's
// bit 0 is the direction, bits 1-2 choose the remote port (6250, the media
// port of the seeds, 5060, 0), bits 3-4 the remote address (the seeds' media
// host, another IPv4 host, a blocked one, IPv6); ops 0xF0 to 0xFF pin to a
// server, release the pin or restore stored values instead.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "client/apps/overwatch.h"
#include "client/log/log.h"
#include "client/platform/net/proxy_conn.h"
#include "tests/client/apps/test_datacenters.h"

using namespace corvane;

namespace {

class NullWriter : public Log::Writer {
public:
    void write(int, const std::string& message) override { bytes += message.size(); }
    std::size_t bytes = 0;
};

Overwatch& handler() {
    static Overwatch* app = [] {
        Log::create()->add_writer(std::make_shared<NullWriter>());
        AppInfo info;
        info.id = libcorvane::AppID{33};
        info.name = "Overwatch";
        info.allowed_fs_ids = {7};
        info.proxy_rules =
            "forceregion udp { name: eu; alias: eu; remote_ip: 192.0.2.0/24; }\n"
            "forceregion udp { name: us; alias: us; remote_ip: 198.51.100.0/24, 2001:db8::/32; }\n"
            "forceregion udp { name: none; alias: none; }\n";
        auto* created = new Overwatch(info, make_datacenters({}), nullptr);
        emit created->new_property_from_disk_created("use_specific_ds", true);
        return created;
    }();
    return *app;
}

const boost::asio::ip::address& remote(unsigned choice) {
    static const boost::asio::ip::address addresses[] = {
        boost::asio::ip::make_address("203.0.113.7"),
        boost::asio::ip::make_address("198.51.100.9"),
        boost::asio::ip::make_address("192.0.2.1"),
        boost::asio::ip::make_address("2001:db8::1"),
    };
    return addresses[choice & 3];
}

constexpr std::uint16_t kPorts[] = {6250, 49170, 5060, 0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Overwatch& app = handler();
    static const auto local = boost::asio::ip::make_address("10.0.0.2");
    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t op = data[at];
        std::size_t length = data[at + 1] | (static_cast<std::size_t>(data[at + 2]) << 8);
        at += 3;
        length = std::min(length, size - at);
        const std::span<const std::uint8_t> payload(data + at, length);
        at += length;

        if (op >= 0xF0) {
            switch (op & 3) {
            case 0: app.select_destination_server(op >> 2 & 3); break;
            case 1: app.reset_destination_server(); break;
            case 2: emit app.new_property_from_disk_created("use_specific_ds", (op & 4) == 0); break;
            case 3: app.reset(); emit app.new_property_from_disk_created("use_specific_ds", true); break;
            }
            continue;
        }
        const ProxyConn flow(17, 50000, kPorts[(op >> 1) & 3], local, remote(op >> 3));
        // Any exception escaping a hook is a finding: let it terminate.
        if ((op & 1) == 0) {
            app.filter_outbound(flow, payload);
        } else {
            app.filter_inbound(flow, payload);
        }
        (void)app.owns_endpoint(flow.dst_addr, 17);
    }
    if (app.voice_calls().size() > Overwatch::kMaxCalls) {
        std::abort();
    }
    return 0;
}
