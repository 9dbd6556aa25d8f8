#include "compat/ndisapi/ndisapi_fake.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

namespace ndisapi {
namespace {

struct AdapterState {
    fake::Adapter adapter;
    std::uint32_t mode = 0;
    std::shared_ptr<Event> event;
    std::deque<std::pair<std::uint32_t, std::vector<std::uint8_t>>> queue;
};

struct Model {
    std::mutex mutex;
    bool loaded = false;
    std::uint32_t version = 0;
    std::vector<std::unique_ptr<AdapterState>> adapters;
    std::shared_ptr<Event> list_event;
    std::vector<fake::SentFrame> sent;
    std::vector<STATIC_FILTER_TABLE> tables;

    AdapterState* find(HANDLE handle) {
        for (auto& a : adapters) {
            if (a.get() == handle) return a.get();
        }
        return nullptr;
    }
};

Model& model() {
    static Model m;
    return m;
}

bool send(HANDLE adapter, const INTERMEDIATE_BUFFER* packet, bool to_stack) {
    auto& m = model();
    std::lock_guard lock(m.mutex);
    if (!m.loaded || m.find(adapter) == nullptr || packet == nullptr || packet->m_Length > MAX_ETHER_FRAME) {
        return false;
    }
    m.sent.push_back({adapter, to_stack, packet->m_dwDeviceFlags,
                      std::vector<std::uint8_t>(packet->m_IBuffer, packet->m_IBuffer + packet->m_Length)});
    return true;
}

}  // namespace

void Event::set() {
    std::lock_guard lock(mutex_);
    set_ = true;
    changed_.notify_all();
}

void Event::reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
}

bool Event::is_set() const {
    std::lock_guard lock(mutex_);
    return set_;
}

bool Event::wait(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return set_; });
}

CNdisApi::CNdisApi(const char*) {}

bool CNdisApi::IsDriverLoaded() const {
    std::lock_guard lock(model().mutex);
    return model().loaded;
}

std::uint32_t CNdisApi::GetVersion() const {
    std::lock_guard lock(model().mutex);
    return model().version;
}

bool CNdisApi::SetAdapterListChangeEvent(const std::shared_ptr<Event>& event) {
    std::lock_guard lock(model().mutex);
    model().list_event = event;
    return model().loaded;
}

bool CNdisApi::SetPacketFilterTable(const STATIC_FILTER_TABLE* table) {
    std::lock_guard lock(model().mutex);
    if (!model().loaded || table == nullptr) return false;
    model().tables.push_back(*table);
    return true;
}

bool CNdisApi::GetTcpipBoundAdaptersInfo(TCP_AdapterList* list) const {
    auto& m = model();
    std::lock_guard lock(m.mutex);
    if (!m.loaded || list == nullptr) return false;
    *list = TCP_AdapterList{};
    list->m_nAdapterCount = static_cast<std::uint32_t>(std::min(m.adapters.size(), ADAPTER_LIST_SIZE));
    for (std::size_t i = 0; i < list->m_nAdapterCount; ++i) {
        const auto& a = m.adapters[i]->adapter;
        std::strncpy(reinterpret_cast<char*>(list->m_szAdapterNameList[i]), a.name.c_str(), ADAPTER_NAME_SIZE - 1);
        list->m_nAdapterHandle[i] = m.adapters[i].get();
        std::memcpy(list->m_czCurrentAddress[i], a.mac, ETHER_ADDR_LENGTH);
        list->m_usMTU[i] = a.mtu;
    }
    return true;
}

bool CNdisApi::SetPacketEvent(HANDLE adapter, const std::shared_ptr<Event>& event) {
    std::lock_guard lock(model().mutex);
    auto* a = model().find(adapter);
    if (!model().loaded || a == nullptr) return false;
    a->event = event;
    if (event && !a->queue.empty()) event->set();
    return true;
}

bool CNdisApi::SetAdapterMode(const ADAPTER_MODE* mode) {
    std::lock_guard lock(model().mutex);
    auto* a = mode != nullptr ? model().find(mode->hAdapterHandle) : nullptr;
    if (!model().loaded || a == nullptr) return false;
    a->mode = mode->dwFlags;
    return true;
}

