// The game server of the demo's stand-in game (arena.exe): it answers each
// UDP tick with a snapshot of 100 to 300 bytes that starts with the tick's
// number, and echoes what arrives on its TCP sessions. Any number of
// players; one thread (and the DNS answerer's, below).
//
//   arena-server [--own-netns] [--default-route] [--address A] [--host-address H]
//                [--prefix N] [--port P] [--tcp-port P]... [--link NAME]
//                [--dns-answer NAME=IPV4]...
//
// With --own-netns it first moves into a network namespace of its own,
// joined to the caller's namespace by a veth pair: NAME (default arena0)
// with H/N on the caller's side (default 192.168.77.1/24), the peer NAME-s with
// A/N on its own (default 192.168.77.2/24). So a game in the caller's namespace
// reaches it at an address that is not loopback, as it would reach a game
// server on the network, and a capture there applies. This needs the right
// to change the caller's namespace (root, or root of an unprivileged user
// namespace such as `unshare -Urn` makes). Without --own-netns it listens
// on A (default 192.168.77.2) where it runs.
//
// With --default-route (and --own-netns) the caller's namespace routes
// everything else over the link to A, as a machine reaches the Internet
// through its router: the client's gateway discovery finds A there and
// pings it. Each --tcp-port P takes TCP sessions on P too (echoed alike),
// such as 443, where that discovery connects.
//
// Each --dns-answer makes it a DNS server on port 53 of A as well, as a
// router answers its network's queries: NAME gets an A record with IPV4,
// any other name NXDOMAIN. The client's scanner sends its UDP probes there
// (a DNS query to port 53 of its test host).
//
// Prints "ready <address> <port>" once it listens, then one line per new UDP
// player and TCP session, and runs until SIGTERM or SIGINT.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "compat/systemtools/system_tool.h"
#include "tests/standins/dns/dns_server.h"
#include "tests/standins/game/socket_address.h"

extern char** environ;

