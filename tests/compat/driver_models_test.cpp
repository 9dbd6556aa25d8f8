// The two packet-driver models the client's diversion runs against on
// Linux: what a test feeds comes out of the calls, and what the client
// sends, posts, installs and limits is recorded.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "compat/ndisapi/ndisapi_fake.h"
#include "compat/netfilter/nfapi_fake.h"

namespace {

using namespace ndisapi;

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
    for (std::uint8_t i = 0; i < 12; ++i) fake::capture(adapter, i % 2 == 0 ? 1u : 2u, {i});
    EXPECT_TRUE(event->wait(std::chrono::milliseconds(0)));

    std::vector<INTERMEDIATE_BUFFER> buffers(10);
    ETH_M_REQUEST read{adapter, 10, 0, {}};
    for (int i = 0; i < 10; ++i) read.EthPacket[i] = &buffers[i];
    ASSERT_TRUE(api.ReadPackets(&read));
    EXPECT_EQ(read.dwPacketsSuccess, 10u);
    EXPECT_EQ(buffers[3].m_dwDeviceFlags, PACKET_FLAG_ON_RECEIVE);
    EXPECT_EQ(buffers[3].m_IBuffer[0], 3);
    EXPECT_EQ(fake::queued(adapter), 2u);

    ETH_REQUEST one{adapter, &buffers[0]};
    EXPECT_TRUE(api.SendPacketToMstcp(&one));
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
    EXPECT_FALSE(api.SetPacketEvent(reinterpret_cast<HANDLE>(0x1), event));
}

TEST(NetFilterModel, StatusesPostsFlowControlAndNames) {
    nfapi::fake::reset();
    nfapi::fake::set_status("init", nfapi::NF_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(nfapi::nf_init("nfcorvan", nullptr), nfapi::NF_STATUS_NOT_INITIALIZED);
    nfapi::fake::set_status("init", nfapi::NF_STATUS_SUCCESS);
    EXPECT_EQ(nfapi::nf_init("nfcorvan", nullptr), nfapi::NF_STATUS_SUCCESS);
    EXPECT_EQ(nfapi::nf_getExtensionsVersion(), 1);

    nfapi::NF_RULE_EX rules[2] = {};
    rules[1].filteringFlag = 16;
    ASSERT_EQ(nfapi::nf_setRulesEx(rules, 2), 0);
    ASSERT_EQ(nfapi::fake::rules().size(), 2u);
    // Copied out first: the check takes a reference, which the packed
    // record's misaligned field cannot bind.
    const std::uint32_t flag = nfapi::fake::rules()[1].filteringFlag;
    EXPECT_EQ(flag, 16u);

    unsigned char options[12] = {};
    const std::int32_t length = 3;
    std::memcpy(options + 4, &length, 4);
    unsigned char remote[28] = {2};
    ASSERT_EQ(nfapi::nf_udpPostReceive(5, remote, "abc", 3, reinterpret_cast<const nfapi::NF_UDP_OPTIONS*>(options)), 0);
    const auto posted = nfapi::fake::take_posted_receives();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].options.size(), 12u);
    EXPECT_TRUE(nfapi::fake::take_posted_receives().empty());

    nfapi::NF_FLOWCTL_DATA limits{1000, 2000};
    nfapi::FLOWCTL_HANDLE handle = 0;
    ASSERT_EQ(nfapi::nf_addFlowCtl(&limits, &handle), 0);
    ASSERT_EQ(nfapi::nf_setTCPFlowCtl(9, handle), 0);
    EXPECT_EQ(nfapi::fake::tcp_flow_controls().at(9), handle);
    ASSERT_EQ(nfapi::nf_setTCPFlowCtl(9, 0), 0);
    EXPECT_TRUE(nfapi::fake::tcp_flow_controls().empty());
    EXPECT_EQ(nfapi::nf_deleteFlowCtl(handle), 0);
    EXPECT_NE(nfapi::nf_deleteFlowCtl(handle), 0);

    nfapi::fake::set_process_name(42, u"C:\\Games\\game.exe");
    char16_t name[8];
    EXPECT_NE(nfapi::nf_getProcessNameFromKernel(42, name, 8), 0);
    EXPECT_EQ(std::u16string(name), u"C:\\Game");  // cut to the buffer
    EXPECT_EQ(nfapi::nf_getProcessNameFromKernel(43, name, 8), 0);
}

}  // namespace
