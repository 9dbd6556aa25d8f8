/*
 * Defines constants shared across the program: command lists, object keys and names. They are
 * initialised at run time before main, so static initialisers in other source files cannot count
 * on them being ready.
 */
#include "client/core/static_defaults.h"

namespace corvane {

#ifndef CORVANE_RAM_CLEANUP_WHITELIST
// Used only when the build does not define the macro itself. A definition must be a string
// literal, because QStringLiteral needs one at compile time.
#define CORVANE_RAM_CLEANUP_WHITELIST ""
#endif

// Order matters: /release gives up the DHCP lease before /renew asks for one. Each argument is its
// own list element, so no command line has to be split or quoted.
const std::vector<ResetCommand> network_reset_commands = {
    {QStringLiteral("ipconfig"), {QStringLiteral("/release")}},
    {QStringLiteral("ipconfig"), {QStringLiteral("/renew")}},
    {QStringLiteral("ipconfig"), {QStringLiteral("/flushdns")}},
    {QStringLiteral("netsh"), {QStringLiteral("winsock"), QStringLiteral("reset")}},
    {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("6to4"), QStringLiteral("reset")}},
    {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("ip"), QStringLiteral("reset")}},
    {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("ipv4"), QStringLiteral("reset")}},
    {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("ipv6"), QStringLiteral("reset")}},
    {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("httpstunnel"), QStringLiteral("reset")}},
    {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("isatap"), QStringLiteral("reset")}},
    {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("portproxy"), QStringLiteral("reset")}},
    {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("tcp"), QStringLiteral("reset")}},
    {QStringLiteral("netsh"), {QStringLiteral("int"), QStringLiteral("teredo"), QStringLiteral("reset")}},
};

const QString crash_handler_program = QStringLiteral("handler");

const std::vector<QString> traffic_shaper_exception_keys = {
    QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("path")};

const std::wstring power_plan_name = L"Ultimate Performance (Corvane)";

const QString ram_cleanup_whitelist = QStringLiteral(CORVANE_RAM_CLEANUP_WHITELIST);

}  // namespace corvane
