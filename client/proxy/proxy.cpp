/*
 * Brings up the local server and the diversion as a pair and takes them down together. Both get
 * the same control blocks, through which diversion's stop can follow the server's. The server has
 * to listen first, because diversion needs its ports before it starts. When diversion ends, its
 * signal clears the running flag and is passed on, unless the proxy is being destroyed.
 */
#include "client/proxy/proxy.h"

#include <QCoreApplication>
#include <QDir>

#include <boost/format.hpp>

#include "client/app/corvane_app.h"
#include "client/core/thread_handoff.h"
#include "client/log/log.h"
#include "client/platform/net/firewall.h"

namespace corvane {

Proxy::Proxy(DivertThreadFactory divert_threads, EnvironmentSource environment)
    : divert_threads_(std::move(divert_threads)), environment_(std::move(environment)) {}

LocalServerEnvironment Proxy::application_environment() {
    LocalServerEnvironment environment;
    CorvaneApp* app = CorvaneApp::instance();
    if (app == nullptr) {
        return environment;
    }
    environment.client_base = app->clientBase();
    // Read on the core I/O thread: the shaper is taken as a shared copy.
    environment.shaper_watches_rtt = [app] {
        const auto shaper = app->trafficShaper();
        return shaper && shaper->is_enabled() && shaper->is_only_on_slow_proxy();
    };
    // Read once, so the server keeps this value for its whole run; the shaper above is asked
    // afresh on each call.
    const bool multi_internet = app->isMultiInternetEnabled();
    environment.multi_internet_enabled = [multi_internet] { return multi_internet; };
    return environment;
}

Proxy::~Proxy() {
    // Stopping comes before either object is released, since stop() uses both. The client base
    // goes last, with the members.
    stop_for_destruct();
    winpkf_thread_.reset();
    local_server_.reset();
}

bool Proxy::start(DivertDriver driver) {
    Log::debug("Proxy start");
    try {
        // A failure here is only logged, and the start goes on without the rule.
        add_firewall_rule(QCoreApplication::applicationName(),
                          QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    } catch (const std::exception& e) {
        if (Log::enabled()) {
            Log::error(std::string("[Proxy] Cannot re-create Windows Firewall rules for local server: ") + e.what());
        }
    }
    auto pcbs = std::make_shared<ProtocolControlBlocks>();
    winpkf_thread_ = divert_threads_(driver, pcbs);
    // The handlers are connected before anything starts, so an early error or end is not missed.
    connect_handoff(winpkf_thread_.get(), &DivertThread::generic_error_occurred, this, &Proxy::generic_error_occurred);
    connect_handoff(winpkf_thread_.get(), &DivertThread::specific_error_occurred, this, &Proxy::specific_error_occurred);
    connect_handoff(winpkf_thread_.get(), &DivertThread::stopped, this, [](Proxy* proxy) {
        proxy->running_ = false;
        if (!proxy->destruct_) {
            emit proxy->stopped();
        }
    });
    try {
        LocalServerEnvironment environment = environment_();
        // Copied out first, because the environment is moved into the server below.
        client_base_ = environment.client_base;
        local_server_ = std::make_shared<LocalServer>(driver, pcbs, std::move(environment));
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot create local server: ") + e.what());
        return false;
    }
    running_ = true;
    emit local_server_is_about_to_start(local_server_);
    std::tuple<std::uint16_t, std::uint16_t, std::uint16_t> ports;
    try {
        ports = local_server_->start();
    } catch (const std::exception& e) {
        // Nothing would be carried: the user hears it, and the proxy ends
        // as a stop would end it (its diversion never started).
        Log::error(std::string("[Proxy] Cannot start local server: ") + e.what());
        // Stops the server directly instead of through stop(), which would also stop the
        // diversion.
        local_server_->stop();
        running_ = false;
        emit generic_error_occurred(
            QStringLiteral("The local server cannot listen: %1").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
    const auto [tcp4, tcp6, udp] = ports;
    winpkf_thread_->set_local_tcp_server_ports(tcp4, tcp6);
    winpkf_thread_->set_local_udp_server_port(udp);
    emit winpkf_thread_is_about_to_start(winpkf_thread_);
    if (winpkf_thread_->start()) {
        return true;
    }
    // The server is already listening, so the full stop takes it down too; running_ is left to the
    // stopped handler.
    stop();
    return false;
}

void Proxy::stop() {
    // The exchange lets one caller through, even when several arrive at once. Nothing resets the
    // flag, so a Proxy object serves one run. A non-null server also means the diversion object
    // exists, as start() creates that first.
    if (stop_called_.exchange(true) || !local_server_) {
        return;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("Proxy stop called (destruct=%1%)") % (destruct_ ? 1 : 0));
    }
    local_server_->stop();
    winpkf_thread_->stop(destruct_);
}

void Proxy::stop_for_destruct() {
    // Set before stop(), which hands it to the diversion and whose stopped signal is then not
    // passed on.
    destruct_ = true;
    stop();
}

}  // namespace corvane
