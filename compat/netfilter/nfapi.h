#pragma once
// Our own shape of the NetFilter driver's user-mode library: the records, the
// event-handler bases and the calls the client makes. On Linux the calls go
// to an in-process driver model (nfapi_fake.h) that tests drive: they feed
// the handler's callbacks and read back what the client posted, installed
// and limited.
//
// Threads: every call may come from any thread; the model locks inside.

#include <cstddef>
#include <cstdint>

namespace nfapi {

using NF_STATUS = int;
inline constexpr NF_STATUS NF_STATUS_SUCCESS = 0;
inline constexpr NF_STATUS NF_STATUS_FAIL = -1;
inline constexpr NF_STATUS NF_STATUS_INVALID_ENDPOINT_ID = -2;
inline constexpr NF_STATUS NF_STATUS_NOT_INITIALIZED = -3;
inline constexpr NF_STATUS NF_STATUS_IO_ERROR = -4;
inline constexpr NF_STATUS NF_STATUS_REBOOT_REQUIRED = -5;

using ENDPOINT_ID = std::uint64_t;
using FLOWCTL_HANDLE = std::uint32_t;

// Room for a socket address of either family: 16 bytes of an IPv4 one
// (family, port, four address bytes, padding) or 28 of an IPv6 one (family,
// port, flow info, sixteen address bytes, scope id). Family 2 is IPv4, 23 IPv6.
inline constexpr std::size_t NF_MAX_ADDRESS_LENGTH = 28;
inline constexpr std::uint16_t NF_AF_INET = 2;
inline constexpr std::uint16_t NF_AF_INET6 = 23;
inline constexpr std::size_t NF_MAX_PROCESS_NAME = 260;

#pragma pack(push, 1)

// The options of a UDP datagram; a copy of it takes sizeof (9) plus
// optionsLength bytes.
struct NF_UDP_OPTIONS {
    std::uint32_t flags;
    std::int32_t optionsLength;
    unsigned char options[1];
};
inline constexpr std::size_t NF_UDP_OPTIONS_FIXED_SIZE = 9;

// An outgoing TCP connect request; the handler may rewrite remoteAddress.
struct NF_TCP_CONN_INFO {
    std::uint32_t filteringFlag;
    std::uint32_t processId;
    std::uint8_t direction;
    std::uint16_t ip_family;
    unsigned char localAddress[NF_MAX_ADDRESS_LENGTH];
    unsigned char remoteAddress[NF_MAX_ADDRESS_LENGTH];
};

// A UDP socket as the driver first sees it.
struct NF_UDP_CONN_INFO {
    std::uint32_t processId;
    std::uint16_t ip_family;
    unsigned char localAddress[NF_MAX_ADDRESS_LENGTH];
};

struct NF_UDP_CONN_REQUEST {
    std::uint32_t filteringFlag;
    std::uint32_t processId;
    std::uint16_t ip_family;
    unsigned char localAddress[NF_MAX_ADDRESS_LENGTH];
    unsigned char remoteAddress[NF_MAX_ADDRESS_LENGTH];
};

// One filtering rule, 643 bytes. Zero-filled, then the used fields set.
struct NF_RULE_EX {
    std::int32_t protocol;  // 0 any, 6 TCP, 17 UDP
    std::uint32_t processId;
    std::uint8_t direction;  // 0 any, 1 in, 2 out
    std::uint16_t localPort;
    std::uint16_t remotePort;
    std::uint16_t ip_family;  // 0 any, 2 IPv4, 23 IPv6
    unsigned char localIpAddress[16];
    unsigned char localIpAddressMask[16];
    unsigned char remoteIpAddress[16];
    unsigned char remoteIpAddressMask[16];
    std::uint32_t filteringFlag;
    char16_t processName[NF_MAX_PROCESS_NAME];
    std::uint16_t localPortRange[2];
    std::uint16_t remotePortRange[2];
    unsigned char redirectTo[NF_MAX_ADDRESS_LENGTH];
    std::uint32_t localProxyProcessId;
};

struct NF_FLOWCTL_DATA {
    std::uint64_t inLimit;   // bytes per second, 0: none
    std::uint64_t outLimit;
};

#pragma pack(pop)

static_assert(sizeof(NF_RULE_EX) == 643);
static_assert(sizeof(NF_UDP_OPTIONS) == NF_UDP_OPTIONS_FIXED_SIZE);

// The driver's callbacks, in the driver's order, on its own threads.
class NF_EventHandler {
public:
    virtual void threadStart() = 0;
    virtual void threadEnd() = 0;
    virtual void tcpConnectRequest(ENDPOINT_ID id, NF_TCP_CONN_INFO* info) = 0;
    virtual void tcpConnected(ENDPOINT_ID id, NF_TCP_CONN_INFO* info) = 0;
    virtual void tcpClosed(ENDPOINT_ID id, NF_TCP_CONN_INFO* info) = 0;
    virtual void tcpReceive(ENDPOINT_ID id, const char* buf, int len) = 0;
    virtual void tcpSend(ENDPOINT_ID id, const char* buf, int len) = 0;
    virtual void tcpCanReceive(ENDPOINT_ID id) = 0;
    virtual void tcpCanSend(ENDPOINT_ID id) = 0;
    virtual void udpCreated(ENDPOINT_ID id, NF_UDP_CONN_INFO* info) = 0;
    virtual void udpConnectRequest(ENDPOINT_ID id, NF_UDP_CONN_REQUEST* request) = 0;
    virtual void udpClosed(ENDPOINT_ID id, NF_UDP_CONN_INFO* info) = 0;
    virtual void udpReceive(ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                            NF_UDP_OPTIONS* options) = 0;
    virtual void udpSend(ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                         NF_UDP_OPTIONS* options) = 0;
    virtual void udpCanReceive(ENDPOINT_ID id) = 0;
    virtual void udpCanSend(ENDPOINT_ID id) = 0;

protected:
    ~NF_EventHandler() = default;
};

// Read-only observation of every IP packet.
class NF_IPEventHandler {
public:
    virtual void ipReceive(const char* buf, int len, const void* options) = 0;
    virtual void ipSend(const char* buf, int len, const void* options) = 0;

protected:
    ~NF_IPEventHandler() = default;
};

// The driver's word on a connect request it could not carry out as its
// handler answered it: refused (an earlier connection's tracking entry on
// its four-tuple could not be taken away), or sent on where it was going,
// unredirected (the redirect could not be put in place). `info` is the
// connect as it was asked for, before the handler changed it; `reason`
// says what happened and why. On the driver thread that judged the
// connect, after tcpConnectRequest returned and before the connect goes on.
class NF_ConnectEventHandler {
public:
    virtual void tcpConnectFailed(ENDPOINT_ID id, NF_TCP_CONN_INFO* info, const char* reason) = 0;

protected:
    ~NF_ConnectEventHandler() = default;
};

// The driver's word on its own rules, on a driver thread of its own:
// another program deleted them (a firewall reload deletes every table) and
// the driver put them back at once (`rulesRestored`), or could not
// (`rulesLost`: the traffic goes on as if the driver were not there, until
// nf_free). Each text is one line that says what happened.
class NF_DriverEventHandler {
public:
    virtual void rulesRestored(const char* what) = 0;
    virtual void rulesLost(const char* reason) = 0;

protected:
    ~NF_DriverEventHandler() = default;
};

NF_STATUS nf_init(const char* driver_name, NF_EventHandler* handler);
void nf_free();
int nf_getExtensionsVersion();
NF_STATUS nf_setIPEventHandler(NF_IPEventHandler* handler);
// Null: none. nf_free forgets it.
NF_STATUS nf_setConnectEventHandler(NF_ConnectEventHandler* handler);
// Null: none. nf_free forgets it.
NF_STATUS nf_setDriverEventHandler(NF_DriverEventHandler* handler);
NF_STATUS nf_setRulesEx(const NF_RULE_EX* rules, int count);
NF_STATUS nf_udpPostSend(ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                         const NF_UDP_OPTIONS* options);
NF_STATUS nf_udpPostReceive(ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                            const NF_UDP_OPTIONS* options);
NF_STATUS nf_udpDisableFiltering(ENDPOINT_ID id);
NF_STATUS nf_udpEnableFiltering(ENDPOINT_ID id);
// Non-zero with the image path written (NUL-terminated, at most `size` units).
int nf_getProcessNameFromKernel(std::uint32_t pid, char16_t* buf, std::uint32_t size);
NF_STATUS nf_addFlowCtl(const NF_FLOWCTL_DATA* data, FLOWCTL_HANDLE* handle);
NF_STATUS nf_modifyFlowCtl(FLOWCTL_HANDLE handle, const NF_FLOWCTL_DATA* data);
NF_STATUS nf_deleteFlowCtl(FLOWCTL_HANDLE handle);
NF_STATUS nf_setTCPFlowCtl(ENDPOINT_ID id, FLOWCTL_HANDLE handle);
NF_STATUS nf_setUDPFlowCtl(ENDPOINT_ID id, FLOWCTL_HANDLE handle);

// A handler that ignores everything; back-ends override what they need.
class NfEventHandler : public NF_EventHandler {
public:
    void threadStart() override {}
    void threadEnd() override {}
    void tcpConnectRequest(ENDPOINT_ID, NF_TCP_CONN_INFO*) override {}
    void tcpConnected(ENDPOINT_ID, NF_TCP_CONN_INFO*) override {}
    void tcpClosed(ENDPOINT_ID, NF_TCP_CONN_INFO*) override {}
    void tcpReceive(ENDPOINT_ID, const char*, int) override {}
    void tcpSend(ENDPOINT_ID, const char*, int) override {}
    void tcpCanReceive(ENDPOINT_ID) override {}
    void tcpCanSend(ENDPOINT_ID) override {}
    void udpCreated(ENDPOINT_ID, NF_UDP_CONN_INFO*) override {}
    void udpConnectRequest(ENDPOINT_ID, NF_UDP_CONN_REQUEST*) override {}
    void udpClosed(ENDPOINT_ID, NF_UDP_CONN_INFO*) override {}
    void udpReceive(ENDPOINT_ID, const unsigned char*, const char*, int, NF_UDP_OPTIONS*) override {}
    void udpSend(ENDPOINT_ID, const unsigned char*, const char*, int, NF_UDP_OPTIONS*) override {}
    void udpCanReceive(ENDPOINT_ID) override {}
    void udpCanSend(ENDPOINT_ID) override {}

protected:
    ~NfEventHandler() = default;
};

}  // namespace nfapi
