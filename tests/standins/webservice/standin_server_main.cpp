// The web-service stand-in as a program of its own, for tests of the client
// that link the shared core library (which must not meet a second copy of
// it in one process). It serves one account and a small catalogue on
// loopback, prints "port <n>" and "ca <PEM file>" and runs until its
// standard input closes. Bridges given as id:ipv4:tcp:udp (the relay
// stand-in's) are listed with a remote ping from final server 10 to each,
// so that connections can be routed through them.
//
//   webservice_standin_server <pong token> <e-mail> <password> [<bridge>...]

#include <cstdio>
#include <iostream>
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
    int tcp = 0;
    int udp = 0;
};

bool parse_bridge(const std::string& text, Bridge& out) {
    std::istringstream in(text);
    std::string id, ipv4, tcp, udp;
    if (!std::getline(in, id, ':') || !std::getline(in, ipv4, ':') || !std::getline(in, tcp, ':') ||
        !std::getline(in, udp)) {
        return false;
    }
    try {
        out = Bridge{std::stoi(id), ipv4, std::stoi(tcp), std::stoi(udp)};
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

proto::InitialData2 catalogue(const std::vector<Bridge>& bridges) {
    proto::InitialData2 data;
    auto* city = data.add_sorted_cities();
    city->set_id(1);
    city->set_name("Berlin");
    city->set_country_code('D' | ('E' << 8));
    auto* fs = data.add_sorted_finals();
    fs->set_id(10);
    fs->set_name("fs-10");
    fs->set_country_code("DE");
    // The tunnel's set-up request names the final server by its alias.
    fs->set_alias("fs-alias-10");
    for (int id : {1, 2}) {
        auto* app = data.add_sorted_apps();
        app->set_id(id);
        app->set_name("Game " + std::to_string(id));
        app->set_protocol(proto::APP_PROTOCOL_UDP);
        app->add_allowed_fs_ids(10);
    }
    // The remote pings must be present even without bridges.
    auto* pings = data.mutable_remote_pings3();
    if (!bridges.empty()) {
        auto* from_final = pings->add_from_finals();
        from_final->set_id(10);
        for (const auto& b : bridges) {
            auto* bridge = data.add_sorted_bridges();
            bridge->set_id(b.id);
            bridge->set_name("standin-" + std::to_string(b.id));
            bridge->set_ipv4(b.ipv4);
            bridge->set_tcp_port(b.tcp);
            bridge->set_udp_port(b.udp);
            bridge->set_country_code("DE");
            from_final->add_to_bridges__bridge_id(b.id);
            from_final->add_to_bridges__ping(30 + b.id);
        }
    }
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Bridge> bridges;
    for (int i = 4; i < argc; ++i) {
        Bridge b;
        if (!parse_bridge(argv[i], b)) {
            argc = 0;
            break;
        }
        bridges.push_back(b);
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <pong token> <e-mail> <password> [<id:ipv4:tcp:udp>...]\n", argv[0]);
        return 2;
    }
    ServiceProtocol protocol;
    protocol.pong_token = argv[1];
    auto service = std::make_shared<StandinService>(protocol);
    service->add_password_account(argv[2], argv[3]);
    service->set_initial_data(catalogue(bridges));
    TestCa ca;
    WebServiceStandin endpoint(service, ca);
    std::cout << "port " << endpoint.port() << "\nca " << ca.certificate_file() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return service->violations().empty() ? 0 : 1;
}
