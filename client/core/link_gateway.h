#pragma once
// The one gate for links and portal requests that the service controls
// (message actions, the portal's reply, fall-back links): a link opens only
// when it is https on an allowed host, and the signed-in user's token goes
// only to the portal API's own scheme, host and port. What is refused is
// logged and dropped. GUI thread only.

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace corvane {

class LinkGateway : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Hosts links may open on: "example.org" allows that host only,
    // "*.example.org" its subdomains as well. A setting of the build.
    Q_PROPERTY(QStringList allowedHosts READ allowedHosts WRITE setAllowedHosts NOTIFY allowedHostsChanged)
    // Base address ("https://host") of the product's web site, where the
    // sign-up page lives. A setting of the build.
    Q_PROPERTY(QString webSiteUrl READ webSiteUrl WRITE setWebSiteUrl NOTIFY webSiteUrlChanged)
    // Invite link of the product's community server (the help page opens
    // it in the browser with its tracking query). A setting of the build.
    Q_PROPERTY(QString communityInviteUrl READ communityInviteUrl WRITE setCommunityInviteUrl NOTIFY
                   communityInviteUrlChanged)

public:
    explicit LinkGateway(QObject* parent = nullptr);

    static QStringList defaultAllowedHosts();

    QStringList allowedHosts() const { return allowedHosts_; }
    void setAllowedHosts(const QStringList& hosts);

    QString webSiteUrl() const { return webSiteUrl_; }
    void setWebSiteUrl(const QString& url);

    QString communityInviteUrl() const { return communityInviteUrl_; }
    void setCommunityInviteUrl(const QString& url);

    // True for an https address on an allowed host; logs a refusal.
    Q_INVOKABLE bool isAllowedUrl(const QString& url) const;

    // `apiBase` followed directly by `path`, or "" (logged) when the result
    // would leave the API's scheme, host or port, or is not https.
    Q_INVOKABLE QString portalRequestUrl(const QString& apiBase, const QString& path) const;

signals:
    void allowedHostsChanged();
    void webSiteUrlChanged();
    void communityInviteUrlChanged();

private:
    bool hostAllowed(const QString& host) const;

    QStringList allowedHosts_;
    QString webSiteUrl_;
    QString communityInviteUrl_;
};

}  // namespace corvane
