#pragma once
// What has left on an upload's connections: the kernel's count of bytes
// the far end acknowledged (TCP_INFO) and of bytes still waiting to be
// sent or acknowledged (SIOCOUTQ), on this process's TCP connections to the
// upload's addresses and port. The bytes the network layer takes from the
// body run ahead of the wire by whatever the socket buffers hold, up to
// megabytes, which on a slow link is seconds of sending.
//
// The connections are found among the process's own descriptors
// (/proc/self/fd); a connection that opens and closes between two polls is
// never seen, and one that closes takes its last acknowledgements along.
//
// Threads: any one thread at a time; it looks at the descriptors of every
// thread but only asks the kernel about them (and, in dropBusyConnections,
// sets an option on those to the peer).

#include <QHostAddress>
#include <QList>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace corvane {

class UploadAckMeter {
public:
    // The far end; nothing counts before it is set.
    void setPeer(QList<QHostAddress> addresses, quint16 port);
    bool hasPeer() const { return !addresses_.isEmpty(); }

    // Counts afresh from now: what every TCP connection of the process has
    // had acknowledged so far does not count.
    void restart();

    struct Reading {
        std::uint64_t acked = 0;    // acknowledged since the last poll
        std::uint64_t waiting = 0;  // written, not yet acknowledged, now
    };
    Reading poll();

    // Whether a connection to the peer was seen since the last restart.
    bool seenConnection() const { return seen_; }

    // The connections to the peer that still hold data are reset now (not
    // drained, which would hold the link for seconds, nor when their owner
    // gets round to closing them) and are left out from now on. Returns
    // how many there were.
    int dropBusyConnections();

private:
    struct Connection {
        std::uint64_t acked = 0;
        bool present = false;
    };

    bool matches(int fd) const;

    QList<QHostAddress> addresses_;
    quint16 port_ = 0;
    std::unordered_map<std::uint64_t, Connection> connections_;  // by socket inode
    std::unordered_set<std::uint64_t> dropped_;
    bool seen_ = false;
};

}  // namespace corvane
