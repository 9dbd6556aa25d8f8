#include "tests/client/proxy/scripted_core.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "client/proxy/local_server.h"

namespace proxy_test {

namespace {

std::unique_ptr<ScriptedCore> g_core = std::make_unique<ScriptedCore>();

libcorvane::Error create(boost::asio::io_context&, const libcorvane::CreateConnectionArgs& args,
                         libcorvane::BridgePoolStartupInfo* info) {
    auto& core = ScriptedCore::instance();
    if (core.create_error) {
        return libcorvane::Error(std::string(*core.create_error));
    }
    core.created.push_back(args);
    if (core.while_creating) core.while_creating();
    info->descriptor = core.next_descriptor++;
    std::snprintf(info->global_connection_id, sizeof(info->global_connection_id), "gid-%llu",
                  static_cast<unsigned long long>(info->descriptor));
    info->final_server_id = libcorvane::FinalServerID{10};
    return {};
}

int start(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor d, const char* data, std::size_t size) {
    auto& core = ScriptedCore::instance();
    core.initial_data[d] = data == nullptr ? std::string() : std::string(data, size);
    return core.start_code;
}

int send(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor d, const void* data, std::size_t size) {
    auto& core = ScriptedCore::instance();
    if (core.send_code == 0) {
        core.upstream[d].append(static_cast<const char*>(data), size);
    } else {
        ++core.refused_sends;
    }
    return core.send_code;
}

int suspend(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor d, int ms) {
    ScriptedCore::instance().suspensions.emplace_back(d, ms);
    return 0;
}

int fin(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor d) {
    auto& core = ScriptedCore::instance();
    core.fins.push_back(d);
    core.upstream_at_fin[d] = core.upstream[d].size();
    return 0;
}

int rst(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor d) {
    ScriptedCore::instance().rsts.push_back(d);
    return 0;
}

int close(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor d, const char* reason) {
    auto& core = ScriptedCore::instance();
    for (const auto& [closed, why] : core.closes) {
        if (closed == d) {
            return 16;  // closed once only, like a pool
        }
    }
    core.closes.emplace_back(d, reason);
    corvane::LocalServer::on_connection_close_initiated(d);
    corvane::LocalServer::on_connection_closed(d);
    return 0;
}

const char* error_string(int code) { return code == 0 ? "Success" : "Scripted failure"; }

}  // namespace

ScriptedCore& ScriptedCore::instance() { return *g_core; }

void ScriptedCore::reset() { g_core = std::make_unique<ScriptedCore>(); }

corvane::CoreLibrary ScriptedCore::calls() {
    return {&create, &start, &send, &suspend, &fin, &rst, &close, &error_string};
}

}  // namespace proxy_test
