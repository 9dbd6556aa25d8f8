#include "tests/standins/oauth/oauth_provider_standin.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QUrl>
#include <QUrlQuery>

#include "tests/standins/qt_https_server.h"

namespace corvane::standins {

// Accepts TLS connections and hands each complete request to the provider.
class OAuthProviderStandin::Server : public QtHttpsServer {
public:
    Server(OAuthProviderStandin& owner, const IssuedCertificate& issued)
        : QtHttpsServer(QByteArray::fromStdString(issued.certificate_pem),
                        QByteArray::fromStdString(issued.private_key_pem)),
          owner_(owner) {}

private:
    void onReadable(QSslSocket* socket) override {
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        socket->setProperty("buffer", buffer);
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> request = lines.first().trimmed().split(' ');
        qsizetype length = 0;
        for (const auto& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length") {
                length = line.mid(colon + 1).trimmed().toLongLong();
            }
        }
        if (buffer.size() < end + 4 + length || request.size() < 2) {
            return;
        }
        socket->setProperty("buffer", QByteArray());
        owner_.on_request(socket, request[0], request[1], buffer.mid(end + 4, length));
    }

    OAuthProviderStandin& owner_;
};

OAuthProviderStandin::OAuthProviderStandin(const TestCa& ca, QString client_id, QObject* parent)
    : QObject(parent), server_(std::make_unique<Server>(*this, ca.issue_localhost())), client_id_(std::move(client_id)) {}

OAuthProviderStandin::~OAuthProviderStandin() = default;

quint16 OAuthProviderStandin::port() const {
    return server_->serverPort();
}

QString OAuthProviderStandin::authorization_url() const {
    return QStringLiteral("https://127.0.0.1:%1/authorize").arg(port());
}

QString OAuthProviderStandin::token_url() const {
    return QStringLiteral("https://127.0.0.1:%1/token").arg(port());
}

void OAuthProviderStandin::reply(QSslSocket* socket, int status, const QByteArray& content_type,
                                 const QByteArray& body, const QByteArray& location) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 302 ? " Found" : " OK") + "\r\n";
    if (!location.isEmpty()) {
        head += "Location: " + location + "\r\n";
    }
    head += "Content-Type: " + content_type + "\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

void OAuthProviderStandin::on_request(QSslSocket* socket, const QByteArray& method, const QByteArray& target,
                                      const QByteArray& body) {
    const QUrl url(QString::fromUtf8(target));
    if (method == "GET" && url.path() == QLatin1String("/authorize")) {
        const QUrlQuery query(url);
        const QString redirect = query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
        const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        const QString challenge = query.queryItemValue(QStringLiteral("code_challenge"), QUrl::FullyDecoded);
        const QUrl redirect_url(redirect);
        if (query.queryItemValue(QStringLiteral("client_id")) != client_id_) violation(QStringLiteral("bad client id"));
        if (query.queryItemValue(QStringLiteral("response_type")) != QLatin1String("code")) {
            violation(QStringLiteral("response type is not code"));
        }
        if (redirect_url.scheme() != QLatin1String("http") ||
            (redirect_url.host() != QLatin1String("127.0.0.1") && redirect_url.host() != QLatin1String("localhost"))) {
            violation(QStringLiteral("redirect is not loopback: ") + redirect);
        }
        if (state.isEmpty()) violation(QStringLiteral("no state"));
        if (challenge.size() < 43 || query.queryItemValue(QStringLiteral("code_challenge_method")) != QLatin1String("S256")) {
            violation(QStringLiteral("no S256 challenge"));
        }
        QUrlQuery back;
        if (!error_.isEmpty()) {
            back.addQueryItem(QStringLiteral("error"), error_);
            back.addQueryItem(QStringLiteral("error_description"), error_description_);
        } else {
            const QString code = QStringLiteral("code-%1").arg(next_code_++);
            grants_.insert(code, Grant{redirect, challenge, false});
            back.addQueryItem(QStringLiteral("code"), code);
        }
        back.addQueryItem(QStringLiteral("state"), state);
        QUrl location = redirect_url;
        location.setQuery(back);
        reply(socket, 302, "text/plain", {}, location.toEncoded());
        return;
    }
    if (method == "POST" && url.path() == QLatin1String("/token")) {
        const QUrlQuery form(QString::fromUtf8(body));
        const auto value = [&form](const char* key) {
            return form.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
        };
        if (form.hasQueryItem(QStringLiteral("client_secret"))) violation(QStringLiteral("client secret sent"));
        if (value("grant_type") != QLatin1String("authorization_code")) violation(QStringLiteral("bad grant type"));
        auto grant = grants_.find(value("code"));
        QString refusal;
        if (grant == grants_.end()) {
            refusal = QStringLiteral("unknown code");
        } else if (grant->used) {
            refusal = QStringLiteral("code used twice");
        } else if (grant->redirect_uri != value("redirect_uri")) {
            refusal = QStringLiteral("redirect differs");
        } else {
            const QByteArray expected =
                QCryptographicHash::hash(value("code_verifier").toUtf8(), QCryptographicHash::Sha256)
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
            if (expected != grant->challenge.toUtf8()) refusal = QStringLiteral("verifier does not match");
        }
        if (!refusal.isEmpty()) {
            violation(refusal);
            reply(socket, 400, "application/json",
                  QJsonDocument(QJsonObject{{QStringLiteral("error"), QStringLiteral("invalid_grant")}}).toJson());
            return;
        }
        grant->used = true;
        ++tokens_issued_;
        const QJsonObject token{{QStringLiteral("access_token"), access_token_},
                                {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                {QStringLiteral("expires_in"), 3600}};
        reply(socket, 200, "application/json", QJsonDocument(token).toJson(QJsonDocument::Compact));
        return;
    }
    violation(QStringLiteral("unexpected request: ") + QString::fromUtf8(method + ' ' + target));
    reply(socket, 404, "text/plain", "not found");
}

}  // namespace corvane::standins
