// The speed-test stand-in as a program, for benchmarks that measure the
// client alone: serves until SIGINT or SIGTERM.
//
//   speedtest-standin --port P --address A [--address B ...] [--servers N]
//                     [--upload-answer-after BYTES] [--latency-delay-ms MS]
//
// The first server list holds N servers (default 1) spread over the
// addresses; the second list is empty. Latency answers wait MS (default 2),
// as a real path's would: a request answered within its millisecond
// measures as none.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/standins/speedtest/speedtest_server.h"

int main(int argc, char** argv) {
    speedtest_standin::Options options;
    options.addresses.clear();
    int servers = 1;
    int latency_delay_ms = 2;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        if (key == "--port") {
            options.port = static_cast<std::uint16_t>(std::atoi(value));
        } else if (key == "--address") {
            options.addresses.emplace_back(value);
        } else if (key == "--servers") {
            servers = std::atoi(value);
        } else if (key == "--latency-delay-ms") {
            latency_delay_ms = std::atoi(value);
        } else if (key == "--upload-answer-after") {
            options.upload_answer_after = std::strtoull(value, nullptr, 10);
        } else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (options.addresses.empty()) {
        options.addresses.emplace_back("127.0.0.1");
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    speedtest_standin::SpeedtestServer server(options);
    server.update([&](speedtest_standin::Options& o) {
        for (int i = 0; i < servers; ++i) {
            const auto& address = o.addresses[static_cast<std::size_t>(i) % o.addresses.size()];
            o.lists[0].push_back(server.server(std::to_string(1000 + i), address));
        }
    });
    for (const auto& address : options.addresses) {
        server.set_latency_delay(address + ":" + std::to_string(server.port()),
                                 std::chrono::milliseconds(latency_delay_ms));
    }
    std::printf("listening %s\n", server.base_url().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    return 0;
}
