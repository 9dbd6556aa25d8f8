#include "client/platform/system/windows_startup.h"

#include "client/log/log.h"
#include "client/platform/base/com.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/process/privileges.h"

#include <QProcess>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <stdexcept>

namespace corvane {

namespace {

// Quoting of one Exec argument (the desktop entry rules): reserved
// characters need double quotes, inside which ", `, $ and \ are escaped;
// a literal % is written %%.
std::string quote_exec_argument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needs_quotes = argument.isEmpty();
    QString escaped;
    for (const QChar c : argument) {
        needs_quotes = needs_quotes || reserved.contains(c);
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    escaped.replace("%", "%%");
    return (needs_quotes ? "\"" + escaped + "\"" : escaped).toStdString();
}

// Escaping of a string value of a desktop entry.
std::string escape_value(const std::string& value) {
    std::string out;
    for (const char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

WindowsStartup::WindowsStartup() {
    initialize_com();
    const char* config_home = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (config_home != nullptr && config_home[0] == '/') {
        folder_ = std::filesystem::path(config_home) / "autostart";
    } else if (home != nullptr && home[0] == '/') {
        folder_ = std::filesystem::path(home) / ".config" / "autostart";
    } else {
        throw std::runtime_error("Failed to get root folder pointer, COM-error " +
                                 std::to_string(win::hresult_from_error(win::kErrorPathNotFound)));
    }
    if (Log::enabled()) {
        Log::info("WindowsStartup initialized");
    }
}

WindowsStartup::~WindowsStartup() = default;

std::wstring WindowsStartup::task_name(const std::wstring& name) {
    return name + L"-" + current_user_sid();
}

std::filesystem::path WindowsStartup::entry_of(const std::wstring& name) {
    return folder_ / (to_utf8(task_name(name)) + ".desktop");
}

bool WindowsStartup::has_task(const std::wstring& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(entry_of(name), ec);
}

void WindowsStartup::add_task(const std::wstring& name, const std::wstring& executable,
                              const std::wstring& arguments, const std::wstring& working_directory) {
    const auto entry = entry_of(name);
    std::error_code ec;
    std::filesystem::remove(entry, ec);

    std::string exec = quote_exec_argument(QString::fromStdWString(executable));
    if (!arguments.empty()) {
        for (const auto& argument : QProcess::splitCommand(QString::fromStdWString(arguments))) {
            exec += ' ' + quote_exec_argument(argument);
        }
    }
    std::string text = "[Desktop Entry]\nType=Application\n";
    text += "Name=" + escape_value(to_utf8(task_name(name))) + "\n";
    text += "Exec=" + escape_value(exec) + "\n";
    if (!working_directory.empty()) {
        text += "Path=" + escape_value(to_utf8(working_directory)) + "\n";
    }
    text += "Terminal=false\nX-GNOME-Autostart-enabled=true\n";

    std::filesystem::create_directories(folder_, ec);
    QSaveFile file(QString::fromStdString(entry.string()));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !file.commit()) {
        const auto error = last_error();
        if (Log::enabled()) {
            const auto code = error != 0 ? win::hresult_from_error(error) : static_cast<HResult>(0x80004005u);
            Log::info(boost::format("Cannot save the task: error 0x%1$x") % static_cast<std::uint32_t>(code));
        }
    }
}

void WindowsStartup::remove_task(const std::wstring& name) {
    std::error_code ec;
    std::filesystem::remove(entry_of(name), ec);
}

}  // namespace corvane
