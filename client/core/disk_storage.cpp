#include "client/core/disk_storage.h"

#include <fcntl.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "client/core/secret_box.h"

namespace corvane {

// Connections of one store, by thread. A thread's connection is removed
// when the thread ends (or with the store, whichever comes first).
struct DiskStorage::Connections {
    std::mutex mutex;
    QString prefix;
    std::vector<QString> names;
    bool closed = false;

    void remove(const QString& name) {
        std::lock_guard lock(mutex);
        if (std::erase(names, name) != 0) {
            QSqlDatabase::removeDatabase(name);
        }
    }
};

namespace {

std::atomic<std::uint64_t> g_store_serial{0};
std::atomic<std::uint64_t> g_thread_serial{0};

// Ends this thread's connections to stores that still exist.
struct ThreadConnections {
    std::uint64_t serial = ++g_thread_serial;
    std::vector<std::pair<std::weak_ptr<DiskStorage::Connections>, QString>> owned;

    ~ThreadConnections() {
        for (auto& [weak, name] : owned) {
            if (auto connections = weak.lock()) {
                connections->remove(name);
            }
        }
    }
};

thread_local ThreadConnections t_connections;

int divert_driver_from_text(const QString& text) {
    if (text == QLatin1String("winpkf")) return 0;
    return 1;  // "nfsdk" and anything unknown
}

}  // namespace

DiskStorage::DiskStorage(QObject* parent)
    : QObject(parent), connections_(std::make_shared<Connections>()) {
    connections_->prefix = QStringLiteral("corvane_storage_%1_").arg(++g_store_serial);
}

DiskStorage::~DiskStorage() {
    std::lock_guard lock(connections_->mutex);
    for (const auto& name : connections_->names) {
        QSqlDatabase::removeDatabase(name);
    }
    connections_->names.clear();
    connections_->closed = true;
}

void DiskStorage::report_unsaved(const std::string& name) {
    unsaved_writes_.fetch_add(1);
    emit settingNotSaved(QString::fromStdString(name));
}

QSqlDatabase DiskStorage::connection() {
    const QString name = connections_->prefix + QString::number(t_connections.serial);
    {
        std::lock_guard lock(connections_->mutex);
        if (QSqlDatabase::contains(name)) {
            return QSqlDatabase::database(name, false);
        }
        if (connections_->closed) {
            return {};
        }
        connections_->names.push_back(name);
    }
    t_connections.owned.emplace_back(connections_, name);
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path_);
    db.open();
    return db;
}

