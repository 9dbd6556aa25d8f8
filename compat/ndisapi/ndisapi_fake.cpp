#include "compat/ndisapi/ndisapi_fake.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace ndisapi {
namespace {

struct AdapterState {
    fake::Adapter adapter;
    std::uint32_t mode = 0;
    std::shared_ptr<Event> event;
    fake::Sink sink;
    std::deque<std::pair<std::uint32_t, std::vector<std::uint8_t>>> queue;
};

struct Model {
    std::mutex mutex;
    bool loaded = false;
    std::uint32_t version = 0;
    std::vector<std::unique_ptr<AdapterState>> adapters;
    std::shared_ptr<Event> list_event;
    std::vector<fake::SentFrame> sent;
    std::condition_variable sent_changed;
    std::vector<STATIC_FILTER_TABLE> tables;
    bool refuse_tables = false;
    int handles = 0;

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
    std::unique_lock lock(m.mutex);
    AdapterState* a = m.find(adapter);
    if (!m.loaded || a == nullptr || packet == nullptr || packet->m_Length > MAX_ETHER_FRAME) {
        return false;
    }
    if (a->sink) {
        auto sink = a->sink;
        lock.unlock();
        sink(to_stack, packet->m_IBuffer, packet->m_Length);
        return true;
    }
    m.sent.push_back({adapter, to_stack, packet->m_dwDeviceFlags,
                      std::vector<std::uint8_t>(packet->m_IBuffer, packet->m_IBuffer + packet->m_Length)});
    m.sent_changed.notify_all();
    return true;
}

// The action of the first row of the table that the frame matches; pass
// when none does.
std::uint32_t classify(const STATIC_FILTER_TABLE& table, std::uint32_t flags, const std::uint8_t* frame,
                       std::size_t size) {
    const std::uint16_t type = size >= 14 ? static_cast<std::uint16_t>((frame[12] << 8) | frame[13]) : 0;
    const bool v4 = type == 0x0800 && size >= 34;
    const bool v6 = type == 0x86DD && size >= 54;
    for (const auto& row : table.m_StaticFilters) {
        if ((row.m_dwDirectionFlags & flags) == 0) continue;
        if ((row.m_ValidFields & NETWORK_LAYER_VALID) != 0) {
            if (row.m_NetworkFilterSelector == IPV4 ? !v4 : (row.m_NetworkFilterSelector == IPV6 ? !v6 : true)) continue;
            const std::uint8_t* ip = frame + 14;
            if ((row.m_NetworkValidFields & IP_V4_FILTER_DEST_ADDRESS) != 0) {
                const std::uint8_t* destination = v4 ? ip + 16 : ip + 24;
                const std::size_t bytes = v4 ? 4 : 16;
                bool inside = true;
                for (std::size_t i = 0; i < bytes && inside; ++i) {
                    inside = (destination[i] & row.m_DestMask[i]) == (row.m_DestAddress[i] & row.m_DestMask[i]);
                }
                if (!inside) continue;
            }
            if ((row.m_NetworkValidFields & IP_V4_FILTER_PROTOCOL) != 0 && (v4 ? ip[9] : ip[6]) != row.m_Protocol) {
                continue;
            }
        }
        return row.m_FilterAction;
    }
    return FILTER_PACKET_PASS;
}

}  // namespace

Event::Event() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

Event::~Event() {
    if (fd_ >= 0) ::close(fd_);
}

void Event::set() {
    std::lock_guard lock(mutex_);
    if (set_) return;
    set_ = true;
    const std::uint64_t one = 1;
    if (fd_ >= 0) [[maybe_unused]] auto written = ::write(fd_, &one, sizeof one);
}

void Event::reset() {
    std::lock_guard lock(mutex_);
    if (!set_) return;
    set_ = false;
    std::uint64_t value = 0;
    if (fd_ >= 0) [[maybe_unused]] auto read = ::read(fd_, &value, sizeof value);
}

bool Event::is_set() const {
    std::lock_guard lock(mutex_);
    return set_;
}

bool Event::wait(std::chrono::milliseconds timeout) const {
    if (fd_ < 0) return is_set();
    pollfd entry{fd_, POLLIN, 0};
    return ::poll(&entry, 1, static_cast<int>(timeout.count())) > 0 && is_set();
}

CNdisApi::CNdisApi(const char*) {
    std::lock_guard lock(model().mutex);
    ++model().handles;
}

CNdisApi::~CNdisApi() {
    std::lock_guard lock(model().mutex);
    if (--model().handles > 0) return;
    for (auto& a : model().adapters) {
        a->mode = 0;
        a->event.reset();
        a->queue.clear();
    }
    model().list_event.reset();
}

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
    if (!model().loaded || table == nullptr || model().refuse_tables) return false;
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
    m.refuse_tables = false;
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

void capture_all(HANDLE adapter, const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>& frames) {
    std::lock_guard lock(model().mutex);
    auto* a = model().find(adapter);
    if (a == nullptr) return;
    for (const auto& [flags, frame] : frames) {
        if ((a->mode & flags) != 0) a->queue.emplace_back(flags, frame);
    }
    if (a->event && !a->queue.empty()) a->event->set();
}

std::vector<SentFrame> sent() {
    std::lock_guard lock(model().mutex);
    return model().sent;
}

bool wait_sent(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(model().mutex);
    return model().sent_changed.wait_for(lock, timeout, [count] { return model().sent.size() >= count; });
}

void refuse_filter_table(bool refuse) {
    std::lock_guard lock(model().mutex);
    model().refuse_tables = refuse;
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

void set_sink(HANDLE adapter, Sink sink) {
    std::lock_guard lock(model().mutex);
    if (auto* a = model().find(adapter)) a->sink = std::move(sink);
}

bool offer(HANDLE adapter, std::uint32_t flags, const std::uint8_t* frame, std::size_t size) {
    std::lock_guard lock(model().mutex);
    auto& m = model();
    auto* a = m.find(adapter);
    if (!m.loaded || a == nullptr || (a->mode & flags) == 0 || size > MAX_ETHER_FRAME) return false;
    const std::uint32_t action =
        m.tables.empty() ? FILTER_PACKET_DROP_RDR : classify(m.tables.back(), flags, frame, size);
    if (action == FILTER_PACKET_DROP) return true;
    if (action != FILTER_PACKET_DROP_RDR && action != FILTER_PACKET_REDIRECT) return false;
    a->queue.emplace_back(flags, std::vector<std::uint8_t>(frame, frame + size));
    if (a->event) a->event->set();
    return true;
}

void remove_adapter(HANDLE adapter) {
    std::shared_ptr<Event> event;
    {
        std::lock_guard lock(model().mutex);
        auto& list = model().adapters;
        list.erase(std::remove_if(list.begin(), list.end(), [adapter](const auto& a) { return a.get() == adapter; }),
                   list.end());
        event = model().list_event;
    }
    if (event) event->set();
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
