#pragma once
// The in-process NetFilter driver model behind nfapi.h. Tests read what the
// client handed to the driver and script the driver's answers; they feed
// traffic by calling the registered handler's callbacks themselves.
//
// Threads: every member locks; waiters block on the model's condition.

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "compat/flowpacer/paced_flow.h"
#include "compat/netfilter/nfapi.h"

namespace nfapi::fake {

// Where flow-control contexts take effect besides the model's own record:
// the NFQUEUE pacer (nfapi_pacer.h), the queue driver's own while it is
// attached, or a test's. The backend hands out the handles while it is set.
class FlowControlBackend {
public:
    virtual NF_STATUS add(const NF_FLOWCTL_DATA& data, FLOWCTL_HANDLE& handle) = 0;
    virtual NF_STATUS modify(FLOWCTL_HANDLE handle, const NF_FLOWCTL_DATA& data) = 0;
    virtual NF_STATUS remove(FLOWCTL_HANDLE handle) = 0;
    // The connection `flow` names is in the context `handle` (0: in none)
    // from its next packets on. Called for every packet the driver judges
    // of a connection, so cheap when nothing changed.
    virtual void attach(const corvane::flowpacer::Flow&, FLOWCTL_HANDLE) {}
    // Whether any connection it was given is in a context: while none is
    // and no endpoint is attached, the driver's packets need no attach.
    virtual bool holds_connections() const { return true; }

protected:
    ~FlowControlBackend() = default;
};

// One datagram the client posted towards the game (receive) or the network (send).
struct PostedDatagram {
    ENDPOINT_ID id = 0;
    std::array<unsigned char, NF_MAX_ADDRESS_LENGTH> remote{};
    std::string data;
    std::string options;  // the whole options record, fixed part included
};

// Forgets everything (a test's flow-control backend too) and answers
// success again.
void reset();
// A test's backend, in place of the queue driver's own; none by default.
// The caller keeps it alive while it is set.
void set_flow_control_backend(FlowControlBackend* backend);
bool has_flow_control_backend();
// The queue driver's own, while it is attached (null: none).
void set_driver_flow_control_backend(FlowControlBackend* backend);
// The driver's side of flow control: the connection `flow` names, of the
// endpoint `id`, goes in the context that endpoint is attached to (0: none).
void attach_flow(bool tcp, ENDPOINT_ID id, const corvane::flowpacer::Flow& flow);

NF_EventHandler* handler();
NF_IPEventHandler* ip_handler();
NF_ConnectEventHandler* connect_handler();
NF_DriverEventHandler* driver_handler();
std::vector<NF_RULE_EX> rules();
std::vector<PostedDatagram> posted_receives();
// Hands over the datagrams posted to games since the last call.
std::vector<PostedDatagram> take_posted_receives();
std::vector<PostedDatagram> posted_sends();
// Blocks until at least `count` datagrams were posted to games; false at the timeout.
bool wait_for_posted_receives(std::size_t count, std::chrono::milliseconds timeout);
std::map<FLOWCTL_HANDLE, NF_FLOWCTL_DATA> flow_controls();
// Endpoint id -> flow-control handle, per protocol.
std::map<ENDPOINT_ID, FLOWCTL_HANDLE> tcp_flow_controls();
std::map<ENDPOINT_ID, FLOWCTL_HANDLE> udp_flow_controls();
std::vector<ENDPOINT_ID> filtering_disabled();
bool is_filtering_disabled(ENDPOINT_ID id);

// The status the next calls of one operation ("init", "set rules",
// "post receive", "post send", "add flow control", ...) answer.
void set_status(const std::string& operation, NF_STATUS status);
void set_extensions_version(int version);
void set_process_name(std::uint32_t pid, const std::u16string& path);

}  // namespace nfapi::fake
