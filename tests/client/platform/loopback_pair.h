#pragma once
// A TCP connection over loopback inside the test process: a listener, the
// client socket and the accepted socket.

#include <cstdint>

class LoopbackPair {
public:
    // family AF_INET or AF_INET6; ok() is false when the family is unavailable.
    // With dual_stack_client an IPv4 pair's client is an IPv6 socket that
    // connects to ::ffff:127.0.0.1.
    explicit LoopbackPair(int family, bool dual_stack_client = false);
    ~LoopbackPair();
    LoopbackPair(const LoopbackPair&) = delete;
    LoopbackPair& operator=(const LoopbackPair&) = delete;

    bool ok() const { return client_ >= 0 && accepted_ >= 0; }
    std::uint16_t client_port() const { return client_port_; }
    std::uint16_t server_port() const { return server_port_; }
    // The errno a non-blocking read of the client sees (EAGAIN while the
    // connection is open and quiet).
    int client_read_error() const;

private:
    int listener_ = -1;
    int client_ = -1;
    int accepted_ = -1;
    std::uint16_t client_port_ = 0;
    std::uint16_t server_port_ = 0;
};
