// The end of a sign-in (failure reasons, the account, the ping-rule monitor,
// the saved credentials and token) and the saved-credential invokables.
//
// The encrypted password is kept sealed with the settings store's secret box
// (a per-user key file and this machine), bound to its setting's name.

#include <QJsonDocument>
#include <QJsonObject>

#include <boost/format.hpp>

#include "client/controllers/app_settings.h"
#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/app/diagnostics.h"
#include "client/controllers/controller_literals.h"
#include "client/controllers/login_controller.h"
#include "client/core/disk_storage.h"
#include "client/core/secret_box.h"
#include "client/log/log.h"
#include "client/platform/base/prompt.h"
#include "client/routes/ping_rule_monitor.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/webservice/rsa_public_key.h"

namespace corvane {

namespace {

const QByteArray kPasswordContext = QByteArrayLiteral("user_blob::auth_token_enc2");

}  // namespace

QString LoginController::certificate_fault_text(const QString& library_message) {
    // The causes the core library adds to a failed request's text.
    if (library_message.contains(QLatin1String("(The service's certificate is not trusted)"))) {
        return tr("The service's certificate is not trusted. If you gave Corvane a trust store (the --trust-store "
                  "option), make sure it holds the certificate of the authority that issued the service's one.");
    }
    if (library_message.contains(QLatin1String("(The service's certificate is for another name)"))) {
        return tr("The service's certificate was issued for another name than the address Corvane connected to. "
                  "Check the service address (the --ws option) and your network.");
    }
    if (library_message.contains(QLatin1String("(The service's certificate has expired)"))) {
        return tr("The service's certificate has expired. Check this computer's date and time; if they are right, "
                  "the service has to renew its certificate.");
    }
    return {};
}

void LoginController::handle_start_result(QSharedPointer<InitialData> initial_data, const libcorvane::Error& error) {
    stop_progress_updater();
    auto* app = CorvaneApp::instance();
    const QString authentication_error = initial_data ? initial_data->authentication_error : QString();
    if (error || !authentication_error.isEmpty() || app == nullptr) {
        if (Log::enabled()) {
            if (error) {
                Log::error(boost::format("Not started due to error: %1%") % error.message());
            }
            if (!authentication_error.isEmpty()) {
                Log::error(boost::format("Not started due to authentication error: %1%") %
                           authentication_error.toStdString());
            }
        }
        const QString identifier = authentication_error.trimmed();
        LoginFailureReason reason = LoginFailureReason::Other;
        QString message = identifier;
        if (identifier == QLatin1String("{0421372F-9B40-4D30-B169-C62D30E34E46}")) {
            reason = LoginFailureReason::TokenNotFound;
        } else if (identifier == QLatin1String("{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}")) {
            reason = LoginFailureReason::EmailNotApproved;
        } else if (identifier == QLatin1String("{3F0724D0-5062-4E98-A036-1F2008FDAA87}")) {
            reason = LoginFailureReason::EmailConfirmationRequired;
        } else if (identifier == QLatin1String("{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}")) {
            reason = LoginFailureReason::SocialAccountEmailRequired;
        } else if (identifier == QLatin1String("{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}")) {
            message = tr("Authentication server changed. Please re-enter email and password.");
        } else if (identifier.isEmpty()) {
            reason = LoginFailureReason::InternalError;
            message = error ? QString::fromUtf8(error.message()) : QString();
            // A refused certificate is not an internal fault: the user can
            // mend it, so it is said in their words (shown as it is).
            if (const QString words = certificate_fault_text(message); !words.isEmpty()) {
                reason = LoginFailureReason::Other;
                message = words;
            }
        }
        emit loginFailed(reason, message);
        return;
    }

    auto account = app->account();
    if (!account) {
        account = std::make_shared<Account>();
        app->setAccount(account);
    }
    if (initial_data->user_id) {
        account->user_id = static_cast<std::uint32_t>(*initial_data->user_id);
    } else {
        Log::error("UserID is undefined");
    }
    account->region = initial_data->region;
    account->country_code = initial_data->country_code;
    account->country_name = initial_data->country_name;
    account->city = initial_data->city;
    account->asn = initial_data->asn;
    account->isp = initial_data->isp;
    account->ip_address = initial_data->ip_address;
    Log::debug(boost::format("[WebService] User location: %1% (%2%)") % account->country_code.toStdString() %
               account->country_name.toStdString());
    if (account->email.isEmpty() && !initial_data->email.isEmpty()) {
        Log::info(boost::format("User email after auth: %1%") % initial_data->email.toStdString());
        account->email = initial_data->email;
    }
    // Names the user on this machine (the per-user connection count's key).
    account->identifier = account->email.toStdString();
    if (!initial_data->whmcs_http_response_body.isEmpty()) {
        const QJsonObject json = QJsonDocument::fromJson(initial_data->whmcs_http_response_body.toUtf8()).object();
        const QJsonObject user = json.value(QStringLiteral("user")).toObject();
        account->affiliate_id = user.value(QStringLiteral("affiliateId")).toInt(0);
        account->client_id = user.value(QStringLiteral("clientId")).toInt(0);
        account->authentication_token = json.value(QStringLiteral("token")).toString();
        account->password_change_required = json.value(QStringLiteral("requirePasswordChange")).toBool(false);
    }
    update_isp_contract(initial_data.data(), *account);

    if (QObject* previous = CorvaneApp::pingRuleMonitor()) {
        emit loginFailed(LoginFailureReason::InternalError, QStringLiteral("Ping rule monitor has been already created"));
        // The replaced monitor would keep fetching rules and writing the
        // remote ping-protocol codes.
        previous->deleteLater();
    }
    std::optional<PingRule> rule;
    if (initial_data->ping_rule) {
        rule = PingRule::fromLogin(*initial_data->ping_rule);
    }
    app->setPingRuleMonitor(new PingRuleMonitor(rule, app, ping_rule_neighbours_));

    if (Diagnostics::is_connected()) {
        QJsonObject report;
        report.insert(QStringLiteral("email"), account->email);
        report.insert(QStringLiteral("country_code"), account->country_code);
        report.insert(QStringLiteral("city"), account->city);
        report.insert(QStringLiteral("asn"), account->asn);
        report.insert(QStringLiteral("isp"), account->isp);
        report.insert(QStringLiteral("isp_contract"), account->isp_contract ? account->isp_contract->name : QString());
        Diagnostics::send("user_account", report);
    }

    if (DiskStorage* store = app->storage()) {
        if (save_on_success_) {
            Log::debug("Saving login credentials");
            store->email.set_value(account->email);
            store_encrypted_password(encrypted_password_);
        } else if (forget_on_success_) {
            store->email.erase();
            store->auth_token_enc2.erase();
        }
        if (save_token_ && !account->authentication_token.isEmpty()) {
            Log::debug("Saving token");
            store->jwt_token.set_value(account->authentication_token);
        } else {
            store->jwt_token.erase();
        }
    }

    app->afterLogin(initial_data->session_id);
    Log::debug("Logged in");
    emit loginSuccessful(initial_data);
}

void LoginController::update_isp_contract(const InitialData* initial_data, Account& account) {
    account.isp_contract.reset();
    account.has_isp_contract = false;
    if (initial_data == nullptr || initial_data->isp_contract_name.isEmpty()) {
        Log::debug("ISP contract is not used");
        return;
    }
    IspContract contract;
    contract.name = initial_data->isp_contract_name;
    contract.image_url = initial_data->isp_contract_image;
    DiskStorage* store = app_storage();
    const QString stored = store != nullptr ? store->isp_contract_name.value().toString() : QString();
    contract.updated = stored != contract.name;
    if (contract.updated && store != nullptr) {
        store->isp_contract_name.set_value(contract.name);
    }
    if (Log::enabled()) {
        Log::debug(boost::format("ISP contract: %1%") % contract.name.toStdString());
    }
    account.isp_contract = contract;
    account.has_isp_contract = true;
}

// ---- Saved credentials ----

void LoginController::show_protection_error() {
    MessageBoxRequest request;
    request.caption = QString::fromUtf8(masked::credentials_box_caption());
    request.text = QString::fromUtf8(masked::credentials_box_text());
    request.icon = MessageBoxIcon::Error;
    request.buttons = MessageBoxButtons::Ok;
    Prompt::current()->message_box(request);
}

void LoginController::store_encrypted_password(const std::string& bytes) {
    DiskStorage* store = app_storage();
    if (store == nullptr) {
        return;
    }
    try {
        const QString sealed =
            store->secret_box().seal(QByteArray(bytes.data(), qsizetype(bytes.size())), kPasswordContext);
        store->auth_token_enc2.set_value(sealed.toUtf8());
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot protect the password: ") + e.what());
        show_protection_error();
    }
}

std::string LoginController::load_encrypted_password() {
    DiskStorage* store = app_storage();
    if (store == nullptr) {
        return {};
    }
    const QByteArray stored = store->auth_token_enc2.value().toByteArray();
    if (stored.isEmpty()) {
        return {};
    }
    const auto plain = store->secret_box().open(QString::fromUtf8(stored), kPasswordContext);
    if (!plain) {
        // Sealed under another key file or on another machine.
        show_protection_error();
        return {};
    }
    return plain->toStdString();
}

bool LoginController::hasSavedCredentials() const {
    DiskStorage* store = app_storage();
    if (store == nullptr) {
        return false;
    }
    if (!store->jwt_token.value().toString().isEmpty()) {
        return true;
    }
    return !store->email.value().toString().isEmpty() && !store->auth_token_enc2.value().toByteArray().isEmpty();
}

void LoginController::updateCredentials(const QString& email, const QString& password, bool save_credentials) {
    DiskStorage* store = app_storage();
    if (store == nullptr) {
        return;
    }
    if (!save_credentials) {
        store->email.erase();
        store->auth_token_enc2.erase();
        store->jwt_token.erase();
        return;
    }
    store->jwt_token.erase();
    store->email.set_value(email);
    if (!public_key_) {
        Log::error("Cannot update the credentials: key is undefined");
        return;
    }
    std::string encrypted;
    const libcorvane::Error error = public_key_->encrypt(password.toStdString(), encrypted);
    if (error) {
        Log::error(boost::format("Cannot update password: %1%") % error.message());
        return;
    }
    store_encrypted_password(encrypted);
}

}  // namespace corvane
