#pragma once
// The driver model's capture path on Linux: a user-space bridge between two
// TAP devices. The client device stands for the machine's adapter (its MAC
// is the adapter's address); the network device leads to the network.
// Every frame the machine sends (read from the client device) or that
// arrives for it (read from the network device) is offered to the driver
// model, which queues it for ReadPackets when the adapter's capture mode
// and the static filter table say so; any other frame is carried across at
// once. The driver's sends write to the client device (up the stack) or to
// the network device (out to the network).
//
// Process-wide: started once before any proxy, by a test harness (or the
// program when configured), and stopped after. A stop ends the capture, not
// the link: as a machine's network goes on without its packet filter, the
// bridge carries every frame across unfiltered until released, started
// again or the process ends. Each device is opened inside its own network
// namespace. Without vnet headers its frames are at most 1514 bytes with
// complete checksums.
//
// Threads: start, stop and release from one thread; the bridge has its own.

#include <string>

namespace ndisapi::tap {

struct Config {
    std::string client_netns;  // a namespace file (/run/netns/<name>); empty: the caller's
    std::string client_device = "tapc";
    std::string network_netns;
    std::string network_device = "tapn";
    std::string adapter_name = "tapc";
};

// Loads the driver model with the client device as its one adapter. False
// with the reason in `error` when a device cannot be opened. Takes the
// devices over from a stopped bridge that still carries frames.
bool start(const Config& config, std::string* error);
// Takes the adapter away again; the devices stay joined.
void stop();
// Stops as above, and lets go of both devices (another program may attach
// them; the pair carries nothing then).
void release();
// Whether the capture runs (a stopped bridge that only carries frames does not).
bool running();

}  // namespace ndisapi::tap
