// The Discord sign-in: the OAuth 2 authorization-code flow in the user's
// browser, its redirect received on a listener of our own, and an ordinary
// sign-in with the granted token.
//
// The listener takes loopback only, and the flow carries a PKCE challenge
// (S256) instead of a built-in client secret: no other host can deliver or
// use the redirect's code.

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QHostAddress>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>

#include <boost/format.hpp>

#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/controllers/controller_literals.h"
#include "client/controllers/login_controller.h"
#include "client/core/command_line_interface.h"
#include "client/log/log.h"

namespace corvane {

namespace {

// 32 random bytes as base64url without padding: a 43-character verifier.
QByteArray make_code_verifier() {
    QByteArray bytes(32, Qt::Uninitialized);
    auto* generator = QRandomGenerator::system();
    for (auto& byte : bytes) {
        byte = char(generator->bounded(256));
    }
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray code_challenge(const QByteArray& verifier) {
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

}  // namespace

bool LoginController::startDiscordAuth() {
    if (isLoginInProgress()) {
        return false;
    }
    setup_oauth2_flow();
    if (discord_reply_handler_ == nullptr || !discord_reply_handler_->isListening()) {
        // Another program holds the port: the redirect could not come back.
        Log::error(boost::format("[OAuth2] Cannot listen on 127.0.0.1:%1%") % kDiscordReplyPort);
        if (auto* errors = ErrorInterface::instance()) {
            emit errors->displaySnackbar(
                tr("Error"), tr("Discord sign-in needs port %1 on this computer, which is in use").arg(kDiscordReplyPort),
                QStringLiteral("error"));
        }
        stop_oauth2_flow();
        return false;
    }
    discord_flow_->setAuthorizationUrl(QUrl(discord_authorization_url_.isEmpty()
                                                ? QString::fromUtf8(masked::discord_authorization_url())
                                                : discord_authorization_url_));
    discord_flow_->setAccessTokenUrl(QUrl(discord_token_url_.isEmpty() ? QString::fromUtf8(masked::discord_token_url())
                                                                       : discord_token_url_));
    auto* app = CorvaneApp::instance();
    const bool builtin_ws =
        app != nullptr && app->cli().ws == std::string(masked::discord_builtin_webservice_address());
    discord_flow_->setClientIdentifier(QString::fromUtf8(builtin_ws ? masked::discord_client_id_builtin()
                                                                    : masked::discord_client_id()));
    discord_flow_->setScope(QString::fromUtf8(masked::discord_scope()));
    Log::debug("[OAuth2] Start authentication flow");
    discord_flow_->grant();
    return true;
}

void LoginController::setup_oauth2_flow() {
    if (discord_flow_ != nullptr) {
        stop_oauth2_flow();
    }
    discord_flow_ = new QOAuth2AuthorizationCodeFlow(this);
    discord_reply_handler_ = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, kDiscordReplyPort, this);
    discord_reply_handler_->setCallbackPath(QStringLiteral("/callback"));
    discord_reply_handler_->setCallbackText(
        tr("Authentication successful. You may close this page and go back to the Corvane app"));
    discord_flow_->setReplyHandler(discord_reply_handler_);

    const QByteArray verifier = make_code_verifier();
    discord_flow_->setModifyParametersFunction(
        [verifier](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                parameters->insert(QStringLiteral("code_challenge"), code_challenge(verifier));
                parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                parameters->insert(QStringLiteral("code_verifier"), verifier);
            }
        });

    connect(discord_flow_, &QAbstractOAuth::authorizeWithBrowser, this, [](const QUrl& url) {
        QDesktopServices::openUrl(url);
    });
    QOAuth2AuthorizationCodeFlow* flow = discord_flow_;
    connect(discord_flow_, &QAbstractOAuth::granted, this, [this, flow] {
        const QString token = flow->token();
        stop_oauth2_flow();
        if (!token.isEmpty()) {
            login_with_oauth2_token(token);
        }
    });
    connect(discord_flow_, &QAbstractOAuth2::error, this, &LoginController::on_oauth2_error);
    // A token answer without an access token is never granted: end the flow quietly.
    connect(discord_reply_handler_, &QAbstractOAuthReplyHandler::tokensReceived, this,
            [this, flow](const QVariantMap& tokens) {
                if (tokens.value(QStringLiteral("access_token")).toString().isEmpty() && discord_flow_ == flow) {
                    stop_oauth2_flow();
                }
            });
}

void LoginController::stop_oauth2_flow() {
    if (discord_flow_ == nullptr) {
        return;
    }
    Log::debug("[OAuth2] Stop flow");
    if (discord_reply_handler_ != nullptr) {
        discord_reply_handler_->close();
        discord_reply_handler_->deleteLater();
        discord_reply_handler_ = nullptr;
    }
    discord_flow_->disconnect(this);
    discord_flow_->deleteLater();
    discord_flow_ = nullptr;
}

void LoginController::login_with_oauth2_token(const QString& token) {
    Log::debug("[OAuth2] Access token received, performing login");
    auto* app = CorvaneApp::instance();
    if (app == nullptr || !app->clientBase()) {
        Log::error("Client base undefined, cannot proceed");
        return;
    }
    save_token_ = true;
    save_on_success_ = false;
    forget_on_success_ = true;
    LoginCredentials credentials;
    credentials.discord_access_token = token.toStdString();
    begin_login(QString(), credentials);
}

void LoginController::on_oauth2_error(const QString& error, const QString& description, const QUrl& uri) {
    if (Log::enabled()) {
        Log::error(boost::format("[OAuth2] Error: %1% - %2% - %3%") % error.toStdString() % description.toStdString() %
                   uri.toString().toStdString());
    }
    if (auto* errors = ErrorInterface::instance()) {
        emit errors->displaySnackbar(tr("Error"), error, QStringLiteral("error"));
    }
    stop_oauth2_flow();
}

}  // namespace corvane
