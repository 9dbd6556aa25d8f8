// The containers of the data path: the list of unconfirmed packets, the
// socket's send queue, and the reuse of packet storage.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "libcorvane/tunnel/outbound_packet.h"
#include "libcorvane/tunnel/outbound_packet_list.h"
#include "libcorvane/tunnel/packet_queue.h"

namespace libcorvane {
namespace {

std::shared_ptr<OutboundPacket> numbered(std::uint64_t n) {
    auto p = make_outbound_packet(16);
    p->number = n;
    p->queued = true;
    return p;
}

std::vector<std::uint64_t> numbers(const OutboundPacketList& list) {
    std::vector<std::uint64_t> out;
    list.for_each([&](const std::shared_ptr<OutboundPacket>& p) { out.push_back(*p->number); });
    return out;
}

TEST(OutboundPacketListTest, FindsAndRemovesInAnyOrder) {
    OutboundPacketList list;
    for (std::uint64_t n = 1; n <= 300; ++n) {
        list.push_back(numbered(n));
    }
    EXPECT_EQ(list.find(150)->number, 150u);
    EXPECT_FALSE(list.find(301));
    // Out of order removals, enough to make the list compact itself.
    for (std::uint64_t n = 2; n <= 300; n += 2) {
        EXPECT_TRUE(list.erase(n));
    }
    EXPECT_FALSE(list.erase(2));
    EXPECT_EQ(list.size(), 150u);
    for (std::uint64_t n = 1; n <= 200; n += 2) {
        EXPECT_TRUE(list.erase(n));
    }
    EXPECT_EQ(list.size(), 50u);
    EXPECT_EQ(numbers(list).front(), 201u);
    EXPECT_EQ(list.find(299)->number, 299u);
    EXPECT_FALSE(list.find(200));

    const std::size_t removed = list.remove_if([](const OutboundPacket& p) { return *p.number > 250; },
                                               [](const OutboundPacket& p) { EXPECT_GT(*p.number, 250u); });
    EXPECT_EQ(removed, 25u);
    EXPECT_EQ(numbers(list).back(), 249u);
    list.push_back(numbered(1000));
    EXPECT_EQ(list.find(1000)->number, 1000u);
    EXPECT_THROW(list.push_back(numbered(999)), std::logic_error);
}

TEST(OutboundPacketListTest, RemovedPacketsAreNoLongerQueued) {
    OutboundPacketList list;
    auto p = numbered(1);
    list.push_back(p);
    list.erase(1);
    EXPECT_FALSE(p->queued);
    EXPECT_TRUE(list.empty());
}

TEST(PacketQueueTest, KeepsOrderAcrossGrowthAndWrapping) {
    PacketQueue queue;
    std::uint64_t next_in = 1, next_out = 1;
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 37; ++i) {
            queue.push_back(numbered(next_in++));
        }
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(*queue.pop_front()->number, next_out++);
        }
    }
    EXPECT_EQ(queue.size(), 35u);
    EXPECT_EQ(*queue[0]->number, next_out);
    queue.clear();
    EXPECT_TRUE(queue.empty());
}

TEST(OutboundPacketTest, StorageOfReleasedPacketsIsReusedBySize) {
    const OutboundPacket* large = nullptr;
    const OutboundPacket* small = nullptr;
    {
        auto p = make_outbound_packet(2000);
        p->body.resize(1900);
        p->number = 7;
        p->queued = p->confirmed = true;
        p->deliveries.push_back({});
        large = p.get();
        auto q = make_outbound_packet(40);
        small = q.get();
    }
    EXPECT_GE(cached_outbound_packets(), 2u);
    // A control message does not take a data packet's storage, and the other
    // way round.
    auto control = make_outbound_packet(50);
    EXPECT_EQ(control.get(), small);
    auto data = make_outbound_packet(1500);
    EXPECT_EQ(data.get(), large);
    EXPECT_TRUE(data->body.empty());
    EXPECT_GE(data->body.capacity(), 2000u);
    EXPECT_FALSE(data->number);
    EXPECT_FALSE(data->queued);
    EXPECT_FALSE(data->confirmed);
    EXPECT_TRUE(data->deliveries.empty());
}

TEST(OutboundPacketTest, AnEndedConnectionLeavesFewPacketsForReuse) {
    release_outbound_packet_memory();
    {
        // A window's worth of confirmations and data alive at once, as a
        // bulk transfer over a mixed route has.
        std::vector<std::shared_ptr<OutboundPacket>> alive;
        for (int i = 0; i < 3000; ++i) {
            alive.push_back(make_outbound_packet(i % 3 == 0 ? 1300 : 50));
        }
    }
    ASSERT_GE(cached_outbound_packets(), 2000u);
    ASSERT_GE(cached_packet_control_blocks(), 3000u);
    release_outbound_packet_memory();
    // The flows still running find enough for their next messages; the
    // transfer's thousands do not stay with the thread.
    EXPECT_GT(cached_outbound_packets(), 0u);
    EXPECT_LE(cached_outbound_packets(), 128u);
    EXPECT_GT(cached_packet_control_blocks(), 0u);
    EXPECT_LE(cached_packet_control_blocks(), 256u);
    const std::size_t kept = cached_outbound_packets();
    auto reused = make_outbound_packet(50);
    EXPECT_EQ(cached_outbound_packets(), kept - 1);
}

}  // namespace
}  // namespace libcorvane
