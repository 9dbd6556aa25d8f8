#include "compat/netfilter/nfapi_fake.h"

#include "compat/netfilter/nf_queue_internal.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <utility>

namespace nfapi {
namespace {

struct Model {
    std::mutex mutex;
    std::condition_variable changed;
    NF_EventHandler* handler = nullptr;
    NF_IPEventHandler* ip_handler = nullptr;
    NF_ConnectEventHandler* connect_handler = nullptr;
    NF_DriverEventHandler* driver_handler = nullptr;
    std::vector<NF_RULE_EX> rules;
    std::vector<fake::PostedDatagram> receives;
    std::vector<fake::PostedDatagram> sends;
    std::map<FLOWCTL_HANDLE, NF_FLOWCTL_DATA> flow_controls;
    std::map<ENDPOINT_ID, FLOWCTL_HANDLE> tcp_flow;
    std::map<ENDPOINT_ID, FLOWCTL_HANDLE> udp_flow;
    std::vector<ENDPOINT_ID> disabled;
    std::map<std::string, NF_STATUS> statuses;
    std::map<std::uint32_t, std::u16string> names;
    std::atomic<fake::FlowControlBackend*> flow_backend{nullptr};    // a test's
    std::atomic<fake::FlowControlBackend*> driver_backend{nullptr};  // the queue driver's
    FLOWCTL_HANDLE next_handle = 1;
    int extensions_version = 1;

    // Endpoints attached to a context, both protocols: read without the
    // lock by the driver's every packet.
    std::atomic<std::size_t> attached_endpoints{0};

    fake::FlowControlBackend* backend() const {
        fake::FlowControlBackend* test = flow_backend.load();
        return test != nullptr ? test : driver_backend.load();
    }
    void count_endpoints() { attached_endpoints = tcp_flow.size() + udp_flow.size(); }

