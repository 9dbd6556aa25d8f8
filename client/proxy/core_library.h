#pragma once
// The core library's connection calls as the local server makes them: the
// real exports by default; tests put in scripted ones to reach the
// library's failures.

#include "libcorvane/api/connection_exports.h"

namespace corvane {

struct CoreLibrary {
    libcorvane::Error (*create_connection)(boost::asio::io_context& io, const libcorvane::CreateConnectionArgs& args,
                                           libcorvane::BridgePoolStartupInfo* info);
    int (*start_connection)(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor, const char* data,
                            std::size_t size);
    int (*send_payload)(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor, const void* data, std::size_t size);
    int (*suspend_downstream)(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor, int ms);
    int (*send_tcp_fin)(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor);
    int (*send_tcp_rst)(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor);
    int (*close_connection)(CORVANE_CLIENT_BASE*, libcorvane::BridgePoolDescriptor, const char* reason);
    const char* (*error_string)(int code);

    static CoreLibrary real() {
        return {&corvane_create_connection, &corvane_start_connection, &corvane_send_payload,
                &corvane_suspend_downstream, &corvane_send_tcp_fin,    &corvane_send_tcp_rst,
                &corvane_close_connection,  &corvane_get_error_string};
    }
};

}  // namespace corvane
