#pragma once
// The OAuth 2 provider's side of an authorization-code sign-in with PKCE,
// over HTTPS on 127.0.0.1 with a certificate of the test CA.
//
//   GET  /authorize  checks the client id, that the redirect goes to
//                    loopback, the state and an S256 challenge, then
//                    redirects (302) to the redirect address with a code and
//                    the state, or with an error when one is set.
//   POST /token      checks the code (once only), the verifier against the
//                    challenge and the redirect address; wants no client
//                    secret; answers a JSON access token (empty when asked).
//
// Everything the client does that the protocol does not allow is recorded
// in violations(). Runs on the thread that made it (a Qt event loop).

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "tests/standins/test_ca.h"

class QSslSocket;

namespace corvane::standins {

class OAuthProviderStandin : public QObject {
    Q_OBJECT
public:
    OAuthProviderStandin(const TestCa& ca, QString client_id, QObject* parent = nullptr);
    ~OAuthProviderStandin() override;

    quint16 port() const;
    QString authorization_url() const;
    QString token_url() const;

    // What /token grants.
    void set_access_token(const QString& token) { access_token_ = token; }
    // /authorize redirects with this error (and a description) instead of a code.
    void set_error(const QString& error, const QString& description) {
        error_ = error;
        error_description_ = description;
    }

    QStringList violations() const { return violations_; }
    int tokens_issued() const { return tokens_issued_; }

private:
    struct Grant {
        QString redirect_uri;
        QString challenge;
        bool used = false;
    };
    class Server;

    void on_request(QSslSocket* socket, const QByteArray& method, const QByteArray& target, const QByteArray& body);
    void reply(QSslSocket* socket, int status, const QByteArray& content_type, const QByteArray& body,
               const QByteArray& location = {});
    void violation(const QString& text) { violations_ << text; }

    std::unique_ptr<Server> server_;
    QString client_id_;
    QString access_token_;
    QString error_;
    QString error_description_;
    QMap<QString, Grant> grants_;
    QStringList violations_;
    int next_code_ = 1;
    int tokens_issued_ = 0;
};

}  // namespace corvane::standins
