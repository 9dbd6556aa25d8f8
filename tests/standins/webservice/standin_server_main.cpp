// The web-service stand-in as a program of its own, for tests of the client
// that link the shared core library (which must not meet a second copy of
// it in one process). It serves one account and a small catalogue on
// loopback, prints "port <n>" and "ca <PEM file>" and runs until its
// standard input closes. Bridges given after the account (four numbers and
// an address each) enter the catalogue with a remote ping from the final
// server, so that a signed-in library can route flows through them.
//
//   webservice_standin_server <pong token> <e-mail> <password>
//                             [<bridge id> <ipv4> <tcp port> <udp port>]...

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/standins/test_ca.h"
#include "tests/standins/webservice/standin_service.h"
#include "tests/standins/webservice/webservice_standin.h"

namespace {

using namespace corvane::standins;

struct Bridge {
    int id = 0;
    std::string ipv4;
    int tcp_port = 0;
    int udp_port = 0;
};

proto::InitialData2 catalogue(const std::vector<Bridge>& bridges) {
    proto::InitialData2 data;
    auto* city = data.add_sorted_cities();
    city->set_id(1);
    city->set_name("Berlin");
    city->set_country_code('D' | ('E' << 8));
    auto* fs = data.add_sorted_finals();
    fs->set_id(10);
    fs->set_name("fs-10");
    fs->set_alias("fs-alias-10");
    fs->set_country_code("DE");
    for (int id : {1, 2}) {
        auto* app = data.add_sorted_apps();
        app->set_id(id);
        app->set_name("Game " + std::to_string(id));
        app->set_protocol(proto::APP_PROTOCOL_UDP);
        app->add_allowed_fs_ids(10);
    }
    // Without bridges there is nothing to ping; the remote pings must be
    // present all the same.
    auto* pings = data.mutable_remote_pings3();
    if (!bridges.empty()) {
        auto* from_final = pings->add_from_finals();
        from_final->set_id(10);
        for (const Bridge& b : bridges) {
            auto* bridge = data.add_sorted_bridges();
            bridge->set_id(b.id);
            bridge->set_name("bs-" + std::to_string(b.id));
            bridge->set_ipv4(b.ipv4);
            bridge->set_tcp_port(b.tcp_port);
            bridge->set_udp_port(b.udp_port);
            bridge->set_country_code("DE");
            from_final->add_to_bridges__bridge_id(b.id);
            from_final->add_to_bridges__ping(30);
        }
    }
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    // Bridges come as four arguments each, or as one "id:ipv4:tcp:udp" each.
    std::vector<std::string> args(argv + std::min(argc, 4), argv + argc);
    std::vector<std::string> flat;
    for (const auto& arg : args) {
        if (arg.find(':') != std::string::npos && arg.find('.') != std::string::npos) {
            std::istringstream in(arg);
            for (std::string part; std::getline(in, part, ':');) {
                flat.push_back(part);
            }
        } else {
            flat.push_back(arg);
        }
    }
    if (argc < 4 || flat.size() % 4 != 0) {
        std::fprintf(stderr,
                     "usage: %s <pong token> <e-mail> <password> [<bridge id> <ipv4> <tcp port> <udp port>]...\n"
                     "       (or each bridge as <id>:<ipv4>:<tcp port>:<udp port>)\n",
                     argv[0]);
        return 2;
    }
    std::vector<Bridge> bridges;
    for (std::size_t i = 0; i + 3 < flat.size(); i += 4) {
        bridges.push_back({std::atoi(flat[i].c_str()), flat[i + 1], std::atoi(flat[i + 2].c_str()),
                           std::atoi(flat[i + 3].c_str())});
        if (bridges.back().id <= 0 || bridges.back().tcp_port <= 0 || bridges.back().udp_port <= 0) {
            std::fprintf(stderr, "bad bridge %s\n", flat[i].c_str());
            return 2;
        }
    }
    ServiceProtocol protocol;
    protocol.pong_token = argv[1];
    auto service = std::make_shared<StandinService>(protocol);
    service->add_password_account(argv[2], argv[3]);
    const proto::InitialData2 data = catalogue(bridges);
    service->set_initial_data(data);
    // The library asks for the remote pings again later: the same table.
    service->set_remote_pings(data.remote_pings3());
    TestCa ca;
    WebServiceStandin endpoint(service, ca);
    std::cout << "port " << endpoint.port() << "\nca " << ca.certificate_file() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return service->violations().empty() ? 0 : 1;
}
