#include "libcorvane/catalog/remote_pings.h"

#include <gtest/gtest.h>

#include <boost/numeric/conversion/cast.hpp>

#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

namespace pb = Corvane_WebService_Protocol_L2;
using Pings = RemotePings::Pings;

template <typename Entry>
void add(Entry* entry, std::uint32_t id, std::initializer_list<std::uint32_t> to_ids,
         std::initializer_list<std::uint32_t> pings) {
    entry->set_id(id);
    for (auto to : to_ids) {
        if constexpr (std::is_same_v<Entry, pb::RemotePings3::FromDataCenter>) {
            entry->add_to_finals__final_id(to);
        } else {
            entry->add_to_bridges__bridge_id(to);
        }
    }
    for (auto ping : pings) {
        if constexpr (std::is_same_v<Entry, pb::RemotePings3::FromDataCenter>) {
            entry->add_to_finals__ping(ping);
        } else {
            entry->add_to_bridges__ping(ping);
        }
    }
}

std::string overflow_text(const pb::RemotePings3& message) {
    try {
        RemotePings pings(message);
    } catch (const boost::numeric::positive_overflow& e) {
        return e.what();
    }
    return "no exception";
}

TEST(RemotePings, BuildsSortedTablesFromTheMessage) {
    pb::RemotePings3 message;
    add(message.add_from_bridges(), 30, {7, 3, 5}, {70, 30, 50});
    add(message.add_from_bridges(), 10, {2}, {4294967295u});  // saturates
    add(message.add_from_bridges(), 2147483647, {}, {});
    add(message.add_from_finals(), 500, {30, 10}, {12, 2147483648u});
    add(message.add_from_datacenters(), 4294967295u, {500}, {9});
    add(message.add_from_datacenters(), 1, {500, 2147483647}, {8, 0});

    const RemotePings pings(message);
    const auto b2b = pings.bridge_to_bridge.shared();
    ASSERT_EQ(b2b->size(), 3u);
    EXPECT_EQ(b2b->nth(0)->first, 10);
    EXPECT_EQ(b2b->nth(1)->first, 30);
    EXPECT_EQ(b2b->nth(2)->first, 2147483647);
    EXPECT_EQ(b2b->at(30), (Pings{{3, 30}, {5, 50}, {7, 70}}));
    EXPECT_EQ(b2b->at(10), (Pings{{2, 2147483647}}));
    EXPECT_TRUE(b2b->at(2147483647).empty());

    const auto f2b = pings.final_to_bridge.shared();
    ASSERT_EQ(f2b->size(), 1u);
    EXPECT_EQ(f2b->at(500), (Pings{{10, 2147483647}, {30, 12}}));

    // Datacenter ids sort as unsigned values.
    const auto d2f = pings.datacenter_to_final.shared();
    ASSERT_EQ(d2f->size(), 2u);
    EXPECT_EQ(d2f->nth(0)->first, 1u);
    EXPECT_EQ(d2f->nth(1)->first, 4294967295u);
    EXPECT_EQ(d2f->at(1), (Pings{{500, 8}, {2147483647, 0}}));
}

TEST(RemotePings, RepeatedIdsKeepTheLastPing) {
    pb::RemotePings3 message;
    add(message.add_from_bridges(), 1, {4, 2, 4}, {40, 20, 41});
    add(message.add_from_bridges(), 1, {2, 9}, {21, 90});
    const RemotePings pings(message);
    const auto b2b = pings.bridge_to_bridge.shared();
    ASSERT_EQ(b2b->size(), 1u);
    EXPECT_EQ(b2b->at(1), (Pings{{2, 21}, {4, 41}, {9, 90}}));
}

TEST(RemotePings, ListsOfUnequalLengthPairOnlyWhatTheyHave) {
    pb::RemotePings3 message;
    add(message.add_from_bridges(), 1, {5, 6, 7}, {50});       // two ids without a ping
    add(message.add_from_finals(), 2, {5}, {50, 60, 70});      // surplus pings
    add(message.add_from_datacenters(), 3, {8, 9}, {});        // no pings at all
    const RemotePings pings(message);
    EXPECT_EQ(pings.bridge_to_bridge.shared()->at(1), (Pings{{5, 50}}));
    EXPECT_EQ(pings.final_to_bridge.shared()->at(2), (Pings{{5, 50}}));
    EXPECT_TRUE(pings.datacenter_to_final.shared()->at(3).empty());
}

TEST(RemotePings, IdsBeyondTheSignedRangeAreRejected) {
    const std::string expected = "bad numeric conversion: positive overflow";
    {
        pb::RemotePings3 message;
        add(message.add_from_bridges(), 2147483648u, {1}, {1});
        EXPECT_EQ(overflow_text(message), expected);
    }
    {
        pb::RemotePings3 message;
        add(message.add_from_bridges(), 1, {2147483648u}, {1});
        EXPECT_EQ(overflow_text(message), expected);
    }
    {
        pb::RemotePings3 message;
        add(message.add_from_finals(), 4294967295u, {}, {});
        EXPECT_EQ(overflow_text(message), expected);
    }
    {
        pb::RemotePings3 message;
        add(message.add_from_datacenters(), 4294967295u, {2147483648u}, {1});
        EXPECT_EQ(overflow_text(message), expected);
    }
}

TEST(RemotePings, EmptyMessageAndReleasedBorrows) {
    RemotePings pings{pb::RemotePings3()};
    EXPECT_TRUE(pings.bridge_to_bridge.shared()->empty());
    // Construction let go of every borrow.
    EXPECT_NO_THROW(pings.bridge_to_bridge.exclusive());
    EXPECT_NO_THROW(pings.final_to_bridge.exclusive());
    EXPECT_NO_THROW(pings.datacenter_to_final.exclusive());
}

}  // namespace
}  // namespace libcorvane
