// The sign-in sequence: the entry points, the common start on the GUI thread
// and the start task on the core I/O thread, with the start options it fills.

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QSysInfo>

#include <boost/asio/post.hpp>
#include <boost/format.hpp>

#include <charconv>
#include <sstream>

#include "client/app/account.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/login_start.h"
#include "client/core/build_info.h"
#include "client/core/command_line_interface.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"
#include "client/platform/system/system_info.h"
#include "libcorvane/api/start.h"

namespace corvane {

namespace login_start {

namespace {

std::vector<std::string> split_commas(const std::string& text) {
    std::vector<std::string> pieces;
    std::stringstream stream(text);
    for (std::string piece; std::getline(stream, piece, ',');) {
        pieces.push_back(piece);
    }
    if (!text.empty() && text.back() == ',') {
        pieces.emplace_back();
    }
    return pieces;
}

std::string narrow(const std::wstring& text) {
    return QString::fromStdWString(text).toStdString();
}

}  // namespace

bool choose_credential(libcorvane::StartupOptions& options, const LoginCredentials& credentials) {
    if (!credentials.password.empty()) {
        options.credential.emplace<libcorvane::kPlainPassword>(credentials.password);
    } else if (!credentials.encrypted_password.empty()) {
        options.credential.emplace<libcorvane::kEncryptedPasswordCredential>(credentials.encrypted_password);
    } else if (!credentials.discord_access_token.empty()) {
        options.credential.emplace<libcorvane::kDiscordCredential>(credentials.discord_access_token);
    } else if (!credentials.authentication_token.empty()) {
        options.credential.emplace<libcorvane::kAuthenticationToken>(credentials.authentication_token);
    } else {
        options.credential.emplace<libcorvane::kNoCredential>();
        return false;
    }
    return true;
}

void apply_server_selection(libcorvane::StartupOptions& options, const std::string& bs_to_use,
                            const std::string& use_server_git_branch, const std::string& add_server_git_branch) {
    if (!bs_to_use.empty()) {
        for (const auto& piece : split_commas(bs_to_use)) {
            std::uint32_t id = 0;
            const auto* end = piece.data() + piece.size();
            const auto [next, error] = std::from_chars(piece.data(), end, id, 10);
            if (piece.empty() || error != std::errc() || next != end) {
                Log::error("Bad restricted bridge ID: " + piece);
                continue;
            }
            options.allowed_bridges.insert(libcorvane::BridgeServerID{id});
        }
    }
    if (!use_server_git_branch.empty() && !add_server_git_branch.empty()) {
        Log::error(
            "Not allowed to specify both servers to use and servers to add at the same time (use only one option).");
        return;
    }
    const std::string& branches = !use_server_git_branch.empty() ? use_server_git_branch : add_server_git_branch;
    if (branches.empty()) {
        return;
    }
    options.git_branch_mode = use_server_git_branch.empty() ? 1u : 0u;
    for (const auto& piece : split_commas(branches)) {
        options.git_branches.insert(piece);
    }
}

void describe_client(libcorvane::StartupOptions& options) {
    auto* app = CorvaneApp::instance();
    if (app != nullptr && app->storage() != nullptr) {
        options.language = app->storage()->language().client_language.toStdString();
    }
    options.client_version = client_version();
    options.os_version = QStringLiteral("%1 %2")
                             .arg(QSysInfo::prettyProductName(),
                                  is_64bit_os() ? QStringLiteral("64-bit") : QStringLiteral("32-bit"))
                             .toStdString();
    try {
        options.positive_vm_test_index = static_cast<std::uint32_t>(detect_virtual_machine());
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot detect virtual machine: ") + e.what());
    }
    try {
        options.antivirus = narrow(get_antivirus_product_name());
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot get antivirus name: ") + e.what());
    }
    try {
        options.firewall = narrow(get_firewall_product_name());
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot get firewall name: ") + e.what());
    }
}

void set_callbacks(libcorvane::StartupOptions& options) {
    options.on_webservices_pinged = &on_webservices_pinged;
    options.on_public_key_received = &on_public_key_received;
    options.on_encrypted_password_generated = &on_encrypted_password_generated;
    options.on_authentication_info = &on_authentication_info;
    options.on_city = &on_city;
    options.on_bridge_server = &on_bridge_server;
    options.on_final_server = &on_final_server;
    options.on_datacenter = &on_datacenter;
    options.on_app = &on_app;
    options.on_community_server = &on_community_server;
    options.on_completed = &on_start_completed;
}

}  // namespace login_start

bool LoginController::startLogin(const QString& email, const QString& password, bool save_credentials) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr || !app->clientBase()) {
        return false;
    }
    save_token_ = false;
    save_on_success_ = save_credentials;
    forget_on_success_ = !save_credentials;
    LoginCredentials credentials;
    credentials.password = password.toStdString();
    return begin_login(email, credentials);
}

