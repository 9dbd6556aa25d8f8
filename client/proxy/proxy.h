#pragma once
// Switches traffic redirection on and off for the application object: one
// start builds the control blocks, the diversion object and the local
// server in a fixed order, starts the server, hands its ports to diversion
// and starts it; one stop takes it down. Relays diversion's end and errors.
//
// Held by std::shared_ptr only, never by a Qt parent: the application
// object's pointer owns it (a parent would delete it a second time).
//
// Threads: GUI thread; a second stop from any thread is harmless.

#include <atomic>
#include <functional>
#include <memory>

#include "client/app/app_services.h"
#include "client/apps/countable.h"
#include "client/proxy/divert_thread.h"
#include "client/proxy/local_server.h"

namespace corvane {

class Proxy : public ProxyService, public Countable<Proxy> {
    Q_OBJECT
public:
    // What a new local server needs of the application object, asked at start.
    using EnvironmentSource = std::function<LocalServerEnvironment()>;

    Proxy(DivertThreadFactory divert_threads, EnvironmentSource environment = &application_environment);
    ~Proxy() override;

    bool start(DivertDriver driver) override;
    void stop() override;
    void stop_for_destruct() override;
    bool running() const override { return running_; }
    std::shared_ptr<DivertThreadService> divert_thread() const override { return winpkf_thread_; }

    std::shared_ptr<LocalServer> local_server() const { return local_server_; }

    // The running application object's client base, traffic shaper and
    // multi-internet switch.
    static LocalServerEnvironment application_environment();

private:
    const DivertThreadFactory divert_threads_;
    const EnvironmentSource environment_;
    bool destruct_ = false;
    std::atomic<bool> stop_called_{false};
    bool running_ = false;
    // The local server's client base, kept as long as the server: the
    // server keeps only its I/O context. Declared first, released last.
    std::shared_ptr<ClientBase> client_base_;
    std::shared_ptr<LocalServer> local_server_;
    std::shared_ptr<DivertThread> winpkf_thread_;
};

}  // namespace corvane
