// The web-service stand-in as a program of its own, for tests of the client
// that link the shared core library (which must not meet a second copy of
// it in one process). It serves one account and a small catalogue on
// loopback, prints "port <n>" and "ca <PEM file>" and runs until its
// standard input closes.
//
//   webservice_standin_server <pong token> <e-mail> <password>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "tests/standins/test_ca.h"
#include "tests/standins/webservice/standin_service.h"
#include "tests/standins/webservice/webservice_standin.h"

namespace {

using namespace corvane::standins;

proto::InitialData2 catalogue() {
    proto::InitialData2 data;
    auto* city = data.add_sorted_cities();
    city->set_id(1);
    city->set_name("Berlin");
    city->set_country_code('D' | ('E' << 8));
    auto* fs = data.add_sorted_finals();
    fs->set_id(10);
    fs->set_name("fs-10");
    fs->set_country_code("DE");
    for (int id : {1, 2}) {
        auto* app = data.add_sorted_apps();
        app->set_id(id);
        app->set_name("Game " + std::to_string(id));
        app->set_protocol(proto::APP_PROTOCOL_UDP);
        app->add_allowed_fs_ids(10);
    }
    // No bridges, so nothing to ping; the remote pings must be present all the same.
    data.mutable_remote_pings3();
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <pong token> <e-mail> <password>\n", argv[0]);
        return 2;
    }
    ServiceProtocol protocol;
    protocol.pong_token = argv[1];
    auto service = std::make_shared<StandinService>(protocol);
    service->add_password_account(argv[2], argv[3]);
    service->set_initial_data(catalogue());
    TestCa ca;
    WebServiceStandin endpoint(service, ca);
    std::cout << "port " << endpoint.port() << "\nca " << ca.certificate_file() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return service->violations().empty() ? 0 : 1;
}
