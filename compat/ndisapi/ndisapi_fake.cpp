#include "compat/ndisapi/ndisapi_fake.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace ndisapi {
namespace {

// The frames an adapter captured, on their way from the capture thread to
// the packet loop: one producer (the thread that captures, the bridge or a
// test) and one consumer (the reader of ReadPackets) share fixed slots and
// two counters, with no lock and no allocation per frame.
class FrameRing {
public:
    static constexpr std::size_t kSlots = fake::kQueueSlots;

    FrameRing() : slots_(new Slot[kSlots]) {}

    std::size_t size() const { return static_cast<std::size_t>(head_.load() - tail_.load()); }

    // Producer: false while the ring is full.
    bool push(std::uint32_t flags, const std::uint8_t* frame, std::size_t size) {
        const std::uint64_t head = head_.load(std::memory_order_relaxed);
        if (head - tail_.load(std::memory_order_acquire) >= kSlots) return false;
        Slot& slot = slots_[head % kSlots];
        slot.flags = flags;
        slot.length = static_cast<std::uint32_t>(std::min(size, MAX_ETHER_FRAME));
        std::memcpy(slot.frame, frame, slot.length);
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

    // Consumer: up to `count` frames into the buffers, oldest first.
    std::uint32_t pop(INTERMEDIATE_BUFFER* const* buffers, std::uint32_t count) {
        std::uint64_t tail = tail_.load(std::memory_order_relaxed);
        const std::uint64_t head = head_.load(std::memory_order_acquire);
        std::uint32_t n = 0;
        for (; n < count && tail != head; ++n, ++tail) {
            const Slot& slot = slots_[tail % kSlots];
            INTERMEDIATE_BUFFER* buffer = buffers[n];
            buffer->m_dwDeviceFlags = slot.flags;
            buffer->m_Length = slot.length;
            std::memcpy(buffer->m_IBuffer, slot.frame, slot.length);
        }
        tail_.store(tail, std::memory_order_release);
        return n;
    }

    // Consumer: forgets what waits.
    void clear() { tail_.store(head_.load(std::memory_order_acquire), std::memory_order_release); }

private:
    struct Slot {
        std::uint32_t flags = 0;
        std::uint32_t length = 0;
        std::uint8_t frame[MAX_ETHER_FRAME];
    };
    std::unique_ptr<Slot[]> slots_;
    alignas(64) std::atomic<std::uint64_t> head_{0};  // written by the producer only
    alignas(64) std::atomic<std::uint64_t> tail_{0};  // written by the consumer only
};

struct AdapterState {
    fake::Adapter adapter;
    std::atomic<std::uint32_t> mode{0};
    std::atomic<std::shared_ptr<Event>> event;
    std::atomic<std::shared_ptr<const fake::Sink>> sink;
    FrameRing ring;
    std::mutex reading;  // the consumer's side: reads, flushes
    // The producer's copy of the filter table, refreshed when the model's changes.
    std::shared_ptr<const STATIC_FILTER_TABLE> table;
    std::uint64_t table_version = ~std::uint64_t{0};
};

struct Model {
    std::mutex mutex;
    std::atomic<bool> loaded{false};
    std::uint32_t version = 0;
    std::vector<std::shared_ptr<AdapterState>> adapters;
    std::atomic<std::uint64_t> adapters_version{0};
    std::shared_ptr<Event> list_event;
    std::vector<fake::SentFrame> sent;
    std::condition_variable sent_changed;
    std::vector<STATIC_FILTER_TABLE> tables;
    std::shared_ptr<const STATIC_FILTER_TABLE> table;  // the last one, shared with the producers
    std::atomic<std::uint64_t> tables_version{0};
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

// The adapter of a handle for the per-frame calls, without the model's lock
// while the adapter list is unchanged: each thread keeps the last one it
// looked up, and the reference keeps it alive after a removal.
std::shared_ptr<AdapterState> lookup(HANDLE handle) {
    struct Cached {
        HANDLE handle = nullptr;
        std::uint64_t version = ~std::uint64_t{0};
        std::shared_ptr<AdapterState> state;
    };
    thread_local Cached cached;
    auto& m = model();
    const std::uint64_t version = m.adapters_version.load(std::memory_order_acquire);
    if (cached.handle == handle && cached.version == version) return cached.state;
    std::lock_guard lock(m.mutex);
    cached.handle = handle;
    cached.version = m.adapters_version.load();
    cached.state.reset();
    for (const auto& a : m.adapters) {
        if (a.get() == handle) cached.state = a;
    }
    return cached.state;
}

void adapters_changed() {
    model().adapters_version.fetch_add(1, std::memory_order_acq_rel);
}

// A full ring waits for the reader; a reader that frees nothing for a
// second loses the frame, as a full device queue would.
bool push_waiting(AdapterState& a, std::uint32_t flags, const std::uint8_t* frame, std::size_t size) {
    if (a.ring.push(flags, frame, size)) return true;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < give_up && (a.mode.load() & flags) != 0 && model().loaded.load()) {
        if (const auto event = a.event.load()) event->set();  // what waits must be read
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        if (a.ring.push(flags, frame, size)) return true;
    }
    return false;
}

bool send(HANDLE adapter, const INTERMEDIATE_BUFFER* packet, bool to_stack) {
    auto& m = model();
    if (!m.loaded.load() || packet == nullptr || packet->m_Length > MAX_ETHER_FRAME) return false;
    const auto a = lookup(adapter);
    if (!a) return false;
    if (const auto sink = a->sink.load()) {
        (*sink)(to_stack, packet->m_IBuffer, packet->m_Length);
        return true;
    }
    std::lock_guard lock(m.mutex);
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
        a->event.store(nullptr);
        std::lock_guard reading(a->reading);
        a->ring.clear();
    }
    model().list_event.reset();
}

bool CNdisApi::IsDriverLoaded() const {
    return model().loaded.load();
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
    auto& m = model();
    std::lock_guard lock(m.mutex);
    if (!m.loaded || table == nullptr || m.refuse_tables) return false;
    m.tables.push_back(*table);
    m.table = std::make_shared<const STATIC_FILTER_TABLE>(*table);
    m.tables_version.fetch_add(1, std::memory_order_acq_rel);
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
    a->event.store(event);
    if (event && a->ring.size() != 0) event->set();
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
    const auto a = lookup(adapter);
    if (!model().loaded.load() || !a) return false;
    std::lock_guard reading(a->reading);
    a->ring.clear();
    return true;
}

bool CNdisApi::ReadPackets(ETH_M_REQUEST* request) {
    const auto a = request != nullptr ? lookup(request->hAdapterHandle) : nullptr;
    if (!model().loaded.load() || !a) return false;
    std::lock_guard reading(a->reading);
    request->dwPacketsSuccess = a->ring.pop(request->EthPacket, std::min<std::uint32_t>(request->dwPacketsNumber, 10));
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
    adapters_changed();
    m.list_event.reset();
    m.sent.clear();
    m.tables.clear();
    m.table.reset();
    m.tables_version.fetch_add(1, std::memory_order_acq_rel);
    m.refuse_tables = false;
}

void set_driver_loaded(bool loaded, std::uint32_t version) {
    std::lock_guard lock(model().mutex);
    model().loaded = loaded;
    model().version = version;
}

HANDLE add_adapter(const Adapter& adapter) {
    std::lock_guard lock(model().mutex);
    model().adapters.push_back(std::make_shared<AdapterState>());
    model().adapters.back()->adapter = adapter;
    adapters_changed();
    return model().adapters.back().get();
}

void capture(HANDLE adapter, std::uint32_t flags, const std::vector<std::uint8_t>& frame) {
    const auto a = lookup(adapter);
    if (!a || (a->mode.load() & flags) == 0) return;
    if (!push_waiting(*a, flags, frame.data(), frame.size())) return;
    if (const auto event = a->event.load()) event->set();
}

void capture_all(HANDLE adapter, const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>& frames) {
    const auto a = lookup(adapter);
    if (!a) return;
    for (const auto& [flags, frame] : frames) {
        if ((a->mode.load() & flags) != 0) push_waiting(*a, flags, frame.data(), frame.size());
    }
    if (const auto event = a->event.load(); event && a->ring.size() != 0) event->set();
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
    const auto a = lookup(adapter);
    return a ? a->mode.load() : 0;
}

std::vector<STATIC_FILTER_TABLE> filter_tables() {
    std::lock_guard lock(model().mutex);
    return model().tables;
}

std::size_t queued(HANDLE adapter) {
    const auto a = lookup(adapter);
    return a ? a->ring.size() : 0;
}

void set_sink(HANDLE adapter, Sink sink) {
    if (const auto a = lookup(adapter)) a->sink.store(sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr);
}

bool offer(HANDLE adapter, std::uint32_t flags, const std::uint8_t* frame, std::size_t size, bool notify) {
    auto& m = model();
    if (!m.loaded.load() || size > MAX_ETHER_FRAME) return false;
    const auto a = lookup(adapter);
    if (!a || (a->mode.load() & flags) == 0) return false;
    if (const std::uint64_t version = m.tables_version.load(std::memory_order_acquire); version != a->table_version) {
        std::lock_guard lock(m.mutex);
        a->table = m.table;
        a->table_version = m.tables_version.load();
    }
    const std::uint32_t action = a->table ? classify(*a->table, flags, frame, size) : FILTER_PACKET_DROP_RDR;
    if (action == FILTER_PACKET_DROP) return true;
    if (action != FILTER_PACKET_DROP_RDR && action != FILTER_PACKET_REDIRECT) return false;
    // A frame the reader never took is lost, and counts as handled all the same.
    if (push_waiting(*a, flags, frame, size) && notify) offered(adapter);
    return true;
}

void offered(HANDLE adapter) {
    const auto a = lookup(adapter);
    if (!a || a->ring.size() == 0) return;
    if (const auto event = a->event.load()) event->set();
}

void remove_adapter(HANDLE adapter) {
    std::shared_ptr<Event> event;
    {
        std::lock_guard lock(model().mutex);
        auto& list = model().adapters;
        list.erase(std::remove_if(list.begin(), list.end(), [adapter](const auto& a) { return a.get() == adapter; }),
                   list.end());
        adapters_changed();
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
