// The two packet-driver models the client's diversion runs against on
// Linux: what a test feeds comes out of the calls, and what the client
// sends, posts, installs and limits is recorded.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "compat/ndisapi/ndisapi_fake.h"
#include "compat/netfilter/nfapi_fake.h"

namespace {

using namespace ndisapi;

// Each call is tried before and after the state it needs exists: the adapter list fails until the
// driver is loaded, and frames are taken only once the adapter has a mode. Reordering the set-up
// lines would change what the expectations prove.
TEST(PacketFilterModel, AdaptersModesEventsReadsAndSends) {
    fake::reset();
    CNdisApi api;
    TCP_AdapterList list;
    EXPECT_FALSE(api.IsDriverLoaded());
    EXPECT_FALSE(api.GetTcpipBoundAdaptersInfo(&list));
    fake::set_driver_loaded(true, 0x03040506);
    fake::Adapter eth{"eth0", {0, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}, 1500};
    HANDLE adapter = fake::add_adapter(eth);
    ASSERT_TRUE(api.GetTcpipBoundAdaptersInfo(&list));
    ASSERT_EQ(list.m_nAdapterCount, 1u);
    EXPECT_EQ(list.m_nAdapterHandle[0], adapter);
    EXPECT_STREQ(reinterpret_cast<const char*>(list.m_szAdapterNameList[0]), "eth0");
    EXPECT_EQ(list.m_czCurrentAddress[0][5], 0x5e);
    EXPECT_EQ(api.GetVersion(), 0x03040506u);

    // Nothing is captured before the adapter's mode asks for it.
    fake::capture(adapter, PACKET_FLAG_ON_SEND, {1, 2, 3});
    EXPECT_EQ(fake::queued(adapter), 0u);
    ADAPTER_MODE mode{adapter, MSTCP_FLAG_SENT_TUNNEL | MSTCP_FLAG_RECV_TUNNEL};
    ASSERT_TRUE(api.SetAdapterMode(&mode));
    auto event = std::make_shared<Event>();
    ASSERT_TRUE(api.SetPacketEvent(adapter, event));
    // Twelve one-byte frames whose byte is their index, with even ones flagged as sent and odd
    // ones as received. Twelve is more than one read of ten can take.
    for (std::uint8_t i = 0; i < 12; ++i) fake::capture(adapter, i % 2 == 0 ? 1u : 2u, {i});
    // A zero wait passes only if the captures have already set the event.
    EXPECT_TRUE(event->wait(std::chrono::milliseconds(0)));

    std::vector<INTERMEDIATE_BUFFER> buffers(10);
    ETH_M_REQUEST read{adapter, 10, 0, {}};
    // The request holds pointers, not storage: the frames land in `buffers`, which must stay in
    // place while `read` is used.
    for (int i = 0; i < 10; ++i) read.EthPacket[i] = &buffers[i];
    ASSERT_TRUE(api.ReadPackets(&read));
    EXPECT_EQ(read.dwPacketsSuccess, 10u);
    // Index 3 is odd, so it carries the receive flag, and its only byte is 3. Two of the twelve
    // frames stay queued.
    EXPECT_EQ(buffers[3].m_dwDeviceFlags, PACKET_FLAG_ON_RECEIVE);
    EXPECT_EQ(buffers[3].m_IBuffer[0], 3);
    EXPECT_EQ(fake::queued(adapter), 2u);

    ETH_REQUEST one{adapter, &buffers[0]};
    EXPECT_TRUE(api.SendPacketToMstcp(&one));
    // The same request now serves for sending, and its count limits it to the first two buffers.
    // With the single send before it, that records three frames: 0 to the stack, then 0 and 1 to
    // the adapter.
    read.dwPacketsNumber = 2;
    EXPECT_TRUE(api.SendPacketsToAdapter(&read));
    const auto sent = fake::sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(sent[0].to_stack);
    EXPECT_FALSE(sent[1].to_stack);
    EXPECT_EQ(sent[2].frame, std::vector<std::uint8_t>{1});

    ASSERT_TRUE(api.FlushAdapterPacketQueue(adapter));
    EXPECT_EQ(fake::queued(adapter), 0u);
    STATIC_FILTER_TABLE table{1, {STATIC_FILTER{0, 3, FILTER_PACKET_PASS}}};
    EXPECT_TRUE(api.SetPacketFilterTable(&table));
    EXPECT_EQ(fake::filter_tables().back().m_StaticFilters.at(0).m_FilterAction, FILTER_PACKET_PASS);
    // A handle that `add_adapter` did not give is refused.
    EXPECT_FALSE(api.SetPacketEvent(reinterpret_cast<HANDLE>(0x1), event));
}

// The frames an adapter captured wait in a ring of fixed slots between the
// capturing thread and the reader.
class PacketFilterQueue : public ::testing::Test {
protected:
    // Tests start with an empty ring, a mode that captures both directions and an event attached.
    // The pointers in `read` are set once here, so `buffers` must not be resized afterwards.
    void SetUp() override {
        fake::reset();
        fake::set_driver_loaded(true);
        adapter = fake::add_adapter(fake::Adapter{"eth0", {}, 1500});
        ADAPTER_MODE mode{adapter, MSTCP_FLAG_SENT_TUNNEL | MSTCP_FLAG_RECV_TUNNEL};
        ASSERT_TRUE(api.SetAdapterMode(&mode));
        ASSERT_TRUE(api.SetPacketEvent(adapter, event));
        for (int i = 0; i < 10; ++i) read.EthPacket[i] = &buffers[i];
    }