    NF_STATUS status(const std::string& operation) const {
        const auto it = statuses.find(operation);
        return it == statuses.end() ? NF_STATUS_SUCCESS : it->second;
    }
};

Model& state() {
    static Model m;
    return m;
}

fake::PostedDatagram datagram(ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                              const NF_UDP_OPTIONS* options) {
    fake::PostedDatagram d;
    d.id = id;
    if (remote != nullptr) {
        std::memcpy(d.remote.data(), remote, d.remote.size());
    }
    if (buf != nullptr && len > 0) {
        d.data.assign(buf, static_cast<std::size_t>(len));
    }
    if (options != nullptr && options->optionsLength >= 0) {
        d.options.assign(reinterpret_cast<const char*>(options),
                         NF_UDP_OPTIONS_FIXED_SIZE + static_cast<std::size_t>(options->optionsLength));
    }
    return d;
}

// One of the handlers, kept in the model and handed to the queue driver.
template <class Handler>
NF_STATUS set_handler(Handler* Model::*member, Handler* handler, void (*changed)(Handler*)) {
    auto& m = state();
    {
        std::lock_guard lock(m.mutex);
        m.*member = handler;
    }
    changed(handler);
    return NF_STATUS_SUCCESS;
}

}  // namespace

NF_STATUS nf_init(const char*, NF_EventHandler* handler) {
    auto& m = state();
    NF_STATUS s = NF_STATUS_SUCCESS;
    {
        std::lock_guard lock(m.mutex);
        s = m.status("init");
    }
    // The queue driver reads the model (flow control) while it attaches.
    if (s == NF_STATUS_SUCCESS && model::detail::live()) {
        s = model::detail::attach(handler);
    }
    std::lock_guard lock(m.mutex);
    if (s == NF_STATUS_SUCCESS) {
        m.handler = handler;
    }
    return s;
}

void nf_free() {
    // The queue threads may be in a handler that posts: let them finish first.
    model::detail::detach();
    auto& m = state();
    std::lock_guard lock(m.mutex);
    m.handler = nullptr;
    m.ip_handler = nullptr;
    m.connect_handler = nullptr;
    m.driver_handler = nullptr;
}

int nf_getExtensionsVersion() {
    auto& m = state();
    std::lock_guard lock(m.mutex);
    return m.extensions_version;
}

NF_STATUS nf_setIPEventHandler(NF_IPEventHandler* handler) {
    return set_handler(&Model::ip_handler, handler, model::detail::ip_handler_changed);
}

NF_STATUS nf_setConnectEventHandler(NF_ConnectEventHandler* handler) {
    return set_handler(&Model::connect_handler, handler, model::detail::connect_handler_changed);
}

NF_STATUS nf_setDriverEventHandler(NF_DriverEventHandler* handler) {
    return set_handler(&Model::driver_handler, handler, model::detail::driver_handler_changed);
}

NF_STATUS nf_setRulesEx(const NF_RULE_EX* rules, int count) {
    auto& m = state();
    std::vector<NF_RULE_EX> installed;
    {
        std::lock_guard lock(m.mutex);
        const NF_STATUS s = m.status("set rules");
        if (s != NF_STATUS_SUCCESS) {
            return s;
        }
        m.rules.assign(rules, rules + std::max(count, 0));
        installed = m.rules;
    }
    // Outside the model's lock: the queue driver takes its own and runs nft.
    model::detail::rules_changed(installed);
    return NF_STATUS_SUCCESS;
}

NF_STATUS nf_udpPostSend(ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                         const NF_UDP_OPTIONS* options) {
    if (model::detail::live()) {
        return model::detail::post(true, id, remote, buf, len);
    }
    auto& m = state();
    std::lock_guard lock(m.mutex);
    m.sends.push_back(datagram(id, remote, buf, len, options));
    m.changed.notify_all();
    return m.status("post send");
}

NF_STATUS nf_udpPostReceive(ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                            const NF_UDP_OPTIONS* options) {
    if (model::detail::live()) {
        return model::detail::post(false, id, remote, buf, len);
    }
    auto& m = state();
    std::lock_guard lock(m.mutex);
    const NF_STATUS s = m.status("post receive");
    if (s == NF_STATUS_SUCCESS) {
        m.receives.push_back(datagram(id, remote, buf, len, options));
        m.changed.notify_all();
    }
    return s;
}

NF_STATUS nf_udpDisableFiltering(ENDPOINT_ID id) {
    auto& m = state();
    std::lock_guard lock(m.mutex);
    m.disabled.push_back(id);
    return NF_STATUS_SUCCESS;
}

NF_STATUS nf_udpEnableFiltering(ENDPOINT_ID id) {
    auto& m = state();
    std::lock_guard lock(m.mutex);
    m.disabled.erase(std::remove(m.disabled.begin(), m.disabled.end(), id), m.disabled.end());
    return NF_STATUS_SUCCESS;
}

int nf_getProcessNameFromKernel(std::uint32_t pid, char16_t* buf, std::uint32_t size) {
    auto& m = state();
    std::u16string name;
    bool known = false;
    {
        std::lock_guard lock(m.mutex);
        const auto it = m.names.find(pid);
        known = it != m.names.end();
        if (known) name = it->second;
    }
    // The live driver's answer is a read in /proc, made outside the lock
    // that every datagram's filtering check takes.
    if (!known && size != 0 && model::detail::live()) {
        name = model::detail::process_path(pid);
        known = !name.empty();
    }
    if (!known || size == 0) {
        return 0;
    }
    const std::size_t n = std::min<std::size_t>(name.size(), size - 1);
    std::copy_n(name.data(), n, buf);
    buf[n] = u'\0';
    return 1;
}

NF_STATUS nf_addFlowCtl(const NF_FLOWCTL_DATA* data, FLOWCTL_HANDLE* handle) {
    auto& m = state();
    std::lock_guard lock(m.mutex);
    NF_STATUS s = m.status("add flow control");
    if (s == NF_STATUS_SUCCESS && m.backend() != nullptr) {
        s = m.backend()->add(*data, *handle);
    } else if (s == NF_STATUS_SUCCESS) {
        *handle = m.next_handle++;
    }
    if (s == NF_STATUS_SUCCESS) {
        m.flow_controls[*handle] = *data;
    }
    return s;
}

NF_STATUS nf_modifyFlowCtl(FLOWCTL_HANDLE handle, const NF_FLOWCTL_DATA* data) {
    auto& m = state();
    std::lock_guard lock(m.mutex);
    const auto it = m.flow_controls.find(handle);
    if (it == m.flow_controls.end()) {
        return NF_STATUS_FAIL;
    }
    const NF_STATUS s = m.status("modify flow control");
    if (s != NF_STATUS_SUCCESS) {
        return s;
    }
    it->second = *data;
    return m.backend() != nullptr ? m.backend()->modify(handle, *data) : s;
}

NF_STATUS nf_deleteFlowCtl(FLOWCTL_HANDLE handle) {
    auto& m = state();
    std::lock_guard lock(m.mutex);
    if (m.flow_controls.erase(handle) != 1) {
        return NF_STATUS_FAIL;
    }
    return m.backend() != nullptr ? m.backend()->remove(handle) : NF_STATUS_SUCCESS;
}

NF_STATUS nf_setTCPFlowCtl(ENDPOINT_ID id, FLOWCTL_HANDLE handle) {
    auto& m = state();
    std::lock_guard lock(m.mutex);
    if (handle == 0) {
        m.tcp_flow.erase(id);
    } else {
        m.tcp_flow[id] = handle;
    }
    m.count_endpoints();
    return m.status("set TCP flow control");
}

NF_STATUS nf_setUDPFlowCtl(ENDPOINT_ID id, FLOWCTL_HANDLE handle) {
    auto& m = state();
    std::lock_guard lock(m.mutex);
    if (handle == 0) {
        m.udp_flow.erase(id);
    } else {
        m.udp_flow[id] = handle;
    }
    m.count_endpoints();
    return m.status("set UDP flow control");
}

namespace fake {

void reset() {
    auto& m = state();
    std::lock_guard lock(m.mutex);
    m.handler = nullptr;
    m.ip_handler = nullptr;
    m.connect_handler = nullptr;
    m.driver_handler = nullptr;
    m.rules.clear();
    m.receives.clear();
    m.sends.clear();
    m.flow_controls.clear();
    m.tcp_flow.clear();
    m.udp_flow.clear();
    m.count_endpoints();
    m.disabled.clear();
    m.statuses.clear();
    m.names.clear();
    m.flow_backend = nullptr;
    m.next_handle = 1;
    m.extensions_version = 1;
}

void set_flow_control_backend(FlowControlBackend* backend) {
    std::lock_guard lock(state().mutex);
    state().flow_backend = backend;
}

bool has_flow_control_backend() {
    std::lock_guard lock(state().mutex);
    return state().flow_backend != nullptr;
}

void set_driver_flow_control_backend(FlowControlBackend* backend) {
    std::lock_guard lock(state().mutex);
    state().driver_backend = backend;
}

void attach_flow(bool tcp, ENDPOINT_ID id, const corvane::flowpacer::Flow& flow) {
    auto& m = state();
    // The road of every packet while nothing is attached: two loads.
    if (m.attached_endpoints.load() == 0) {
        const FlowControlBackend* backend = m.backend();
        if (backend == nullptr || !backend->holds_connections()) return;
    }
    std::lock_guard lock(m.mutex);
    FlowControlBackend* backend = m.backend();
    if (backend == nullptr) return;
    const auto& map = tcp ? m.tcp_flow : m.udp_flow;
    const auto it = map.find(id);
    backend->attach(flow, it == map.end() ? 0 : it->second);
}

NF_EventHandler* handler() {
    std::lock_guard lock(state().mutex);
    return state().handler;
}

NF_IPEventHandler* ip_handler() {
    std::lock_guard lock(state().mutex);
    return state().ip_handler;
}

NF_ConnectEventHandler* connect_handler() {
    std::lock_guard lock(state().mutex);
    return state().connect_handler;
}

NF_DriverEventHandler* driver_handler() {
    std::lock_guard lock(state().mutex);
    return state().driver_handler;
}

std::vector<NF_RULE_EX> rules() {
    std::lock_guard lock(state().mutex);
    return state().rules;
}

std::vector<PostedDatagram> posted_receives() {
    std::lock_guard lock(state().mutex);
    return state().receives;
}

std::vector<PostedDatagram> take_posted_receives() {
    std::lock_guard lock(state().mutex);
    return std::exchange(state().receives, {});
}

std::vector<PostedDatagram> posted_sends() {
    std::lock_guard lock(state().mutex);
    return state().sends;
}

bool wait_for_posted_receives(std::size_t count, std::chrono::milliseconds timeout) {
    auto& m = state();
    std::unique_lock lock(m.mutex);
    return m.changed.wait_for(lock, timeout, [&] { return m.receives.size() >= count; });
}

std::map<FLOWCTL_HANDLE, NF_FLOWCTL_DATA> flow_controls() {
    std::lock_guard lock(state().mutex);
    return state().flow_controls;
}

std::map<ENDPOINT_ID, FLOWCTL_HANDLE> tcp_flow_controls() {
    std::lock_guard lock(state().mutex);
    return state().tcp_flow;
}

std::map<ENDPOINT_ID, FLOWCTL_HANDLE> udp_flow_controls() {
    std::lock_guard lock(state().mutex);
    return state().udp_flow;
}

std::vector<ENDPOINT_ID> filtering_disabled() {
    std::lock_guard lock(state().mutex);
    return state().disabled;
}

bool is_filtering_disabled(ENDPOINT_ID id) {
    std::lock_guard lock(state().mutex);
    const auto& d = state().disabled;
    return std::find(d.begin(), d.end(), id) != d.end();
}

void set_status(const std::string& operation, NF_STATUS status) {
    std::lock_guard lock(state().mutex);
    state().statuses[operation] = status;
}

void set_extensions_version(int version) {
    std::lock_guard lock(state().mutex);
    state().extensions_version = version;
}

void set_process_name(std::uint32_t pid, const std::u16string& path) {
    std::lock_guard lock(state().mutex);
    state().names[pid] = path;
}

}  // namespace fake
}  // namespace nfapi