bool CNdisApi::FlushAdapterPacketQueue(HANDLE adapter) {
    std::lock_guard lock(model().mutex);
    auto* a = model().find(adapter);
    if (!model().loaded || a == nullptr) return false;
    a->queue.clear();
    return true;
}

bool CNdisApi::ReadPackets(ETH_M_REQUEST* request) {
    std::lock_guard lock(model().mutex);
    auto* a = request != nullptr ? model().find(request->hAdapterHandle) : nullptr;
    if (!model().loaded || a == nullptr) return false;
    request->dwPacketsSuccess = 0;
    while (request->dwPacketsSuccess < std::min<std::uint32_t>(request->dwPacketsNumber, 10) && !a->queue.empty()) {
        auto& [flags, frame] = a->queue.front();
        INTERMEDIATE_BUFFER* buffer = request->EthPacket[request->dwPacketsSuccess++];
        buffer->m_dwDeviceFlags = flags;
        buffer->m_Length = static_cast<std::uint32_t>(std::min(frame.size(), MAX_ETHER_FRAME));
        std::memcpy(buffer->m_IBuffer, frame.data(), buffer->m_Length);
        a->queue.pop_front();
    }
    return request->dwPacketsSuccess > 0;
}

bool CNdisApi::SendPacketsToAdapter(const ETH_M_REQUEST* request) {
    bool ok = request != nullptr;
    for (std::uint32_t i = 0; ok && i < request->dwPacketsNumber && i < 10; ++i) {
        ok = send(request->hAdapterHandle, request->EthPacket[i], false);
    }
    return ok;
}

bool CNdisApi::SendPacketsToMstcp(const ETH_M_REQUEST* request) {
    bool ok = request != nullptr;
    for (std::uint32_t i = 0; ok && i < request->dwPacketsNumber && i < 10; ++i) {
        ok = send(request->hAdapterHandle, request->EthPacket[i], true);
    }
    return ok;
}

bool CNdisApi::SendPacketToAdapter(const ETH_REQUEST* request) {
    return request != nullptr && send(request->hAdapterHandle, request->EthPacket, false);
}

bool CNdisApi::SendPacketToMstcp(const ETH_REQUEST* request) {
    return request != nullptr && send(request->hAdapterHandle, request->EthPacket, true);
}

namespace fake {

void reset() {
    auto& m = model();
    std::lock_guard lock(m.mutex);
    m.loaded = false;
    m.version = 0;
    m.adapters.clear();
    m.list_event.reset();
    m.sent.clear();
    m.tables.clear();
}

void set_driver_loaded(bool loaded, std::uint32_t version) {
    std::lock_guard lock(model().mutex);
    model().loaded = loaded;
    model().version = version;
}

HANDLE add_adapter(const Adapter& adapter) {
    std::lock_guard lock(model().mutex);
    model().adapters.push_back(std::make_unique<AdapterState>());
    model().adapters.back()->adapter = adapter;
    return model().adapters.back().get();
}

void capture(HANDLE adapter, std::uint32_t flags, const std::vector<std::uint8_t>& frame) {
    std::lock_guard lock(model().mutex);
    if (auto* a = model().find(adapter); a != nullptr && (a->mode & flags) != 0) {
        a->queue.emplace_back(flags, frame);
        if (a->event) a->event->set();
    }
}

std::vector<SentFrame> sent() {
    std::lock_guard lock(model().mutex);
    return model().sent;
}

std::uint32_t mode(HANDLE adapter) {
    std::lock_guard lock(model().mutex);
    auto* a = model().find(adapter);
    return a != nullptr ? a->mode : 0;
}

std::vector<STATIC_FILTER_TABLE> filter_tables() {
    std::lock_guard lock(model().mutex);
    return model().tables;
}

std::size_t queued(HANDLE adapter) {
    std::lock_guard lock(model().mutex);
    auto* a = model().find(adapter);
    return a != nullptr ? a->queue.size() : 0;
}

void change_adapter_list() {
    std::shared_ptr<Event> event;
    {
        std::lock_guard lock(model().mutex);
        event = model().list_event;
    }
    if (event) event->set();
}

}  // namespace fake
}  // namespace ndisapi
