#include "client/platform/net/firewall.h"

#include "client/log/log.h"
#include "client/platform/model/command_runner.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace corvane {

namespace {

constexpr std::chrono::milliseconds kToolTimeout{30000};

void refuse_quotes(const QString& name, const QString& program) {
    if (name.contains('"') || program.contains('"')) {
        throw std::invalid_argument("A firewall rule name or program path must not contain a double quote");
    }
}

}  // namespace

void add_firewall_rule(const QString& name, const QString& program) {
    refuse_quotes(name, program);
    const auto path = QString(program).replace('/', '\\').toLower();
    const auto runner = CommandRunner::current();
    std::vector<std::unique_ptr<RunningCommand>> started;
    for (const char* direction : {"in", "out"}) {
        const auto text = QStringLiteral("advfirewall firewall add rule name=\"%1\" program=\"%2\" dir=%3 action=allow enable=yes")
                              .arg(name, path, QString::fromLatin1(direction));
        if (Log::enabled()) {
            Log::info("Adding firewall rule: " + text.toStdString());
        }
        started.push_back(runner->start(CommandLine{
            "netsh",
            {"advfirewall", "firewall", "add", "rule", "name=" + name.toStdString(), "program=" + path.toStdString(),
             std::string("dir=") + direction, "action=allow", "enable=yes"}}));
    }
    for (auto& command : started) {
        if (command) {
            command->wait_for(kToolTimeout);
        }
    }
    // Destroying the commands ends any that still run.
}

void delete_firewall_rule(const QString& name) {
    refuse_quotes(name, {});
    if (Log::enabled()) {
        Log::info("Removing firewall rule: " +
                  QStringLiteral("advfirewall firewall del rule name=\"%1\"").arg(name).toStdString());
    }
    auto command = CommandRunner::current()->start(
        CommandLine{"netsh", {"advfirewall", "firewall", "del", "rule", "name=" + name.toStdString()}});
    if (command) {
        command->wait_for(kToolTimeout);
    }
}

}  // namespace corvane
