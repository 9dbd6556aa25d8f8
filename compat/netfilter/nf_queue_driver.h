#pragma once
// The NetFilter driver model on Linux: while enabled, nf_init attaches the
// handler to the traffic of the network namespace it is called in.
//
// Our own nftables table (family inet, named after chain_prefix;
// nf_queue_table.h) has base chains at priorities of its own: every new
// outbound TCP SYN and every UDP datagram, both directions, that does not
// travel over loopback, goes to two queues (nf_tables' own queue statement
// where the kernel has it, else the xtables NFQUEUE target through
// nft_compat); a queue nobody reads lets them pass. The table is written
// over netlink, in the namespace attach was called in, and where the
// kernel gives tables owners (5.12 on) it is the driver's own: another
// program's flush of the ruleset (a firewall reload) leaves it and every
// carried connection's translation in place, its deletion of it is
// refused, and the kernel takes it away when the program ends, killed or
// not. On a kernel without owners, another program that deletes it has it
// put back at once, told to the driver event handler
// (nf_setDriverEventHandler), or, when it cannot be, the handler hears that
// the driver's traffic goes on without it. What leaves is queued after the raw tables and before connection
// tracking files it, what comes in before the mangle tables. Two queue
// threads read the queues and evaluate the installed rule list (first match
// wins) for each: a connect request or datagram that a rule filters is
// handed to the handler, which answers on that thread:
// - a changed remote address of a connect request becomes an element of our
//   redirect map, keyed by the connect's four-tuple, that our nat chain
//   applies to the whole connection. The nat table sees a connection's
//   first packet only, and the kernel files a SYN under an entry its
//   four-tuple kept from an earlier connection whose end it did not count
//   (a server's reset before any FIN): such an entry is removed before the
//   SYN goes on (conntrack_table.h), and a connect whose entry cannot be
//   removed is refused, never sent to its server unredirected. A connect
//   refused so, or one whose redirect could not be put in (it goes on
//   unredirected), is told to the connect handler (nf_setConnectEventHandler)
//   with the reason before it goes on. NF_BLOCK refuses the connect with a
//   reset (our filter chain rejects the four-tuples of our refusal set);
//   NF_CONTROL_FLOW puts the connection in its endpoint's flow-control
//   context (FlowControlBackend::attach), as each datagram let through
//   does its flow;
// - nf_udpPostSend/nf_udpPostReceive inside the handler accept the queued
//   datagram (rebuilt when its payload or remote address changed); one not
//   posted is dropped. Outside a handler they are injected through a raw
//   socket (a received one from the remote address to the address the
//   socket's datagrams left from); the queues know a sent one for ours.
// A datagram or connect let through goes on to the hook's next table, so
// every other table, other programs' too, sees it once as if the model were
// not there, and it never comes back to ours: it keeps the mark it came
// with, a socket's own of any value, with flow control on or off. A run of
// equal verdicts goes back as one batch verdict, in the packets' order, and
// a queue thread answers what waits before it looks up a socket it has not
// seen.
// Sockets are found through sock_diag, their processes through /proc/*/fd;
// udpCreated comes before a socket's first datagram and udpClosed from the
// kernel's socket-destroy notifications. The read-only IP rule is served
// through NFLOG. Flow control is carried out by the NFQUEUE pacer
// (compat/flowpacer), which runs while the driver is attached, on the
// queue after the driver's two, unless a test set a backend of its own. A
// pacer that cannot start leaves the driver attached: the flow control then
// refuses its contexts (nf_addFlowCtl fails), and flow_control_error()
// says why.
//
// Threads: two queue threads, one socket-notification thread, one log
// thread and, where the table is nobody's, one table-notification thread
// of the model's own;
// enable/disable from one thread while nothing is attached.

#include <cstdint>
#include <filesystem>
#include <string>

namespace nfapi::model {

struct QueueDriverOptions {
    // Two queues from this number on, one per queue thread, and the flow
    // control's pacer on the next; the NFLOG group.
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
// Why the flow control's pacer did not start at the last attach (empty:
// it runs, or a test's backend stands in for it).
std::string flow_control_error();

}  // namespace nfapi::model
