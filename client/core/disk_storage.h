#pragma once
// The settings store: the SQLite file "storage.db" in the data directory,
// one table per area and value type with rows (name, value), and one Setting
// member per stored value.
//
// Threads: settings are used from the GUI thread, the core I/O thread and
// pool threads. Qt SQL connections belong to the thread that made them, so
// each thread gets its own connection to the file (connection()); every
// statement sequence on any of them runs under database_mutex(), which the
// apps registry and the icon cache take as well.

#include <QDir>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "client/core/setting.h"
#include "client/core/ui_language.h"

namespace corvane {

class SecretBox;

class DiskStorage : public QObject {
    Q_OBJECT
public:
    explicit DiskStorage(QObject* parent = nullptr);
    ~DiskStorage() override;

    // Opens storage.db in the directory and attaches every setting. On false
    // `error` says why and the store must not be used: also when SQLite
    // finds damaged pages in it, when it may only be read, or when one of
    // its tables lacks a column the settings need. Nothing is removed, and a
    // file refused so is left exactly as it was.
    bool open(const QDir& data_dir, QString& error);
    // After a failed open: the file is there but may not be written.
    bool read_only() const { return read_only_; }

    // The stored user-interface language, or the default one.
    const UiLanguage& language();

    // The packet-redirection driver to use: 0 the packet filter, 1 NetFilter.
    int packet_redirection_method();

    // Where "auto" looks for the remote configuration's default method; the
    // application object sets it once the remote configuration exists.
    void set_remote_default_method(std::function<QString()> source);

    // The calling thread's connection to the file; use under database_mutex().
    QSqlDatabase connection();
    std::mutex& database_mutex() { return database_mutex_; }

    const SecretBox& secret_box() const { return *secret_box_; }

    // Writes of settings that did not reach the file since the store was made.
    std::uint64_t unsaved_writes() const { return unsaved_writes_.load(); }
    // Called by a setting whose write failed, on the writing thread.
    void report_unsaved(const std::string& name);

    // user
    Setting email{QVariant()};
    Setting auth_token_enc2{QVariant()};
    SecretSetting jwt_token{QVariant()};
    Setting language_code{QVariant()};
    // general
    Setting window_size{QVariant(-1)};
    Setting start_automatically{QVariant(false)};
    Setting activate_when_start{QVariant(true)};
    Setting minimize_on_close{QVariant(false)};
    Setting display_notifications{QVariant(true)};
    Setting enable_high_dpi{QVariant(false)};
    Setting quick_keys{QVariant(false)};
    // routes
    Setting upper_ping_protocols{QVariant()};
    Setting lower_ping_protocols{QVariant()};
    Setting optimization_accuracy{QVariant(100)};
    Setting smart_optimization2{QVariant(true)};
    Setting realtime_optimization{QVariant(false)};
    Setting high_qos{QVariant(true)};
    Setting dual_bridge{QVariant(true)};
    Setting high_udp_ports{QVariant(true)};
    // tunnel kick
    Setting tunnel_kick_enabled{QVariant(false)};
    Setting tunnel_kick_key_code{QVariant(0x06000051)};  // Ctrl+Shift+Q
    Setting tunnel_kick_modifiers{QVariant(0x06000000)};  // Ctrl+Shift
    // performance boost
    Setting prioritize_games{QVariant(false)};
    Setting deprioritize_system{QVariant(false)};
    Setting user_asked_to_disabled_eee{QVariant(false)};
    // traffic shaper
    Setting traffic_shaper_enabled{QVariant(false)};
    Setting traffic_shaper_allowed_enable_temporary{QVariant(false)};
    Setting traffic_shaper_upstream_limit{QVariant(0)};
    Setting traffic_shaper_downstream_limit{QVariant(0)};
    Setting traffic_shaper_exceptions_json{QVariant()};
    // memory optimizer
    Setting ram_optimizer_exceptions_json{QVariant()};
    // multi internet
    Setting multi_internet_enabled{QVariant(false)};
    Setting multi_internet_mac_addrs{QVariant()};
    // system monitor
    Setting sys_monitor_enabled{QVariant(true)};
    // internet diagnostics
    Setting diagnostic_custom_servers{QVariant()};
    Setting diagnostic_aws_endpoint{QVariant()};
    Setting diagnostic_games_ping{QVariant()};
    Setting diagnostic_scanner_result{QVariant()};
    // packet redirection
    Setting packet_redirection_method2{QVariant(QStringLiteral("auto"))};
    // state
    Setting recent_apps{QVariant()};
    Setting on_boarding{QVariant()};
    Setting skip_diagnostics_onboarding{QVariant(false)};
    Setting start_count{QVariant(0)};
    Setting beta_survey_shown{QVariant(false)};
    Setting last_session_data{QVariant()};
    Setting total_connections_json{QVariant()};
    Setting last_connection_started_events{QVariant(0)};
    Setting scanner_modal_shown_flag{QVariant(false)};
    Setting seen_user_message_ids{QVariant()};
    Setting general_onboarding_state{QVariant(0)};
    Setting general_onboarding_create_account_clicked{QVariant(false)};
    Setting general_onboarding_survey{QVariant()};
    Setting dont_show_csat{QVariant(false)};
    Setting remote_banners{QVariant(QStringLiteral(""))};
    Setting oceania_migration_done{QVariant(false)};
    Setting discord_modal_shown{QVariant(false)};
    // internet-provider contract
    Setting isp_contract_name{QVariant(QStringLiteral(""))};
    // community servers
    Setting community_servers_favorite{QVariant()};

    // The per-thread connections (internal).
    struct Connections;

signals:
    // A setting's new value was not stored (emitted on the writing thread,
    // after unsaved_writes() has grown); `name` is the setting's full name.
    void settingNotSaved(const QString& name);

private:
    // Whether SQLite reads every page of the file; under the mutex.
    bool check_file(QSqlDatabase& db, QString& error);
    // Whether each of the tables that exists can hold settings; under the mutex.
    bool check_layout(QSqlDatabase& db, const QStringList& tables, QString& error);

    std::mutex database_mutex_;
    QString path_;
    std::shared_ptr<Connections> connections_;
    std::unique_ptr<SecretBox> secret_box_;
    std::function<QString()> remote_default_method_;
    std::atomic<std::uint64_t> unsaved_writes_{0};
    bool read_only_ = false;
};

}  // namespace corvane
