// The DNS stand-in as a program, for the demo's namespace, whose system
// resolver points at it: serves until SIGINT or SIGTERM.
//
//   dns-standin [--address A] [--port P] [--answer NAME=IPV4 ...]
//
// Listens on A (default 127.0.0.1), port P (default 53; 0 picks a free
// one) and prints "ready PORT". Each NAME gets an A record with IPV4 and an
// empty answer for every other type; any other name gets NXDOMAIN at once.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "tests/standins/dns/dns_server.h"

int main(int argc, char** argv) {
    std::string address = "127.0.0.1";
    int port = 53;
    std::vector<std::pair<std::string, std::string>> answers;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--address") {
            address = value;
        } else if (key == "--port") {
            port = std::atoi(value.c_str());
        } else if (key == "--answer" && value.find('=') != std::string::npos) {
            answers.emplace_back(value.substr(0, value.find('=')), value.substr(value.find('=') + 1));
        } else {
            std::fprintf(stderr, "usage: dns-standin [--address A] [--port P] [--answer NAME=IPV4 ...]\n");
            return 2;
        }
    }
    if ((argc - 1) % 2 != 0 || port < 0 || port > 65535) {
        std::fprintf(stderr, "usage: dns-standin [--address A] [--port P] [--answer NAME=IPV4 ...]\n");
        return 2;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        dns_standin::DnsServer server(address, static_cast<std::uint16_t>(port));
        for (const auto& [name, ipv4] : answers) {
            server.set_address(name, ipv4);
        }
        std::printf("ready %u\n", static_cast<unsigned>(server.port()));
        std::fflush(stdout);
        int received = 0;
        sigwait(&signals, &received);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dns-standin: %s\n", e.what());
        return 1;
    }
    return 0;
}
