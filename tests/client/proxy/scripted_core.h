#pragma once
// A scripted stand-in for the core library's connection calls: it records
// every call, answers what a test asks for, and closes a connection the way
// the library does, calling the close-initiated and closed callbacks on the
// calling thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/proxy/core_library.h"

namespace proxy_test {

using namespace corvane;

struct ScriptedCore {
    // Answers.
    std::optional<std::string> create_error;  // the next creations fail with this text
    int start_code = 0;
    int send_code = 0;
    // Runs inside each creation, as what happens while the library makes a
    // connection.
    std::function<void()> while_creating;

    // Records.
    std::vector<libcorvane::CreateConnectionArgs> created;
    std::map<libcorvane::BridgePoolDescriptor, std::string> initial_data;
    std::map<libcorvane::BridgePoolDescriptor, std::string> upstream;
    std::size_t refused_sends = 0;  // sends answered with send_code
    std::vector<std::pair<libcorvane::BridgePoolDescriptor, int>> suspensions;
    std::vector<libcorvane::BridgePoolDescriptor> fins;
    std::map<libcorvane::BridgePoolDescriptor, std::size_t> upstream_at_fin;  // bytes sent before the FIN
    std::vector<libcorvane::BridgePoolDescriptor> rsts;
    std::vector<std::pair<libcorvane::BridgePoolDescriptor, std::string>> closes;
    libcorvane::BridgePoolDescriptor next_descriptor = 100;

    // The one instance the function pointers reach.
    static ScriptedCore& instance();
    static void reset();
    static corvane::CoreLibrary calls();
};

}  // namespace proxy_test
