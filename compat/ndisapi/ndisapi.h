#pragma once
// Our own shape of the packet-filter driver's user-mode library as the
// client calls it: the adapter list, adapter modes, packet events, reading
// and sending packet buffers, and the static filter table. On Linux it is
// backed by an in-process driver model (ndisapi_fake.h) that tests drive:
// they list adapters, feed frames and read back what the client sent.
//
// Threads: every call may come from any thread; the model locks inside,
// except on an adapter's frame path: one thread captures its frames and one
// reads them, through a ring without the model's lock.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace ndisapi {

using HANDLE = void*;

inline constexpr std::size_t ADAPTER_NAME_SIZE = 256;
inline constexpr std::size_t ADAPTER_LIST_SIZE = 32;
inline constexpr std::size_t ETHER_ADDR_LENGTH = 6;
inline constexpr std::size_t MAX_ETHER_FRAME = 1514;
inline constexpr std::uint32_t MSTCP_FLAG_SENT_TUNNEL = 1;  // adapter mode: capture what the host sends
inline constexpr std::uint32_t MSTCP_FLAG_RECV_TUNNEL = 2;  // ... and what it receives
inline constexpr std::uint32_t PACKET_FLAG_ON_SEND = 1;     // the host sent the packet
inline constexpr std::uint32_t PACKET_FLAG_ON_RECEIVE = 2;  // the host received it

// A manual-reset event over an eventfd: set while packets wait, until
// reset. Its descriptor is readable exactly while it is set, so a waiter
// can poll several events at once.
class Event {
public:
    Event();
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void set();
    void reset();
    bool is_set() const;
    // True when set before the timeout.
    bool wait(std::chrono::milliseconds timeout) const;
    // -1 when the system refused an eventfd.
    int fd() const { return fd_; }

private:
    mutable std::mutex mutex_;
    int fd_ = -1;
    bool set_ = false;
};

struct TCP_AdapterList {
    std::uint32_t m_nAdapterCount = 0;
    unsigned char m_szAdapterNameList[ADAPTER_LIST_SIZE][ADAPTER_NAME_SIZE] = {};
    HANDLE m_nAdapterHandle[ADAPTER_LIST_SIZE] = {};
    unsigned char m_czCurrentAddress[ADAPTER_LIST_SIZE][ETHER_ADDR_LENGTH] = {};
    std::uint16_t m_usMTU[ADAPTER_LIST_SIZE] = {};
};

struct ADAPTER_MODE {
    HANDLE hAdapterHandle = nullptr;
    std::uint32_t dwFlags = 0;
};

// One packet: direction flags, frame length and the Ethernet frame.
struct INTERMEDIATE_BUFFER {
    std::uint32_t m_dwDeviceFlags = 0;
    std::uint32_t m_Length = 0;
    unsigned char m_IBuffer[MAX_ETHER_FRAME] = {};
};

struct ETH_REQUEST {
    HANDLE hAdapterHandle = nullptr;
    INTERMEDIATE_BUFFER* EthPacket = nullptr;
};

// Up to `dwPacketsNumber` packets in one call; the driver says how many it filled.
struct ETH_M_REQUEST {
    HANDLE hAdapterHandle = nullptr;
    std::uint32_t dwPacketsNumber = 0;
    std::uint32_t dwPacketsSuccess = 0;
    INTERMEDIATE_BUFFER* EthPacket[10] = {};
};

inline constexpr std::uint32_t FILTER_PACKET_PASS = 1;
inline constexpr std::uint32_t FILTER_PACKET_DROP = 2;
inline constexpr std::uint32_t FILTER_PACKET_REDIRECT = 3;
inline constexpr std::uint32_t FILTER_PACKET_DROP_RDR = 5;  // captured for the application only
inline constexpr std::uint32_t NETWORK_LAYER_VALID = 2;
inline constexpr std::uint32_t IPV4 = 1;
inline constexpr std::uint32_t IPV6 = 2;
inline constexpr std::uint32_t IP_V4_FILTER_DEST_ADDRESS = 2;  // also IP_V6_...
inline constexpr std::uint32_t IP_V4_FILTER_PROTOCOL = 4;

// One row of the static filter table: which frames it matches (direction,
// network layer, destination subnet or protocol) and what happens to them.
// Addresses and masks in network byte order; IPv4 uses the first 4 bytes.
struct STATIC_FILTER {
    std::uint64_t m_Adapter = 0;  // 0: every adapter
    std::uint32_t m_dwDirectionFlags = 0;
    std::uint32_t m_FilterAction = 0;
    std::uint32_t m_ValidFields = 0;
    std::uint32_t m_NetworkFilterSelector = 0;  // IPV4 or IPV6
    std::uint32_t m_NetworkValidFields = 0;
    unsigned char m_DestAddress[16] = {};
    unsigned char m_DestMask[16] = {};
    std::uint8_t m_Protocol = 0;
};

// Rows in match order; the first matching row decides.
struct STATIC_FILTER_TABLE {
    std::uint32_t m_TableSize = 0;
    std::vector<STATIC_FILTER> m_StaticFilters;
};

class CNdisApi {
public:
    explicit CNdisApi(const char* driver_name = "NDCORVAN");
    // Closing the driver's last handle undoes every adapter's capture mode
    // and packet event, and drops what was queued.
    ~CNdisApi();
    CNdisApi(const CNdisApi&) = delete;
    CNdisApi& operator=(const CNdisApi&) = delete;

    bool IsDriverLoaded() const;
    std::uint32_t GetVersion() const;
    bool SetAdapterListChangeEvent(const std::shared_ptr<Event>& event);
    bool SetPacketFilterTable(const STATIC_FILTER_TABLE* table);
    bool GetTcpipBoundAdaptersInfo(TCP_AdapterList* list) const;
    bool SetPacketEvent(HANDLE adapter, const std::shared_ptr<Event>& event);
    bool SetAdapterMode(const ADAPTER_MODE* mode);
    bool FlushAdapterPacketQueue(HANDLE adapter);
    // The number of packets read into the request's buffers.
    bool ReadPackets(ETH_M_REQUEST* request);
    bool SendPacketsToAdapter(const ETH_M_REQUEST* request);
    bool SendPacketsToMstcp(const ETH_M_REQUEST* request);
    bool SendPacketToAdapter(const ETH_REQUEST* request);
    bool SendPacketToMstcp(const ETH_REQUEST* request);
};

}  // namespace ndisapi
