// The pin of the voice-chat handler changes on the GUI thread while the
// packet-diversion thread calls the hooks. Meant to run under
// ThreadSanitizer as well (CORVANE_SANITIZE=thread).

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "client/apps/overwatch.h"
#include "client/platform/net/proxy_conn.h"
#include "tests/client/apps/apps_test_support.h"

using namespace corvane;

using namespace apps_test;

namespace {

// The expectations at the end are modest; the main point is to have both threads inside the app at
// once, where a sanitizer can see unsynchronised access.
TEST(OverwatchThreads, PinAndReleaseWhileTheHooksRun) {
    auto log = LogCapture::install();
    FakeHost host;
    Overwatch app(AppBuilder(1217, "Overwatch 2")
                      .fs({7})
                      .rules("forceregion udp { name: a; alias: a; remote_ip: 192.0.2.0/24; }\n"
                             "forceregion udp { name: b; alias: b; remote_ip: 198.51.100.0/24; }\n")
                      .build(),
                  nullptr, nullptr);

    // Atomic because both threads use them; the counters must not add a race of their own.
    std::atomic<bool> done{false};
    std::atomic<int> owned{0};
    std::atomic<int> rounds{0};
    std::thread diversion([&] {
        const auto local = boost::asio::ip::make_address("10.0.0.2");
        const auto a = boost::asio::ip::make_address("192.0.2.1");
        const auto b = boost::asio::ip::make_address("198.51.100.1");
        const std::string invite = "INVITE sip:x SIP/2.0\r\nCall-ID: c\r\n\r\n";
        const std::string ok = "SIP/2.0 200 OK\r\nCall-ID: c\r\n\r\nc=IN IP4 192.0.2.9\r\nm=audio 5004 RTP/AVP 0";
        const std::string bye = "BYE sip:x SIP/2.0\r\nCall-ID: c\r\n\r\n";
        const auto bytes = [](const std::string& s) {
            return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
        };
        while (!done.load()) {
            owned += app.owns_endpoint(a, 17) ? 1 : 0;
            owned += app.owns_endpoint(b, 17) ? 1 : 0;
            app.filter_outbound(ProxyConn(17, 5000, 6250, local, a), bytes(invite));
            app.filter_inbound(ProxyConn(17, 5000, 6250, local, a), bytes(ok));
            app.filter_outbound(ProxyConn(17, 5000, 5004, local, boost::asio::ip::make_address("192.0.2.9")),
                                bytes("rtp"));
            app.filter_outbound(ProxyConn(17, 5000, 6250, local, a), bytes(bye));
            app.filter_inbound(ProxyConn(17, 5000, 6250, local, a), bytes(ok));
            ++rounds;
        }
    });

    // Runs until both sides have done at least 2000 rounds, so a thread that starts late still
    // overlaps with the changes.
    for (int i = 0; i < 2000 || rounds.load() < 2000; ++i) {
        ASSERT_TRUE(app.select_destination_server(i % 2));
        (void)app.specific_ds_alias();
        if (i % 3 == 0) {
            app.reset_destination_server();
        }
        // The flag alternates: on at i = 0, off at 7, on at 14.
        if (i % 7 == 0) {
            emit app.new_property_from_disk_created("use_specific_ds", QVariant(i % 2 == 0));
        }
    }
    done = true;
    // The thread uses the app and the locals by reference, so it has to end before they are
    // checked or destroyed.
    diversion.join();

    app.reset_destination_server();
    EXPECT_FALSE(app.owns_endpoint(boost::asio::ip::make_address("192.0.2.1"), 17));
    // Shows that the hooks saw a selected group at least once; otherwise the loops might have run
    // without meeting.
    EXPECT_GT(owned.load(), 0);
    Log::reset_for_tests();
}

}  // namespace
