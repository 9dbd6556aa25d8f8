// A child process for the platform tests. Modes:
//   wait                 wait until standard input closes
//   threads <n>          start n more threads, print "ready", wait
//   hold-mutex <name>    take the named mutex, print "acquired=0|1", wait
//   tcp <n>              open n loopback connections; print "ports <client ports...>";
//                        on "check" print per connection "<port> <errno of a read or 0>"
#include "client/platform/base/wide_text.h"
#include "client/platform/process/named_mutex.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

using namespace corvane;

namespace {

void wait_for_stdin_close() {
    std::string line;
    while (std::getline(std::cin, line)) {
    }
}

int tcp_mode(int count) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return 2;
    }
    std::vector<int> clients;
    std::vector<int> accepted;
    std::cout << "ports";
    for (int i = 0; i < count; ++i) {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            return 3;
        }
        accepted.push_back(::accept(listener, nullptr, nullptr));
        sockaddr_in local{};
        socklen_t local_length = sizeof local;
        ::getsockname(client, reinterpret_cast<sockaddr*>(&local), &local_length);
        clients.push_back(client);
        std::cout << ' ' << ntohs(local.sin_port);
    }
    std::cout << " server " << ntohs(address.sin_port) << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        if (line != "check") {
            continue;
        }
        for (const int client : clients) {
            sockaddr_in local{};
            socklen_t local_length = sizeof local;
            ::getsockname(client, reinterpret_cast<sockaddr*>(&local), &local_length);
            pollfd poll_fd{client, POLLIN, 0};
            int error = 0;
            if (::poll(&poll_fd, 1, 0) > 0) {
                char byte;
                if (::recv(client, &byte, 1, MSG_DONTWAIT) < 0) {
                    error = errno;
                }
            }
            std::cout << ntohs(local.sin_port) << ' ' << error << '\n';
        }
        std::cout << "done" << std::endl;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "wait";
    if (mode == "wait") {
        wait_for_stdin_close();
        return 0;
    }
    if (mode == "threads" && argc > 2) {
        std::vector<std::thread> threads;
        for (int i = 0; i < std::atoi(argv[2]); ++i) {
            threads.emplace_back(wait_for_stdin_close);
        }
        std::cout << "ready" << std::endl;
        for (auto& thread : threads) {
            thread.join();
        }
        return 0;
    }
    if (mode == "hold-mutex" && argc > 2) {
        NamedMutex mutex(to_wide(argv[2]));
        std::cout << "acquired=" << (mutex.acquired() ? 1 : 0) << std::endl;
        wait_for_stdin_close();
        return 0;
    }
    if (mode == "tcp" && argc > 2) {
        return tcp_mode(std::atoi(argv[2]));
    }
    return 64;
}
