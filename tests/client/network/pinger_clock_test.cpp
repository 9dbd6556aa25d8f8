// The pingers' round trip from a send stamp and the kernel's receive stamp.

#include <gtest/gtest.h>

#include <optional>

#include "client/network/pinger_clock.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

timespec plus(timespec t, std::chrono::nanoseconds d) {
    const auto total = std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec) + d;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(total);
    return timespec{static_cast<time_t>(seconds.count()), static_cast<long>((total - seconds).count())};
}

// Sent 200 ms ago on the steady clock; the kernel's stamp where the case
// puts it on the wall clock.
TEST(ProbeRoundTrip, TheKernelStampUnlessTheWallClockWasSet) {
    struct Case {
        const char* name;
        std::optional<std::chrono::nanoseconds> received_after;
        bool kernel;  // false: the steady clock's time until now
    };
    const Case cases[] = {
        {"stamped 30 ms after the send", 30ms, true},
        {"stamped at the send", 0ns, true},
        {"no stamp", std::nullopt, false},
        {"clock set back an hour", -1h, false},
        {"clock set forward an hour", 1h, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeSendStamp sent = probe_send_stamp();
        sent.steady -= 200ms;
        std::optional<timespec> received;
        if (c.received_after) {
            received = plus(sent.wall, *c.received_after);
        }
        const auto rtt = probe_round_trip(sent, received);
        if (c.kernel) {
            EXPECT_EQ(rtt, *c.received_after);
        } else {
            EXPECT_GE(rtt, 200ms);
            EXPECT_LT(rtt, 1h);
        }
    }
}

TEST(ProbeRoundTrip, WholeMillisecondsAreTruncatedAndNeverNegative) {
    EXPECT_EQ(whole_milliseconds(999us), 0);
    EXPECT_EQ(whole_milliseconds(10999us), 10);
    EXPECT_EQ(whole_milliseconds(-5ms), 0);
}

}  // namespace