bool DiskStorage::open(const QDir& data_dir, QString& error) {
    try {
        {
            std::lock_guard lock(database_mutex_);
            path_ = data_dir.filePath(QStringLiteral("storage.db"));
            // The store holds the user's e-mail and tokens: made the user's
            // alone before SQLite opens it, an older, wider file included.
            // SQLite gives its journal the same mode.
            const QByteArray native = QFile::encodeName(path_);
            const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd >= 0) {
                ::fchmod(fd, 0600);
                ::close(fd);
            } else if (errno == EACCES || errno == EROFS || errno == EPERM) {
                // SQLite would open a file it may only read without a word,
                // and every change would then be lost.
                const int reader = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
                if (reader >= 0) {
                    ::close(reader);
                    read_only_ = true;
                    error = QStringLiteral("The settings file `%1` is read-only: no change could be kept").arg(path_);
                    return false;
                }
            }
            auto db = connection();
            if (!db.isOpen() && !db.open()) {
                error = QStringLiteral("Cannot open `%1`: %2").arg(path_, db.lastError().text());
                return false;
            }
            if (!check_file(db, error)) {
                return false;
            }
        }
        struct Binding {
            Setting* setting;
            const char* table;
            const char* key;
            int type;
        };
        const Binding bindings[] = {
            {&email, "user_text", "email", Setting::Text},
            {&auth_token_enc2, "user_blob", "auth_token_enc2", Setting::Binary},
            {&jwt_token, "user_text", "jwt_token", Setting::Text},
            {&language_code, "user_text", "language", Setting::Text},
            {&window_size, "general__integer", "window_size", Setting::Integer},
            {&start_automatically, "general__integer", "start_automatically", Setting::Integer},
            {&activate_when_start, "general__integer", "activate_when_start", Setting::Integer},
            {&minimize_on_close, "general__integer", "minimize_on_close", Setting::Integer},
            {&display_notifications, "general__integer", "display_notifications", Setting::Integer},
            {&enable_high_dpi, "general__integer", "enable_high_dpi", Setting::Integer},
            {&quick_keys, "general__integer", "quick_keys", Setting::Integer},
            {&upper_ping_protocols, "routes__text", "upper_ping_protocols", Setting::Text},
            {&lower_ping_protocols, "routes__text", "lower_ping_protocols", Setting::Text},
            {&optimization_accuracy, "routes__integer", "optimization_accuracy", Setting::Integer},
            {&smart_optimization2, "routes__integer", "smart_optimization2", Setting::Integer},
            {&realtime_optimization, "routes__integer", "realtime_optimization", Setting::Integer},
            {&high_qos, "routes__integer", "high_qos", Setting::Integer},
            {&dual_bridge, "routes__integer", "dual_bridge", Setting::Integer},
            {&high_udp_ports, "routes__integer", "high_udp_ports", Setting::Integer},
            {&tunnel_kick_enabled, "tunnel_kick_integer", "is_enabled", Setting::Integer},
            {&tunnel_kick_key_code, "tunnel_kick_integer", "key_code", Setting::Integer},
            {&tunnel_kick_modifiers, "tunnel_kick_integer", "modifiers", Setting::Integer},
            {&prioritize_games, "fps_boost__integer", "prioritize_games", Setting::Integer},
            {&deprioritize_system, "fps_boost__integer", "deprioritize_system", Setting::Integer},
            {&user_asked_to_disabled_eee, "fps_boost__integer", "user_asked_to_disabled_eee", Setting::Integer},
            {&packet_redirection_method2, "packet_redirection__text", "method2", Setting::Text},
            {&recent_apps, "state__text", "recent_apps", Setting::Text},
            {&on_boarding, "state__text", "on_boarding", Setting::Text},
            {&skip_diagnostics_onboarding, "skip_diagnostics_onboarding__integer", "skip_diagnostics_onboarding",
             Setting::Integer},
            {&start_count, "state__integer", "start_count", Setting::Integer},
            {&beta_survey_shown, "state__integer", "beta_survey_shown", Setting::Integer},
            {&last_session_data, "state__text", "last_session_data", Setting::Text},
            {&total_connections_json, "state__text", "total_connections_json", Setting::Text},
            {&last_connection_started_events, "state__text", "last_connection_started_events", Setting::Text},
            {&scanner_modal_shown_flag, "state__integer", "scanner_modal_shown_flag", Setting::Integer},
            {&seen_user_message_ids, "state__text", "seen_user_message_ids", Setting::Text},
            {&general_onboarding_state, "state__integer", "general_onboarding_state", Setting::Integer},
            {&general_onboarding_create_account_clicked, "state__integer",
             "general_onboarding_create_account_clicked", Setting::Integer},
            {&general_onboarding_survey, "state__text", "general_onboarding_survey", Setting::Text},
            {&dont_show_csat, "state__text", "dont_show_csat", Setting::Text},
            {&remote_banners, "state__text", "remote_banners", Setting::Text},
            {&oceania_migration_done, "state__integer", "oceania_migration_done", Setting::Integer},
            {&discord_modal_shown, "state__integer", "discord_modal_shown", Setting::Integer},
            {&traffic_shaper_enabled, "traffic_shaper__integer", "is_enabled", Setting::Integer},
            {&traffic_shaper_allowed_enable_temporary, "traffic_shaper__integer", "is_allowed_enable_temporary",
             Setting::Integer},
            {&traffic_shaper_upstream_limit, "traffic_shaper__integer", "upstream_limit", Setting::Integer},
            {&traffic_shaper_downstream_limit, "traffic_shaper__integer", "downstream_limit", Setting::Integer},
            {&traffic_shaper_exceptions_json, "traffic_shaper__text", "exceptions_json", Setting::Text},
            {&ram_optimizer_exceptions_json, "ram_optimizer__text", "exceptions_json", Setting::Text},
            {&multi_internet_enabled, "replication__integer", "is_enabled", Setting::Integer},
            {&multi_internet_mac_addrs, "replication__text", "mac_addrs", Setting::Text},
            {&sys_monitor_enabled, "sys_monitor__integer", "is_enabled", Setting::Integer},
            {&diagnostic_custom_servers, "internet_diagnostic__text", "custom_servers", Setting::Text},
            {&diagnostic_aws_endpoint, "internet_diagnostic__text", "aws_endpoint", Setting::Text},
            {&diagnostic_games_ping, "internet_diagnostic__text", "games_ping", Setting::Text},
            {&diagnostic_scanner_result, "internet_diagnostic__text", "scanner_result", Setting::Text},
            {&isp_contract_name, "isp_contract__text", "name", Setting::Text},
            {&community_servers_favorite, "community_servers__text", "favorite", Setting::Text},
        };
        static_assert(std::size(bindings) == 58);
        QStringList tables;
        for (const auto& b : bindings) {
            if (!tables.contains(QLatin1String(b.table))) {
                tables << QLatin1String(b.table);
            }
        }
        {
            std::lock_guard lock(database_mutex_);
            QSqlDatabase db = connection();
            if (!check_layout(db, tables, error)) {
                return false;
            }
        }
        secret_box_ = std::make_unique<SecretBox>(data_dir.filePath(QStringLiteral("user.key")));
        for (const auto& b : bindings) {
            b.setting->attach(this, QLatin1String(b.table), QLatin1String(b.key), b.type);
        }
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
    return true;
}

