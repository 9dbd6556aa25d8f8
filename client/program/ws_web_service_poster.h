#pragma once
// The ping-rule monitor's POST over the service's web endpoints, with the
// fail-over of WsNetworkAccessManager. A request that cannot start (no
// endpoints known) ends, on a later turn of the event loop, with a failed
// reply, so the caller sees one `finished` either way.
//
// Threads: GUI thread only.

#include <QByteArray>

#include "client/routes/ping_rule_seams.h"

namespace corvane {

class WsNetworkAccessManager;

class WsWebServicePoster final : public WebServicePoster {
    Q_OBJECT
public:
    // `name` stands in the manager's log lines.
    WsWebServicePoster(const char* name, QObject* parent);
    ~WsWebServicePoster() override;

    void post(const QNetworkRequest& request, const QString& path, const QByteArray& body) override;
    WsNetworkAccessManager* manager() const { return manager_; }

private:
    const QByteArray name_;  // the manager keeps a pointer into it
    WsNetworkAccessManager* manager_;
};

}  // namespace corvane