    // A frame that says its number (and a length that does too).
    static std::vector<std::uint8_t> frame(std::uint32_t n) {
        // Lengths run from 20 to 69, so the number always fits in the first four bytes. Frame 57
        // has 20 + 7 = 27 bytes; a slot that kept an earlier frame's length would usually show in
        // `read_all`.
        std::vector<std::uint8_t> bytes(20 + n % 50, 0);
        std::memcpy(bytes.data(), &n, sizeof n);
        return bytes;
    }

    // Reads what waits; the numbers of the frames, in order, checked whole.
    std::vector<std::uint32_t> read_all() {
        std::vector<std::uint32_t> numbers;
        read.hAdapterHandle = adapter;
        read.dwPacketsNumber = 10;
        // A read that returns false ends the loop, which is how an empty ring shows. The last
        // successful read may bring fewer than ten frames, so only `dwPacketsSuccess` buffers are
        // looked at.
        while (api.ReadPackets(&read)) {
            EXPECT_LE(read.dwPacketsSuccess, 10u);
            for (std::uint32_t i = 0; i < read.dwPacketsSuccess; ++i) {
                std::uint32_t n = 0;
                std::memcpy(&n, buffers[i].m_IBuffer, sizeof n);
                EXPECT_EQ(buffers[i].m_Length, frame(n).size());
                EXPECT_EQ(buffers[i].m_dwDeviceFlags, n % 2 == 0 ? PACKET_FLAG_ON_SEND : PACKET_FLAG_ON_RECEIVE);
                numbers.push_back(n);
            }
        }
        return numbers;
    }

    // The range leaves out `to`: `numbered(0, 3)` gives 0, 1, 2, and equal bounds give an empty
    // list.
    static std::vector<std::uint32_t> numbered(std::uint32_t from, std::uint32_t to) {
        std::vector<std::uint32_t> numbers;
        for (std::uint32_t n = from; n < to; ++n) numbers.push_back(n);
        return numbers;
    }

    static std::uint32_t flags(std::uint32_t n) { return n % 2 == 0 ? PACKET_FLAG_ON_SEND : PACKET_FLAG_ON_RECEIVE; }

    CNdisApi api;
    HANDLE adapter = nullptr;
    std::shared_ptr<Event> event = std::make_shared<Event>();
    std::vector<INTERMEDIATE_BUFFER> buffers = std::vector<INTERMEDIATE_BUFFER>(10);
    ETH_M_REQUEST read{};
};

TEST_F(PacketFilterQueue, FramesComeOutInOrderAcrossTheRingsEnd) {
    // Batches of odd sizes, so that reads and writes cross the end at every place.
    std::uint32_t next = 0, expected = 0;
    // This thread reads only after offering a whole batch, so a batch must fit in the ring. The
    // numbers run on from batch to batch (0, 700, 1699 and so on), so a stale frame cannot pass
    // for a new one.
    for (const std::uint32_t batch : {700u, 999u, 1024u, 333u, 1000u}) {
        for (std::uint32_t i = 0; i < batch; ++i, ++next) {
            const auto bytes = frame(next);
            ASSERT_TRUE(fake::offer(adapter, flags(next), bytes.data(), bytes.size()));
        }
        EXPECT_TRUE(event->is_set());
        // Without the reset, the next batch's check would pass on this batch's signal.
        event->reset();
        EXPECT_EQ(read_all(), numbered(expected, next));
        expected = next;
        EXPECT_EQ(fake::queued(adapter), 0u);
    }
}

TEST_F(PacketFilterQueue, AFullRingHoldsTheCapturingThreadUntilTheReaderMakesRoom) {
    // With 300 frames more than there are slots, the capturing thread cannot finish before
    // something is read.
    const std::uint32_t total = static_cast<std::uint32_t>(fake::kQueueSlots) + 300;
    std::atomic<std::uint32_t> offered{0};
    std::atomic<bool> all_taken{true};
    std::thread capture([&] {
        for (std::uint32_t n = 0; n < total; ++n) {
            const auto bytes = frame(n);
            if (!fake::offer(adapter, flags(n), bytes.data(), bytes.size())) all_taken = false;
            // Counted after `offer` returns, so a frame still waiting for a slot is not included.
            ++offered;
        }
    });
    // The ring fills, and the capturing thread waits with the rest.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fake::queued(adapter) < fake::kQueueSlots && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // These checks must not return early: destroying a thread that has not been joined ends the
    // whole test program.
    EXPECT_EQ(fake::queued(adapter), fake::kQueueSlots);
    EXPECT_LT(offered.load(), total);
    std::vector<std::uint32_t> numbers;
    // `read_all` comes back whenever the ring is empty for a moment, so it is called until every
    // number has arrived or the deadline shared with the filling loop passes.
    while (numbers.size() < total && std::chrono::steady_clock::now() < deadline) {
        const auto more = read_all();
        numbers.insert(numbers.end(), more.begin(), more.end());
    }
    capture.join();
    EXPECT_TRUE(all_taken.load());
    // `offer` also returns true for a frame dropped after its wait, so this comparison is what
    // shows that none was lost or reordered.
    EXPECT_EQ(numbers, numbered(0, total));
}

TEST_F(PacketFilterQueue, AFullRingNobodyReadsLosesTheFrameAfterAWait) {
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> frames;
    for (std::uint32_t n = 0; n < fake::kQueueSlots; ++n) frames.emplace_back(flags(n), frame(n));
    fake::capture_all(adapter, frames);
    ASSERT_EQ(fake::queued(adapter), fake::kQueueSlots);
    const auto lost = frame(fake::kQueueSlots);
    // The clock starts once the ring is full, so it times only the one offer that finds no slot.
    const auto started = std::chrono::steady_clock::now();
    // Handled as a full device queue handles it: gone, and the capture goes on.
    EXPECT_TRUE(fake::offer(adapter, PACKET_FLAG_ON_SEND, lost.data(), lost.size()));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));
    // The lost frame's number is `kQueueSlots`, just past this range, and the frames queued before
    // it are untouched.
    EXPECT_EQ(read_all(), numbered(0, fake::kQueueSlots));
}

