#include "compat/ndisapi/tap_bridge.h"

#include <fcntl.h>
#include <net/if.h>
#include <linux/if.h>
#include <linux/if_tun.h>
#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "compat/ndisapi/ndisapi_fake.h"

namespace ndisapi::tap {
namespace {

struct Bridge {
    int client = -1;
    int network = -1;
    int stop = -1;
    // The driver model's adapter while the capture runs; null once it has
    // stopped and the bridge only carries frames across.
    std::atomic<HANDLE> adapter{nullptr};
    std::thread thread;
};

std::mutex g_mutex;
Bridge* g_bridge = nullptr;

// Opens the TAP device inside the namespace (the calling thread's when empty).
int open_tap(const std::string& netns, const std::string& name, unsigned char* mac, std::string* error) {
    int fd = -1;
    std::string failure;
    auto attach = [&] {
        if (!netns.empty()) {
            const int target = ::open(netns.c_str(), O_RDONLY | O_CLOEXEC);
            if (target < 0 || ::setns(target, CLONE_NEWNET) != 0) {
                failure = "cannot enter " + netns + ": " + std::strerror(errno);
                if (target >= 0) ::close(target);
                return;
            }
            ::close(target);
        }
        // Attaching by name would make a new, unconnected device.
        if (::if_nametoindex(name.c_str()) == 0) {
            failure = "no device " + name;
            return;
        }
        fd = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            failure = std::string("cannot open /dev/net/tun: ") + std::strerror(errno);
            return;
        }
        ifreq request{};
        request.ifr_flags = IFF_TAP | IFF_NO_PI;
        std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
        if (::ioctl(fd, TUNSETIFF, &request) != 0 || ::ioctl(fd, SIOCGIFHWADDR, &request) != 0) {
            failure = "cannot attach " + name + ": " + std::strerror(errno);
            ::close(fd);
            fd = -1;
            return;
        }
        if (mac != nullptr) std::memcpy(mac, request.ifr_hwaddr.sa_data, ETHER_ADDR_LENGTH);
    };
    // A thread of its own: entering a namespace changes only that thread.
    std::thread(attach).join();
    if (fd < 0 && error != nullptr) *error = failure;
    return fd;
}

void write_frame(int fd, const std::uint8_t* frame, std::size_t size) {
    // A full device queue loses the frame, as a busy link would.
    [[maybe_unused]] const auto written = ::write(fd, frame, size);
}

constexpr int kHandOver = 64;

void run(Bridge* bridge) {
    std::uint8_t frame[MAX_ETHER_FRAME + 64];
    pollfd entries[3] = {{bridge->client, POLLIN, 0}, {bridge->network, POLLIN, 0}, {bridge->stop, POLLIN, 0}};
    for (;;) {
        if (::poll(entries, 3, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (entries[2].revents != 0) return;
        for (int side = 0; side < 2; ++side) {
            if (entries[side].revents == 0) continue;
            // A device that went away would report so at once, for ever.
            if ((entries[side].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
            const HANDLE adapter = bridge->adapter.load();
            const int from = side == 0 ? bridge->client : bridge->network;
            const int to = side == 0 ? bridge->network : bridge->client;
            const std::uint32_t flags = side == 0 ? PACKET_FLAG_ON_SEND : PACKET_FLAG_ON_RECEIVE;
            // The first frame of a wake-up goes to the packet loop at once;
            // the ones read behind it follow in hand-overs of up to
            // kHandOver frames, so the loop is woken once per hand-over.
            int waiting = 0;
            bool first = true;
            for (;;) {
                const ssize_t n = ::read(from, frame, sizeof frame);
                if (n <= 0) break;
                const auto size = static_cast<std::size_t>(n);
                if (adapter == nullptr || size > MAX_ETHER_FRAME || !fake::offer(adapter, flags, frame, size, false)) {
                    write_frame(to, frame, size);
                } else if (++waiting == kHandOver || first) {
                    fake::offered(adapter);
                    waiting = 0;
                    first = false;
                }
            }
            if (waiting != 0) fake::offered(adapter);
        }
    }
}

// Ends the bridge's thread, takes the adapter away and closes the devices.
void end_bridge() {
    if (g_bridge == nullptr) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(g_bridge->stop, &one, sizeof one);
    g_bridge->thread.join();
    if (const HANDLE adapter = g_bridge->adapter.exchange(nullptr)) fake::remove_adapter(adapter);
    ::close(g_bridge->client);
    ::close(g_bridge->network);
    ::close(g_bridge->stop);
    delete g_bridge;
    g_bridge = nullptr;
}

}  // namespace

bool start(const Config& config, std::string* error) {
    std::lock_guard lock(g_mutex);
    if (g_bridge != nullptr && g_bridge->adapter.load() != nullptr) return true;
    end_bridge();  // a stopped bridge still holds the devices
    auto bridge = std::make_unique<Bridge>();
    fake::Adapter adapter;
    adapter.name = config.adapter_name;
    bridge->client = open_tap(config.client_netns, config.client_device, adapter.mac, error);
    if (bridge->client < 0) return false;
    bridge->network = open_tap(config.network_netns, config.network_device, nullptr, error);
    bridge->stop = ::eventfd(0, EFD_CLOEXEC);
    if (bridge->network < 0 || bridge->stop < 0) {
        if (bridge->network >= 0) ::close(bridge->network);
        if (bridge->stop >= 0) ::close(bridge->stop);
        ::close(bridge->client);
        if (error != nullptr && error->empty()) *error = "cannot make the stop event";
        return false;
    }
    fake::set_driver_loaded(true);
    const HANDLE handle = fake::add_adapter(adapter);
    const int client = bridge->client;
    const int network = bridge->network;
    fake::set_sink(handle, [client, network](bool to_stack, const std::uint8_t* frame, std::size_t size) {
        write_frame(to_stack ? client : network, frame, size);
    });
    bridge->adapter = handle;
    bridge->thread = std::thread(run, bridge.get());
    g_bridge = bridge.release();
    return true;
}

// The thread goes on carrying frames, now past the driver: what it still
// offers with the old handle finds no adapter. A bridge still carrying when
// the process ends needs no clean-up: its descriptors close with it.
void stop() {
    std::lock_guard lock(g_mutex);
    if (g_bridge == nullptr) return;
    if (const HANDLE adapter = g_bridge->adapter.exchange(nullptr)) fake::remove_adapter(adapter);
}

void release() {
    std::lock_guard lock(g_mutex);
    end_bridge();
}

bool running() {
    std::lock_guard lock(g_mutex);
    return g_bridge != nullptr && g_bridge->adapter.load() != nullptr;
}

}  // namespace ndisapi::tap
