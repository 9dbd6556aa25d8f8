// The divert bench's yardstick: a plain user-space bridge between the same
// two TAP devices, outside the driver model. It does the copying the
// model's bridge does (every frame read from one device and written to the
// other, one thread, poll and non-blocking reads), and nothing else.
//
//   tap_forward <client netns file> <client device> <network netns file> <network device>
// Prints "ready" once both devices are attached and runs until SIGTERM or
// SIGINT.

#include <fcntl.h>
#include <net/if.h>
#include <linux/if.h>
#include <linux/if_tun.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

volatile sig_atomic_t stopping = 0;

int open_tap(const char* netns, const char* name) {
    const int target = ::open(netns, O_RDONLY | O_CLOEXEC);
    if (target < 0 || ::setns(target, CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "cannot enter %s: %s\n", netns, std::strerror(errno));
        return -1;
    }
    ::close(target);
    if (::if_nametoindex(name) == 0) {  // attaching by name would make a new device
        std::fprintf(stderr, "no device %s\n", name);
        return -1;
    }
    const int fd = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC | O_NONBLOCK);
    ifreq request{};
    request.ifr_flags = IFF_TAP | IFF_NO_PI;
    std::strncpy(request.ifr_name, name, IFNAMSIZ - 1);
    if (fd < 0 || ::ioctl(fd, TUNSETIFF, &request) != 0) {
        std::fprintf(stderr, "cannot attach %s: %s\n", name, std::strerror(errno));
        return -1;
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: tap_forward <client netns> <client device> <network netns> <network device>\n");
        return 2;
    }
    struct sigaction action {};
    action.sa_handler = [](int) { stopping = 1; };
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    const int client = open_tap(argv[1], argv[2]);
    const int network = client < 0 ? -1 : open_tap(argv[3], argv[4]);
    if (client < 0 || network < 0) return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    unsigned char frame[1514 + 64];
    pollfd entries[2] = {{client, POLLIN, 0}, {network, POLLIN, 0}};
    while (stopping == 0) {
        if (::poll(entries, 2, 200) <= 0) continue;
        for (int side = 0; side < 2; ++side) {
            if (entries[side].revents == 0) continue;
            const int from = side == 0 ? client : network;
            const int to = side == 0 ? network : client;
            for (;;) {
                const ssize_t n = ::read(from, frame, sizeof frame);
                if (n <= 0) break;
                // A full device queue loses the frame, as in the model's bridge.
                [[maybe_unused]] const auto written = ::write(to, frame, static_cast<std::size_t>(n));
            }
        }
    }
    return 0;
}