bool LoginController::startAutoLogin() {
    auto* app = CorvaneApp::instance();
    if (app == nullptr || !app->clientBase() || app->storage() == nullptr) {
        return false;
    }
    save_token_ = false;
    save_on_success_ = false;
    forget_on_success_ = false;
    DiskStorage* storage = app->storage();
    LoginCredentials credentials;
    const QString token = storage->jwt_token.value().toString();
    if (!token.isEmpty()) {
        credentials.authentication_token = token.toStdString();
        save_token_ = true;
        return begin_login(QString(), credentials);
    }
    const QString email = storage->email.value().toString();
    if (email.isEmpty()) {
        Log::debug("cannot autologin: email not set");
        return false;
    }
    credentials.encrypted_password = load_encrypted_password();
    if (credentials.encrypted_password.empty()) {
        Log::debug("cannot autologin: password not set");
        return false;
    }
    return begin_login(email, credentials);
}

bool LoginController::begin_login(const QString& email, const LoginCredentials& credentials) {
    if (progress_timer_ != nullptr) {
        return false;
    }
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return false;
    }
    stop_oauth2_flow();
    Log::debug("Start login");
    set_login_status(tr("Logging in"));
    app->setStatus(AppStatus::login);
    emit loginStarted();
    set_login_progress(0);
    restart_progress_updater();

    auto account = std::make_shared<Account>();
    account->email = email;
    app->setAccount(account);
    if (Log::enabled()) {
        Log::info("User: " + email.toStdString());
    }

    bool metered = false;
    if (QNetworkInformation* information = app->networkInformation()) {
        metered = information->isMetered();
    } else {
        Log::error("Cannot set mobile ISP flag, because network information is not available");
    }

    const auto base = app->clientBase();
    if (!base || base->stopping()) {
        // Nothing will run the start: leave the in-progress state at once.
        Log::error("[Login] Core is stopping, the login cannot start");
        stop_progress_updater();
        return false;
    }
    QPointer<LoginController> guard(this);
    std::shared_ptr<const Account> started_for = account;
    boost::asio::post(base->io_context(), [this, guard, credentials, metered, base, started_for] {
        // The controller lives on the GUI thread as long as the engine does;
        // the guard catches a controller destroyed meanwhile.
        if (guard.isNull()) {
            return;
        }
        start_libcorvane(credentials, metered, base, started_for);
    });
    return true;
}

void LoginController::fail_start(const QString& message) {
    stop_progress_updater();
    emit loginFailed(LoginFailureReason::InternalError, message);
}

void LoginController::start_libcorvane(const LoginCredentials& credentials, bool metered,
                                       std::shared_ptr<ClientBase> base, std::shared_ptr<const Account> account) {
    Log::debug("Starting client base");
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return;
    }
    if (!base) {
        return;
    }
    QPointer<LoginController> guard(this);
    auto fail = [app, guard](const QString& message) {
        CorvaneApp::postToMainThread(app, [guard, message] {
            if (guard) {
                guard->fail_start(message);
            }
        });
    };

    auto options = std::make_shared<login_start::ClientStartupOptions>(base->io_context());
    if (account) {
        options->email = account->email.toStdString();
    }
    if (!login_start::choose_credential(*options, credentials)) {
        Log::error("[Login] No login method available");
        fail(QStringLiteral("No login method available"));
        return;
    }
    login_start::describe_client(*options);
    options->mobile_isp = metered;
    Log::debug(metered ? "Mobile ISP" : "Not a mobile ISP");
    const CommandLineInterface& cli = app->cli();
    login_start::apply_server_selection(*options, cli.bs_to_use, cli.use_server_git_branch,
                                        cli.add_server_git_branch);
    login_start::set_callbacks(*options);

    options->context.initiator = guard;
    options->user_data.pointer = &options->context;

    const libcorvane::Error error = corvane_start(options);
    if (error) {
        const std::string text = error.message();
        Log::error(boost::format("Cannot start libcorvane: %1%") % text);
        fail(QString::fromStdString(text));
    }
}

}  // namespace corvane
