// Reading a TCP bridge's stream: large reads, from which every whole
// message is handed on, however the stream is cut.

#include <gtest/gtest.h>

#include "tests/libcorvane/tunnel/pool_fixture.h"

namespace libcorvane::test {
namespace {

class ReadingTest : public PoolFixture {
protected:
    void SetUp() override {
        network->set_routes({route(1)});
        pool = make_pool(BridgePool::kProtocolTcp, 1, 0);
        start(pool);
        socket = pool->sockets()[0];
        ASSERT_TRUE(socket);
    }

    // Data packets `first`, `first` + 1, ... with these payloads, as one stream.
    std::vector<std::uint8_t> stream(std::uint64_t first, const std::vector<std::string>& payloads,
                                     bool confirm = false) {
        std::vector<std::uint8_t> bytes;
        for (const auto& payload : payloads) {
            const auto message = relay_standin::data_packet(
                bridges[0]->gid(), first++, {reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()},
                confirm);
            bytes.insert(bytes.end(), message.begin(), message.end());
        }
        return bytes;
    }

    // Sends the bytes from `from` to `to` and waits until the pool has read them.
    void feed(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
        const std::uint64_t before = socket->bytes_received();
        bridges[0]->send_tcp(std::vector<std::uint8_t>(bytes.begin() + from, bytes.begin() + to));
        ASSERT_TRUE(run_until(io, [&] { return socket->bytes_received() == before + (to - from); }));
    }

    const std::string& received() { return host.connections[pool->descriptor()].received; }

    std::shared_ptr<BridgePool> pool;
    std::shared_ptr<BridgePoolSocket> socket;
};

TEST_F(ReadingTest, MessagesCutAtEveryByteArriveWholeAndInOrder) {
    const std::vector<std::string> payloads{"first", "2", "a third, longer payload"};
    std::uint64_t number = 1;
    std::string expected;
    const std::size_t length = stream(1, payloads).size();
    for (std::size_t cut = 1; cut < length; ++cut) {
        SCOPED_TRACE(cut);
        const auto bytes = stream(number, payloads);
        feed(bytes, 0, cut);
        feed(bytes, cut, bytes.size());
        number += payloads.size();
        for (const auto& p : payloads) {
            expected += p;
        }
        ASSERT_EQ(received(), expected);
    }
    EXPECT_EQ(pool->next_downstream_number(), number);
    EXPECT_FALSE(socket->broken());
}

TEST_F(ReadingTest, ManyMessagesInOneReadAndOneLargerThanARead) {
    // Several hundred small messages in one write, then one of 300 KiB fed
    // a byte, a header and a few reads at a time, then small ones again.
    std::vector<std::string> small;
    std::string expected;
    for (int i = 0; i < 400; ++i) {
        small.push_back(std::to_string(i) + ";");
        expected += small.back();
    }
    const auto many = stream(1, small);
    feed(many, 0, many.size());
    EXPECT_EQ(received(), expected);

    const std::string large(300 << 10, 'L');
    const auto big = stream(401, {large, "after"});
    const std::size_t cuts[] = {0, 1, 4, 5, 70'000, 200'000, big.size() - 3, big.size()};
    for (std::size_t i = 0; i + 1 < std::size(cuts); ++i) {
        feed(big, cuts[i], cuts[i + 1]);
    }
    expected += large + "after";
    EXPECT_EQ(received(), expected);

    const auto tail = stream(403, {"x", "y"});
    feed(tail, 0, tail.size());
    EXPECT_EQ(received(), expected + "xy");
    EXPECT_FALSE(socket->broken());
}

TEST_F(ReadingTest, TheConfirmationsOfOneReadLeaveTogether) {
    ASSERT_TRUE(run_until(io, [&] { return !socket->has(BridgePoolSocket::kSending); }));
    const auto bytes = stream(1, {"a", "b", "c", "d", "e"}, true);
    const std::uint64_t before = socket->bytes_received();
    bridges[0]->send_tcp(bytes);
    // Handler by handler: once the read has been handed on, all five
    // confirmations are in the one send it started.
    while (socket->bytes_received() != before + bytes.size()) {
        io.restart();
        ASSERT_NE(io.run_one_for(std::chrono::seconds(10)), 0u);
    }
    EXPECT_EQ(received(), "abcde");
    EXPECT_EQ(socket->in_flight(), 5u);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kConfirmation) == 5; }));
    std::vector<std::uint64_t> confirmed;
    for (const auto* r : bridges[0]->of(wire::kConfirmation)) {
        confirmed.push_back(number_of(*r, wire::kConfirmedNumber));
    }
    EXPECT_EQ(confirmed, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace libcorvane::test