namespace {

using game_standin::make_address;

volatile sig_atomic_t g_stop = 0;

void on_signal(int) { g_stop = 1; }

int fail(const std::string& reason) {
    std::printf("fail %s\n", reason.c_str());
    std::fflush(stdout);
    return 1;
}

// Runs a program with its arguments (no shell); true when it exits with 0.
// Its output goes to our standard error, or nowhere when `quiet`. The
// program is found as the client finds its tools: a user's PATH may lack
// /usr/sbin, where `ip` is.
bool run(const std::vector<std::string>& argv, bool quiet = false) {
    const std::string program = corvane::system_tools::find_system_tool(argv.at(0));
    std::vector<char*> args{const_cast<char*>(program.c_str())};
    for (std::size_t i = 1; i < argv.size(); ++i) args.push_back(const_cast<char*>(argv[i].c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, 2, 1);
    }
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Link {
    std::string name = "arena0";
    std::string address = "192.168.77.2";
    std::string host_address = "192.168.77.1";
    std::string prefix = "24";
    bool default_route = false;
    std::string peer() const { return name + "-s"; }
};

// The caller's side of the link; made before the namespace is left and
// removed once the server ends (the peer goes with the namespace).
bool make_link(const Link& link) {
    run({"ip", "link", "del", link.name}, true);  // left by a run that was killed
    return run({"ip", "link", "add", link.name, "type", "veth", "peer", "name", link.peer()}) &&
           run({"ip", "addr", "add", link.host_address + "/" + link.prefix, "dev", link.name}) &&
           run({"ip", "link", "set", link.name, "up"}) &&
           // onlink: the peer's side is not up yet.
           (!link.default_route ||
            run({"ip", "route", "replace", "default", "via", link.address, "dev", link.name, "onlink"}));
}

// Forks: the child leaves for a new network namespace, the parent hands it
// the link's peer, then waits for it and passes signals on. Answers in the
// child (true) with its side configured; the parent never returns.
bool enter_own_namespace(const Link& link) {
    int to_parent[2], to_child[2];
    if (::pipe2(to_parent, O_CLOEXEC) != 0 || ::pipe2(to_child, O_CLOEXEC) != 0) return false;
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return false;
    char byte = 0;
    if (child == 0) {
        // The server goes with the process that holds its link.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        ::close(to_parent[0]);
        ::close(to_child[1]);
        byte = ::unshare(CLONE_NEWNET) == 0 ? 'y' : 'n';
        if (::write(to_parent[1], &byte, 1) != 1 || byte != 'y') ::_exit(1);
        if (::read(to_child[0], &byte, 1) != 1 || byte != 'y') ::_exit(1);
        return run({"ip", "link", "set", "lo", "up"}) &&
               run({"ip", "addr", "add", link.address + "/" + link.prefix, "dev", link.peer()}) &&
               run({"ip", "link", "set", link.peer(), "up"});
    }
    ::close(to_parent[1]);
    ::close(to_child[0]);
    bool ok = ::read(to_parent[0], &byte, 1) == 1 && byte == 'y';
    ok = ok && run({"ip", "link", "set", link.peer(), "netns", std::to_string(child)});
    byte = ok ? 'y' : 'n';
    ok = ::write(to_child[1], &byte, 1) == 1 && ok;
    if (!ok) {
        ::kill(child, SIGKILL);
        std::fprintf(stderr, "arena-server: could not move the link into a namespace of its own\n");
    }
    int status = 0;
    for (;;) {
        if (::waitpid(child, &status, 0) == child) break;
        if (errno != EINTR) break;
        if (g_stop) ::kill(child, SIGTERM);
    }
    run({"ip", "link", "del", link.name}, true);
    ::_exit(ok && WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

std::string peer_text(const sockaddr_storage& address) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
    const int port = address.ss_family == AF_INET ? ntohs(v4->sin_port) : ntohs(v6->sin6_port);
    return game_standin::text_of(address) + ":" + std::to_string(port);
}

// A TCP listener on `where` with its port replaced by `port`; -1 on failure.
int listen_tcp(sockaddr_storage where, socklen_t size, int port) {
    if (where.ss_family == AF_INET) {
        reinterpret_cast<sockaddr_in*>(&where)->sin_port = htons(static_cast<std::uint16_t>(port));
    } else {
        reinterpret_cast<sockaddr_in6*>(&where)->sin6_port = htons(static_cast<std::uint16_t>(port));
    }
    const int listener = ::socket(where.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    if (listener < 0) return -1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&where), size) != 0 || ::listen(listener, 16) != 0) {
        ::close(listener);
        return -1;
    }
    return listener;
}

int serve(const sockaddr_storage& where, socklen_t size, int port, const std::vector<int>& tcp_ports) {
    const int udp = ::socket(where.ss_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    std::vector<int> listeners;
    for (const int tcp_port : tcp_ports) {
        listeners.push_back(listen_tcp(where, size, tcp_port));
        if (listeners.back() < 0) break;
    }
    if (udp < 0 || ::bind(udp, reinterpret_cast<const sockaddr*>(&where), size) != 0 ||
        (!listeners.empty() && listeners.back() < 0)) {
        return fail(std::string("cannot listen: ") + std::strerror(errno));
    }
    std::printf("ready %s %d\n", game_standin::text_of(where).c_str(), port);
    std::fflush(stdout);

    std::mt19937 random(std::random_device{}());
    std::set<std::string> players;
    // TCP sessions: socket -> bytes still to echo.
    std::map<int, std::string> sessions;
    int session_count = 0;
    std::vector<char> buffer(65536);
    while (!g_stop) {
        std::vector<pollfd> fds{{udp, POLLIN, 0}};
        for (const int listener : listeners) fds.push_back({listener, POLLIN, 0});
        const std::size_t first_session = fds.size();
        for (const auto& [fd, pending] : sessions) {
            fds.push_back({fd, static_cast<short>(POLLIN | (pending.empty() ? 0 : POLLOUT)), 0});
        }
        if (::poll(fds.data(), fds.size(), 500) < 0) {
            if (errno == EINTR) continue;
            return fail(std::string("poll: ") + std::strerror(errno));
        }
        if ((fds[0].revents & POLLIN) != 0) {
            sockaddr_storage from{};
            socklen_t from_size = sizeof from;
            ssize_t n;
            while ((n = ::recvfrom(udp, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                                   &from_size)) >= 0) {
                const std::string player = peer_text(from);
                if (players.insert(player).second) {
                    std::printf("udp player %s\n", player.c_str());
                    std::fflush(stdout);
                }
                // The snapshot: the tick's number (its first 4 bytes), then filler.
                std::vector<char> snapshot(std::uniform_int_distribution<std::size_t>(100, 300)(random), 's');
                std::memcpy(snapshot.data(), buffer.data(), std::min<std::size_t>(4, static_cast<std::size_t>(n)));
                ::sendto(udp, snapshot.data(), snapshot.size(), 0, reinterpret_cast<const sockaddr*>(&from), from_size);
                from_size = sizeof from;
            }
        }
        for (std::size_t i = 1; i < first_session; ++i) {
            if ((fds[i].revents & POLLIN) == 0) continue;
            sockaddr_storage from{};
            socklen_t from_size = sizeof from;
            const int fd = ::accept4(fds[i].fd, reinterpret_cast<sockaddr*>(&from), &from_size,
                                     SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                sessions.emplace(fd, std::string());
                std::printf("tcp session %d from %s\n", ++session_count, peer_text(from).c_str());
                std::fflush(stdout);
            }
        }
        for (std::size_t i = first_session; i < fds.size(); ++i) {
            auto session = sessions.find(fds[i].fd);
            bool ended = (fds[i].revents & (POLLERR | POLLHUP)) != 0 && (fds[i].revents & POLLIN) == 0;
            if ((fds[i].revents & POLLIN) != 0) {
                const ssize_t n = ::recv(fds[i].fd, buffer.data(), buffer.size(), 0);
                if (n > 0) {
                    session->second.append(buffer.data(), static_cast<std::size_t>(n));
                } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                    ended = true;
                }
            }
            if (!ended && !session->second.empty()) {
                const ssize_t n = ::send(fds[i].fd, session->second.data(), session->second.size(),
                                         MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n > 0) {
                    session->second.erase(0, static_cast<std::size_t>(n));
                } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                    ended = true;
                }
            }
            if (ended) {
                ::close(fds[i].fd);
                sessions.erase(session);
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Link link;
    bool own_netns = false;
    int port = 27960;
    std::vector<int> extra_ports;
    std::vector<std::pair<std::string, std::string>> dns_answers;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--own-netns") {
            own_netns = true;
            continue;
        }
        if (option == "--default-route") {
            link.default_route = true;
            continue;
        }
        if (i + 1 >= argc) return fail("usage: arena-server [--own-netns] [--default-route] [--address A] "
                                        "[--host-address H] [--prefix N] [--port P] [--tcp-port P]... [--link NAME] "
                                        "[--dns-answer NAME=IPV4]...");
        const std::string value = argv[++i];
        if (option == "--address") link.address = value;
        else if (option == "--host-address") link.host_address = value;
        else if (option == "--prefix") link.prefix = value;
        else if (option == "--port") port = std::atoi(value.c_str());
        else if (option == "--tcp-port") extra_ports.push_back(std::atoi(value.c_str()));
        else if (option == "--link") link.name = value;
        else if (option == "--dns-answer" && value.find('=') != std::string::npos)
            dns_answers.emplace_back(value.substr(0, value.find('=')), value.substr(value.find('=') + 1));
        else return fail("unknown option " + option);
    }
    sockaddr_storage where{};
    socklen_t size = 0;
    if (!make_address(link.address.c_str(), port, where, size) || port <= 0 || port > 65535) {
        return fail("bad address or port");
    }
    for (const int extra : extra_ports) {
        if (extra <= 0 || extra > 65535) return fail("bad TCP port");
    }
    if (link.default_route && !own_netns) return fail("--default-route needs --own-netns");
    struct sigaction action {};
    action.sa_handler = on_signal;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    if (own_netns) {
        if (!make_link(link)) return fail("cannot make the veth link " + link.name);
        if (!enter_own_namespace(link)) return fail("cannot set up the server's namespace");
    }
    // After the fork: the answerer's thread lives in the server's process.
    std::unique_ptr<dns_standin::DnsServer> dns;
    if (!dns_answers.empty()) {
        try {
            dns = std::make_unique<dns_standin::DnsServer>(link.address, 53);
        } catch (const std::exception& e) {
            return fail(e.what());
        }
        for (const auto& [name, ipv4] : dns_answers) dns->set_address(name, ipv4);
    }
    std::vector<int> tcp_ports{port};
    tcp_ports.insert(tcp_ports.end(), extra_ports.begin(), extra_ports.end());
    return serve(where, size, port, tcp_ports);
}
