#pragma once
// The NetFilter driver model on Linux: while enabled, nf_init attaches the
// handler to the traffic of the network namespace it is called in.
//
// Our own chains (iptables and ip6tables, run as argument vectors) send every
// new outbound TCP SYN and every UDP datagram, both directions, that does not
// travel over loopback, to NFQUEUE; a queue nobody reads (the program was
// killed) lets them pass. A SYN is queued from the raw table, before
// connection tracking files it, and so is an outbound datagram (one let
// through from mangle OUTPUT would be routed a second time); an inbound one
// from the mangle table. Two queue threads read the queues and evaluate the
// installed rule list (first match wins) for each: a connect request or
// datagram that a rule filters is handed to the handler, which answers on
// that thread:
// - a changed remote address of a connect request becomes a packet mark that
//   a nat OUTPUT DNAT rule for that target (added on first use) applies to
//   the whole connection. The nat table sees a connection's first packet
//   only, and the kernel files a SYN under an entry its four-tuple kept from
//   an earlier connection whose end it did not count (a server's reset
//   before any FIN): such an entry is removed before the SYN goes on
//   (conntrack_table.h), and a connect whose entry cannot be removed is
//   refused, never sent to its server unredirected. A connect refused so,
//   or one whose DNAT rule could not be added (it goes on unredirected),
//   is told to the connect handler (nf_setConnectEventHandler) with the
//   reason before it goes on. NF_BLOCK refuses the
//   connect with a reset (a filter OUTPUT REJECT rule for the block mark);
//   NF_CONTROL_FLOW stores the flow-control context's mark in the
//   connection's conntrack mark for the pacer (FlowControlBackend::mark);
// - nf_udpPostSend/nf_udpPostReceive inside the handler accept the queued
//   datagram (rebuilt when its payload or remote address changed); one not
//   posted is dropped. nf_udpPostReceive outside a handler is injected
//   through a raw socket from the remote address to the address the socket's
//   datagrams left from, with the mark the queues skip.
// A datagram or connect let through goes round its hook again and on
// through the rest of its chain, so that the rules after our jumps, other
// programs' too, see it as if the model were not there: it leaves our chain
// with the mark it came with, unless flow control is on (it then leaves
// marked as judged, with its context's bits) or the handler gave it one. A
// run of equal verdicts goes back as one batch verdict, in the packets'
// order, and a queue thread answers what waits before it looks up a socket
// it has not seen.
// Sockets are found through sock_diag, their processes through /proc/*/fd;
// udpCreated comes before a socket's first datagram and udpClosed from the
// kernel's socket-destroy notifications. The read-only IP rule is served
// through NFLOG.
//
// Threads: two queue threads, one notification thread and one log thread
// of the model's own; enable/disable from one thread while nothing is
// attached.

#include <cstdint>
#include <filesystem>
#include <string>

namespace nfapi::model {

struct QueueDriverOptions {
    // Two queues from this number on, one per queue thread; the NFLOG group.
    std::uint16_t queue_number = 7430;
    std::uint16_t log_group = 7430;
    std::string chain_prefix = "corvane-nf";
    // Where the driver file is installed (<folder>/System32/drivers); empty: none.
    std::filesystem::path windows_folder;
};

// From now on nf_init attaches to the calling thread's namespace. Installs
// the driver file. False with `error` when the file cannot be written.
bool enable_queue_driver(const QueueDriverOptions& options, std::string* error = nullptr);
// Back to the in-process model only.
void disable_queue_driver();
bool queue_driver_enabled();
// The last failure of nf_init or of a queue thread.
std::string queue_driver_error();

}  // namespace nfapi::model
