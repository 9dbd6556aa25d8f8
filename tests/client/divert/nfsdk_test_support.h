#pragma once
// The diversion object on the NetFilter back-end over the in-process driver
// model: apps with rules, owners by local port, the system's TCP table as a
// list of rows, and the driver's records built from address texts.

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/divert/winpkf_thread.h"
#include "client/proxy/protocol_control_blocks.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/divert/winpkf_test_support.h"

namespace corvane::nfsdk_test {

// The driver's socket address of "address" and a host-order port.
nfapi::NF_UDP_CONN_INFO udp_socket(std::uint32_t pid, const char* address, std::uint16_t port);
NfSocketAddress socket_address(const char* address, std::uint16_t port);
nfapi::NF_TCP_CONN_INFO connect_request(std::uint32_t pid, const char* local, std::uint16_t local_port,
                                        const char* remote, std::uint16_t remote_port);
// (address text, host-order port) of a socket address.
std::pair<std::string, std::uint16_t> address_of(const unsigned char* address);

struct Closed {
    std::uint64_t descriptor;
    std::string reason;
};

struct NfRig {
    NfRig();
    ~NfRig();

    // The diversion over the apps so far; TCP ports 5001 (IPv4), 5002 (IPv6).
    std::shared_ptr<WinpkFilterThread> make();

    std::vector<std::unique_ptr<winpkf_test::HookedApp>> apps;
    std::shared_ptr<ProtocolControlBlocks> pcbs = std::make_shared<ProtocolControlBlocks>();
    WinpkFilterThread::Environment env;
    std::map<std::uint16_t, std::shared_ptr<ProxyConnOwner>> owners;  // by the local port
    std::shared_ptr<WinpkFilterThread> thread;

    std::mutex mutex;
    std::vector<ConnectionInfo> system_tcp;  // the rows the closer walks
    std::vector<ConnectionInfo> reset;       // the rows it reset
    int walks = 0;
    std::vector<Closed> closed;
};

}  // namespace corvane::nfsdk_test
