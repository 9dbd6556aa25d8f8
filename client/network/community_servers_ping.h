#pragma once
// One run of ICMP probes over a set of community servers: three probes per
// server, one after the other, all servers at once; serverPinged with the
// average of the answered probes (at least 1 ms: 0 stands for a server not
// measured), then allServersPinged when every server is done. Servers are added before start; a run is never restarted.
// GUI thread only.

#include <QHostAddress>
#include <QObject>

#include <functional>
#include <list>
#include <memory>

namespace corvane {

struct CommunityServer;
class Pinger;

class CommunityServersPing : public QObject {
    Q_OBJECT
public:
    // Makes the probe of one server, a child of `parent` (an ICMP pinger
    // unless a test says otherwise).
    using PingerFactory = std::function<Pinger*(QObject* parent)>;

    explicit CommunityServersPing(QObject* parent = nullptr, PingerFactory factory = nullptr);

    bool addServers(const std::shared_ptr<CommunityServer>& server);
    void start();

signals:
    void serverPinged(std::shared_ptr<CommunityServer>& cs, int rtt);
    void allServersPinged();

private:
    struct Entry {
        std::shared_ptr<CommunityServer> server;
        QHostAddress address;
        Pinger* pinger = nullptr;
        int sum = 0;
        int successes = 0;
        int attempts = 0;
    };
    void step(Entry& entry);

    PingerFactory factory_;
    bool started_ = false;
    int finished_ = 0;
    // A list: entries keep their place while handlers refer to them.
    std::list<Entry> servers_;
};

}  // namespace corvane
