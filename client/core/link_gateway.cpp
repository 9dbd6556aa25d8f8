#include "client/core/link_gateway.h"

#include "client/log/log.h"

namespace corvane {

namespace {

void refuse(const char* what, const QString& address) {
    Log::warning(std::string("Link gateway: refused ") + what + ": " + address.toStdString());
}

}  // namespace

LinkGateway::LinkGateway(QObject* parent)
    : QObject(parent),
      allowedHosts_(defaultAllowedHosts()),
      webSiteUrl_(QStringLiteral(CORVANE_WEBSITE_URL)),
      communityInviteUrl_(QStringLiteral(CORVANE_COMMUNITY_INVITE_URL)) {}

void LinkGateway::setWebSiteUrl(const QString& url) {
    if (url == webSiteUrl_) {
        return;
    }
    webSiteUrl_ = url;
    emit webSiteUrlChanged();
}

void LinkGateway::setCommunityInviteUrl(const QString& url) {
    if (url == communityInviteUrl_) {
        return;
    }
    communityInviteUrl_ = url;
    emit communityInviteUrlChanged();
}

QStringList LinkGateway::defaultAllowedHosts() {
    return QString::fromUtf8(CORVANE_LINK_ALLOWED_HOSTS).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void LinkGateway::setAllowedHosts(const QStringList& hosts) {
    if (hosts == allowedHosts_) {
        return;
    }
    allowedHosts_ = hosts;
    emit allowedHostsChanged();
}

bool LinkGateway::hostAllowed(const QString& host) const {
    const QString wanted = host.toLower();
    for (const QString& entry : allowedHosts_) {
        const QString allowed = entry.trimmed().toLower();
        if (allowed.startsWith(QLatin1String("*."))) {
            if (wanted == allowed.mid(2) || wanted.endsWith(allowed.mid(1))) {
                return true;
            }
        } else if (!allowed.isEmpty() && wanted == allowed) {
            return true;
        }
    }
    return false;
}

bool LinkGateway::isAllowedUrl(const QString& url) const {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme() != QLatin1String("https") || parsed.host().isEmpty() ||
        !parsed.userInfo().isEmpty()) {
        refuse("link", url);
        return false;
    }
    if (!hostAllowed(parsed.host())) {
        refuse("link to a host not allowed", url);
        return false;
    }
    return true;
}

QString LinkGateway::portalRequestUrl(const QString& apiBase, const QString& path) const {
    const QUrl base(apiBase, QUrl::StrictMode);
    const QString joined = apiBase + path;
    const QUrl target(joined, QUrl::StrictMode);
    if (!base.isValid() || base.scheme() != QLatin1String("https") || base.host().isEmpty()) {
        refuse("portal API address", apiBase);
        return {};
    }
    if (!target.isValid() || target.scheme() != base.scheme() || target.host() != base.host() ||
        target.port(443) != base.port(443) || !target.userInfo().isEmpty()) {
        refuse("portal path that leaves the API's host", joined);
        return {};
    }
    return joined;
}

}  // namespace corvane