bool DiskStorage::check_file(QSqlDatabase& db, QString& error) {
    QSqlQuery query(db);
    // The quick check reads every page: a damaged one would otherwise read
    // as a missing setting (a signed-out user) with no word.
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        error = QStringLiteral("The settings file `%1` cannot be read: %2").arg(path_, query.lastError().text());
        return false;
    }
    QStringList faults;
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line != QLatin1String("ok")) {
            // SQLite heads its first fault with the database's name.
            faults << line.simplified().remove(QStringLiteral("*** in database main *** "));
        }
    }
    query.finish();
    if (!faults.isEmpty()) {
        error = QStringLiteral("The settings file `%1` is damaged: %2").arg(path_, faults.first());
        if (faults.size() > 1) {
            error += QStringLiteral(" (and %1 more faults)").arg(faults.size() - 1);
        }
        return false;
    }
    return true;
}

bool DiskStorage::check_layout(QSqlDatabase& db, const QStringList& tables, QString& error) {
    // Before anything is made, so that a refused file stays as it was. A
    // table of the same name made by something else reads and writes
    // nothing, and "CREATE TABLE IF NOT EXISTS" passes over a view of that
    // name and fails on an index. Missing tables are made afterwards.
    for (const QString& table : tables) {
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("SELECT type FROM sqlite_master WHERE type <> 'trigger' AND name = ? COLLATE NOCASE"));
        query.addBindValue(table);
        if (!query.exec()) {
            error = QStringLiteral("The settings file `%1` cannot be read: %2").arg(path_, query.lastError().text());
            return false;
        }
        if (!query.next()) {
            continue;
        }
        const QString type = query.value(0).toString();
        query.finish();
        if (type != QLatin1String("table")) {
            error = QStringLiteral("The settings file `%1` has a wrong layout: its `%2` is %3 %4, not a table")
                        .arg(path_, table,
                             type == QLatin1String("index") ? QStringLiteral("an") : QStringLiteral("a"), type);
            return false;
        }
        const QSqlRecord columns = db.record(table);
        for (const char* column : {"name", "value"}) {
            if (!columns.contains(QLatin1String(column))) {
                error = QStringLiteral("The settings file `%1` has a wrong layout: its table `%2` has no column `%3`")
                            .arg(path_, table, QLatin1String(column));
                return false;
            }
        }
    }
    return true;
}

const UiLanguage& DiskStorage::language() {
    return find_ui_language(language_code.value().toString());
}

void DiskStorage::set_remote_default_method(std::function<QString()> source) {
    remote_default_method_ = std::move(source);
}

int DiskStorage::packet_redirection_method() {
    const QString method = packet_redirection_method2.value().toString();
    if (method != QLatin1String("auto")) {
        return divert_driver_from_text(method);
    }
    const QString remote = remote_default_method_ ? remote_default_method_() : QString();
    if (remote.isEmpty()) {
        return 1;
    }
    return divert_driver_from_text(remote);
}

}  // namespace corvane
