#include "client/network/reset_network_config.h"

#include "client/log/log.h"
#include "client/network/network_model_tools.h"
#include "client/platform/model/command_runner.h"

namespace corvane {

const std::vector<ResetNetworkConfig::Step>& ResetNetworkConfig::commands() {
    static const std::vector<Step> steps = {
        {"ipconfig", {"/release"}},
        {"ipconfig", {"/renew"}},
        {"ipconfig", {"/flushdns"}},
        {"netsh", {"winsock", "reset"}},
        {"netsh", {"int", "6to4", "reset"}},
        {"netsh", {"int", "ip", "reset"}},
        {"netsh", {"int", "ipv4", "reset"}},
        {"netsh", {"int", "ipv6", "reset"}},
        {"netsh", {"int", "httpstunnel", "reset"}},
        {"netsh", {"int", "isatap", "reset"}},
        {"netsh", {"int", "portproxy", "reset"}},
        {"netsh", {"int", "tcp", "reset"}},
        {"netsh", {"int", "teredo", "reset"}},
    };
    return steps;
}

ResetNetworkConfig::ResetNetworkConfig(QObject* parent, std::shared_ptr<CommandRunner> runner)
    : QObject(parent), runner_(std::move(runner)) {
    register_network_model_tools();
    poll_.setInterval(std::chrono::milliseconds(10));
    connect(&poll_, &QTimer::timeout, this, &ResetNetworkConfig::poll);
}

ResetNetworkConfig::~ResetNetworkConfig() = default;

void ResetNetworkConfig::start() {
    if (running_) {
        return;
    }
    stopped_ = false;
    running_ = true;
    step_ = 0;
    next_step();
}

void ResetNetworkConfig::next_step() {
    const auto& steps = commands();
    if (step_ < steps.size()) {
        const Step& step = steps[step_];
        CommandLine command{step.program.toStdString(), {}};
        for (const QString& argument : step.arguments) {
            command.arguments.push_back(argument.toStdString());
        }
        if (Log::enabled()) {
            Log::debug("[ResetNetworkConfig] " + command.to_string());
        }
        emit step_changed(static_cast<int>(step_));
        ++step_;
        const auto runner = runner_ ? runner_ : CommandRunner::current();
        process_ = runner->start(command);
        if (!process_) {
            // Nothing would ever report this command's end.
            fail();
            return;
        }
        // Its end is noticed from the event loop, as a process's would be.
        poll_.start();
        return;
    }
    Log::debug("[ResetNetworkConfig] done");
    stopped_ = true;
    running_ = false;
    emit success();
}

void ResetNetworkConfig::poll() {
    if (!process_ || !process_->wait_for(std::chrono::milliseconds(0))) {
        return;
    }
    poll_.stop();
    const auto code = process_->exit_code();
    process_.reset();
    process_finished(code.value_or(-1), !code.has_value());
}

void ResetNetworkConfig::process_finished(int exitCode, bool crashed) {
    if (stopped_) {
        return;
    }
    if (crashed || exitCode < 0) {
        fail();
        return;
    }
    next_step();
}

void ResetNetworkConfig::fail() {
    const QString text = QStringLiteral("command #%1 failed").arg(step_);
    Log::error(text.toStdString());
    running_ = false;
    emit error(text);
}

void ResetNetworkConfig::stop() {
    if (stopped_) {
        return;
    }
    Log::debug("[ResetNetworkConfig] stop called");
    stopped_ = true;
    // Stopping clears running too, so that a later start runs again.
    running_ = false;
    poll_.stop();
    process_.reset();  // ends a command still running
}

}  // namespace corvane
