#pragma once
// Program-wide constant tables, built before main and only read afterwards.
// The UI languages live in ui_language.h.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace corvane {

struct ResetCommand {
    QString program;
    QStringList arguments;
};

// The steps of the network-configuration reset, run one after another.
extern const std::vector<ResetCommand> network_reset_commands;

// File name of the crash reporter's handler program. It is looked up in the
// directory of the running program, never in the working directory.
extern const QString crash_handler_program;

// Keys every traffic-shaper exception object must have, in checking order.
extern const std::vector<QString> traffic_shaper_exception_keys;

// Friendly name of the power plan the PC-boost tweaks create.
extern const std::wstring power_plan_name;

// Processes the RAM clean-up leaves alone: one name per line.
extern const QString ram_cleanup_whitelist;

}  // namespace corvane