TEST(NetFilterModel, StatusesPostsFlowControlAndNames) {
    nfapi::fake::reset();
    nfapi::fake::set_status("init", nfapi::NF_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(nfapi::nf_init("nfcorvan", nullptr), nfapi::NF_STATUS_NOT_INITIALIZED);
    nfapi::fake::set_status("init", nfapi::NF_STATUS_SUCCESS);
    EXPECT_EQ(nfapi::nf_init("nfcorvan", nullptr), nfapi::NF_STATUS_SUCCESS);
    EXPECT_EQ(nfapi::nf_getExtensionsVersion(), 1);

    nfapi::NF_RULE_EX rules[2] = {};
    // Only the second rule is marked, so finding the value at index 1 shows that the order was
    // kept.
    rules[1].filteringFlag = 16;
    ASSERT_EQ(nfapi::nf_setRulesEx(rules, 2), 0);
    ASSERT_EQ(nfapi::fake::rules().size(), 2u);
    // Copied out first: the check takes a reference, which the packed
    // record's misaligned field cannot bind.
    const std::uint32_t flag = nfapi::fake::rules()[1].filteringFlag;
    EXPECT_EQ(flag, 16u);

    unsigned char options[12] = {};
    const std::int32_t length = 3;
    // The call gets no size for the options; the length of 3 at byte 4 is what tells it. Twelve
    // bytes are expected back, the whole array.
    std::memcpy(options + 4, &length, 4);
    unsigned char remote[28] = {2};
    ASSERT_EQ(nfapi::nf_udpPostReceive(5, remote, "abc", 3, reinterpret_cast<const nfapi::NF_UDP_OPTIONS*>(options)), 0);
    const auto posted = nfapi::fake::take_posted_receives();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].options.size(), 12u);
    // Taking the posted receives also empties the record.
    EXPECT_TRUE(nfapi::fake::take_posted_receives().empty());

    nfapi::NF_FLOWCTL_DATA limits{1000, 2000};
    nfapi::FLOWCTL_HANDLE handle = 0;
    ASSERT_EQ(nfapi::nf_addFlowCtl(&limits, &handle), 0);
    ASSERT_EQ(nfapi::nf_setTCPFlowCtl(9, handle), 0);
    EXPECT_EQ(nfapi::fake::tcp_flow_controls().at(9), handle);
    // Handle 0 takes the connection's limit away, and its entry goes with it.
    ASSERT_EQ(nfapi::nf_setTCPFlowCtl(9, 0), 0);
    EXPECT_TRUE(nfapi::fake::tcp_flow_controls().empty());
    EXPECT_EQ(nfapi::nf_deleteFlowCtl(handle), 0);
    EXPECT_NE(nfapi::nf_deleteFlowCtl(handle), 0);

    nfapi::fake::set_process_name(42, u"C:\\Games\\game.exe");
    char16_t name[8];
    // Here nonzero means a name was found, even a shortened one, and 0 means none, unlike the
    // calls above that return 0 on success. Eight units hold seven characters and the terminator.
    EXPECT_NE(nfapi::nf_getProcessNameFromKernel(42, name, 8), 0);
    EXPECT_EQ(std::u16string(name), u"C:\\Game");  // cut to the buffer
    EXPECT_EQ(nfapi::nf_getProcessNameFromKernel(43, name, 8), 0);
}

}  // namespace
