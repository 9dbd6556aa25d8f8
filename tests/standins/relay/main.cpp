// The relay stand-in as a program, for benchmarks and manual runs. It prints
// one line per bridge and, with --echo, the echo servers' ports, then
// "ready", and runs until SIGINT or SIGTERM (or --run-for-ms).

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/program_options.hpp>

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/standins/relay/echo_servers.h"
#include "tests/standins/relay/relay.h"

namespace po = boost::program_options;
using namespace relay_standin;

// Exits with 2 for unusable options, 1 when the relay or echo servers throw, and 0 after help or a
// normal stop.
int main(int argc, char** argv) {
    std::size_t bridges = 1;
    std::uint32_t first_id = 1;
    std::string ipv4 = "127.0.0.1";
    std::uint16_t base_port = 0;
    std::string iv_hex;
    // Made before the options are described, because its chunk sizes serve as their defaults.
    RelayConfig config;
    FaultKnobs faults;
    int status = 2;
    long delay_ms = 0, confirm_delay_ms = 0, run_for_ms = 0;
    std::vector<std::string> allowed_networks;
    std::string destination_netns;

    po::options_description options("corvane-relay-standin options");
    options.add_options()
        ("help,h", "show this help")
        ("bridges,n", po::value(&bridges)->default_value(1), "number of bridges")
        ("first-id", po::value(&first_id)->default_value(1), "ID of the first bridge; the others follow")
        ("ipv4", po::value(&ipv4)->default_value("127.0.0.1"), "IPv4 loopback address of every bridge")
        ("distinct-ipv4", "bridge k listens on the given address + k (127.0.0.1, 127.0.0.2, ...)")
        ("no-ipv6", "do not listen on ::1")
        ("high-udp", "give every bridge a high UDP port too")
        ("base-port", po::value(&base_port)->default_value(0),
         "bridge k gets TCP port base+2k and UDP port base+2k+1 (0: any free ports)")
        ("status", po::value(&status)->default_value(2), "status answered to set-up requests (-1: never answer)")
        ("drop", po::value(&faults.drop_outgoing)->default_value(0), "chance to drop a message sent")
        ("drop-data", po::value(&faults.drop_outgoing_data)->default_value(0), "chance to drop a data packet sent")
        ("drop-in", po::value(&faults.drop_incoming)->default_value(0), "chance to drop a message received")
        ("drop-data-in", po::value(&faults.drop_incoming_data)->default_value(0),
         "chance to drop a data packet received")
        ("drop-udp", po::value(&faults.drop_udp_session)->default_value(0),
         "chance to lose a session's message over a UDP socket, each way (set-up and pings go)")
        ("duplicate", po::value(&faults.duplicate)->default_value(0), "chance to send a message twice")
        ("reorder", po::value(&faults.reorder)->default_value(0), "chance to hold a message behind the next")
        ("delay-ms", po::value(&delay_ms)->default_value(0), "delay added to every message sent")
        ("confirm-delay-ms", po::value(&confirm_delay_ms)->default_value(0),
         "delay added to the confirmations of the client's data packets, on top of --delay-ms")
        ("no-pings", "do not answer bridge pings")
        ("identity-iv", po::value(&iv_hex), "identity IV, 32 hexadecimal digits (default: the build's)")
        ("expected-email", po::value(&config.expected_email), "refuse other users' set-up requests")
        ("tcp-chunk", po::value(&config.tcp_chunk)->default_value(config.tcp_chunk),
         "downstream payload per packet over TCP sockets")
        ("udp-chunk", po::value(&config.udp_chunk)->default_value(config.udp_chunk),
         "downstream payload per packet when UDP sockets are used")
        ("seed", po::value(&config.seed)->default_value(1), "seed of the fault knobs' randomness")
        ("echo", "also run TCP and UDP echo servers")
        ("allow-destination", po::value(&allowed_networks),
         "an IPv4 network (a.b.c.d/n) the final-server side may connect to besides loopback; "
         "only for a namespace of its own, as the demo's (repeatable)")
        ("destination-netns", po::value(&destination_netns),
         "a network namespace (a file such as /proc/<pid>/ns/net) to reach destinations off loopback from, "
         "as a relay on the network does")
        ("run-for-ms", po::value(&run_for_ms)->default_value(0), "stop after this long (0: until a signal)")
        ("verbose,v", "log to standard error");

    po::variables_map vm;
    try {
        // Parsing throws on unknown options and bad values. The bound variables get their values
        // in notify(), so nothing may read them earlier. Switches without a variable, such as
        // --echo, are looked up in the map by count.
        po::store(po::parse_command_line(argc, argv, options), vm);
        po::notify(vm);
    } catch (const std::exception& e) {
        std::cerr << "corvane-relay-standin: " << e.what() << "\n" << options;
        return 2;
    }
    if (vm.count("help")) {
        std::cout << options;
        return 0;
    }
    // Without the option, the configuration keeps the IV it was constructed with.
    if (!iv_hex.empty()) {
        const auto iv = parse_identity_iv(iv_hex);
        if (!iv) {
            std::cerr << "corvane-relay-standin: --identity-iv needs 32 hexadecimal digits\n";
            return 2;
        }
        config.identity_iv = *iv;
    }
    boost::system::error_code ec;
    const auto base_address = boost::asio::ip::make_address_v4(ipv4, ec);
    // The error is tested first, since a failed parse still returns an address.
    if (ec || !base_address.is_loopback()) {
        std::cerr << "corvane-relay-standin: --ipv4 must be a loopback address\n";
        return 2;
    }
    // The knobs that need converting are completed here, before the loop below copies the whole
    // set into each bridge.
    faults.delay = std::chrono::milliseconds(delay_ms);
    faults.confirm_delay = std::chrono::milliseconds(confirm_delay_ms);
    faults.answer_pings = vm.count("no-pings") == 0;
    // Any negative number means no answer; 0 is still sent as a status.
    faults.status = status < 0 ? std::nullopt : std::optional<std::uint32_t>(status);
    config.bridges = make_bridges(bridges, first_id);
    for (std::size_t k = 0; k < bridges; ++k) {
        auto& b = config.bridges[k];
        b.ipv4 = vm.count("distinct-ipv4")
                     ? boost::asio::ip::address_v4(base_address.to_uint() + static_cast<std::uint32_t>(k))
                     : base_address;
        b.ipv6 = vm.count("no-ipv6") == 0;
        b.high_udp_port = vm.count("high-udp") != 0;
        // With base 5000, the bridge with k = 1 gets TCP port 5002 and UDP port 5003. A base of 0
        // leaves the ports as make_bridges set them.
        if (base_port != 0) {
            b.tcp_port = static_cast<std::uint16_t>(base_port + 2 * k);
            b.udp_port = static_cast<std::uint16_t>(base_port + 2 * k + 1);
        }
        b.faults = faults;
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> networks;  // address, mask
    for (const auto& text : allowed_networks) {
        const auto slash = text.find('/');
        boost::system::error_code bad;
        const auto network = boost::asio::ip::make_address_v4(text.substr(0, slash), bad);
        // A missing slash gives -1 and text that is not a number gives 0, so both fall to the
        // range check below.
        const int bits = slash == std::string::npos ? -1 : std::atoi(text.c_str() + slash + 1);
        if (bad || bits < 8 || bits > 32) {
            std::cerr << "corvane-relay-standin: --allow-destination needs an IPv4 network a.b.c.d/n (n 8 to 32)\n";
            return 2;
        }
        // For /8, the shift leaves 0x00FFFFFF and its complement is 0xFF000000. A full 32 bits is
        // a case of its own, as shifting a 32-bit value by 32 is undefined.
        const std::uint32_t mask = bits == 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> bits);
        networks.emplace_back(network.to_uint() & mask, mask);
    }
    // With no networks given, the configuration's own rule for destinations stays in place.
    if (!networks.empty()) {
        // The function keeps its own copy of the list, as it moves into the relay with the
        // configuration. Loopback passes in both families; other IPv6 addresses are refused, since
        // the list holds only IPv4 networks.
        config.allow_destination = [networks](const boost::asio::ip::address& a) {
            if (a.is_loopback()) return true;
            if (!a.is_v4()) return false;
            const std::uint32_t value = a.to_v4().to_uint();
            return std::any_of(networks.begin(), networks.end(),
                               [value](const auto& n) { return (value & n.second) == n.first; });
        };
    }
    if (!destination_netns.empty()) {
        // The open descriptor keeps the namespace alive even if the process it was named through
        // exits. It is not passed on to programs started with exec.
        config.destination_netns = ::open(destination_netns.c_str(), O_RDONLY | O_CLOEXEC);
        if (config.destination_netns < 0) {
            std::cerr << "corvane-relay-standin: cannot open " << destination_netns << "\n";
            return 2;
        }
    }
    if (vm.count("verbose")) {
        config.log = [](const std::string& line) { std::cerr << line << '\n'; };
    }

    try {
        // Declared before the relay, so it is destroyed after it, and the destinations outlast the
        // flows that lead to them. The echo servers run on their own thread and do not need the
        // loop below.
        std::optional<EchoStandin> echo;
        if (vm.count("echo")) {
            echo.emplace();
        }
        // Must outlive the relay, the signal set and the timer, which all use it; the order of
        // declaration sees to that.
        boost::asio::io_context io;
        // The configuration is moved from here, so nothing below may read it.
        Relay relay(io, std::move(config));
        relay.start();
        for (const auto& e : relay.endpoints()) {
            std::printf("bridge id=%u ipv4=%s ipv6=%s tcp=%u udp=%u high_udp=%u\n", e.id,
                        e.ipv4.to_string().c_str(), e.ipv6 ? e.ipv6->to_string().c_str() : "-",
                        e.tcp_port, e.udp_port, e.high_udp_port);
        }
        if (echo) {
            std::printf("echo tcp4=%u udp4=%u tcp6=%u udp6=%u\n", echo->tcp_port(4), echo->udp_port(4),
                        echo->tcp_port(6), echo->udp_port(6));
        }
        std::printf("ready\n");
        // Output to a pipe is buffered in full, so without the flush a program waiting for "ready"
        // would not see it while the relay runs.
        std::fflush(stdout);

        boost::asio::signal_set signals(io, SIGINT, SIGTERM);
        boost::asio::steady_timer deadline(io);
        // Either a signal or the deadline gets here. Both waits are cancelled because run()
        // returns only when no work is left, and a pending wait would hold it. The captured
        // references stay valid, as the handlers run inside run(), before these locals go.
        auto stop = [&] {
            signals.cancel();
            deadline.cancel();
            relay.shutdown();
        };
        // A cancelled wait also calls its handler, with an error, so the test keeps stop() from
        // running a second time.
        signals.async_wait([&](const boost::system::error_code& e, int) {
            if (!e) {
                stop();
            }
        });
        // Zero or less starts no timer, which leaves the signals as the way to stop.
        if (run_for_ms > 0) {
            deadline.expires_after(std::chrono::milliseconds(run_for_ms));
            deadline.async_wait([&](const boost::system::error_code& e) {
                if (!e) {
                    stop();
                }
            });
        }
        // Blocks this thread and runs the relay's handlers on it until the shutdown has left
        // nothing pending. An exception from a handler comes out here and ends in the catch below.
        io.run();
        std::printf("stopped\n");
    } catch (const std::exception& e) {
        std::cerr << "corvane-relay-standin: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
