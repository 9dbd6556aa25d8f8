#pragma once
// The connection-tracking table of the namespace it is opened in, as the
// queue driver needs it for a connect it judges. The kernel files a new
// connect under an entry its four-tuple still has from an earlier
// connection whose end it did not count (one a server's reset closed before
// any FIN, one whose end it never saw), with that entry's address
// translation; the nat table sees only a new entry's first packet. A
// connect redirected where the earlier one was not would go straight to its
// server, and one left alone where the earlier one was redirected would go
// to the earlier redirect's target. The driver takes such an entry away
// while it judges the connect, before connection tracking files it. The
// local server asks it which connect a redirected connection it accepted
// came from.
//
// Threads: one object per thread that asks (each queue thread, the local
// server's I/O thread), used by that thread only.

#include <cstdint>
#include <string>

struct mnl_socket;

namespace nfapi::model {

// A TCP four-tuple as a packet carries it: the sender's side first, ports
// in network order, addresses of 4 or 16 bytes.
struct TcpTuple {
    bool v6 = false;
    const unsigned char* src = nullptr;
    std::uint16_t sport = 0;
    const unsigned char* dst = nullptr;
    std::uint16_t dport = 0;
};

// A TCP four-tuple held by value: addresses of 4 or 16 bytes at the front,
// ports in network order.
struct TcpEnds {
    bool v6 = false;
    unsigned char src[16] = {};
    std::uint16_t sport = 0;
    unsigned char dst[16] = {};
    std::uint16_t dport = 0;
};

// Tests: while not 0, each entry that has to go stays, and its removal
// fails with this error number, as from a kernel that refuses it.
void set_conntrack_removal_failure(int error_number);

class ConntrackTable {
public:
    ConntrackTable() = default;
    ConntrackTable(const ConntrackTable&) = delete;
    ConntrackTable& operator=(const ConntrackTable&) = delete;
    ~ConntrackTable() { close(); }

    bool open();
    void close();

    // Makes room for a connect going to `destination` (a driver socket
    // address: its own server, or the target it is redirected to): the
    // tuple's entry goes, unless its replies already come from
    // `destination`, as they do when an earlier copy of the same SYN went
    // there. False, with the reason, only when an entry that had to go is
    // still there; a table that cannot be read is no reason to refuse.
    bool clear_for_connect(const TcpTuple& tuple, const unsigned char* destination, std::string& error);

    // The four-tuple a connection was sent with, found by the one its
    // replies have (`reply`: the replying side first, as a reply packet
    // carries it); false when no entry has those replies or the table
    // cannot be read. A connection whose address translation had to give it
    // another source port, since an earlier connection's entry held the
    // replies it would have had, is found so too.
    bool original_of_reply(const TcpTuple& reply, TcpEnds& original);

private:
    struct Entry;
    // One request about the tuple (given as the entry's original tuple, or
    // as its reply tuple), read to its acknowledgement; the kernel's error
    // number (0: done). A get fills `found`.
    int request(std::uint16_t type, const TcpTuple& tuple, const std::uint32_t* id, Entry* found,
                bool by_reply = false);

    mnl_socket* nl_ = nullptr;
    unsigned port_ = 0;
    std::uint32_t sequence_ = 0;
};

}  // namespace nfapi::model
