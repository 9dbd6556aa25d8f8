#pragma once
// Holds the service's ping rule for one sign-in. Applies the rule of the
// sign-in answer at once, asks the service for a fresh one each time the
// network comes online, and applies a rule by writing the core library's
// remote ping-protocol codes and keeping the rate limit and the stream range
// that ping tasks read.
//
// Threads: GUI thread. The remote codes are atomics the core I/O thread reads.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "client/routes/ping_rule.h"
#include "client/routes/ping_rule_seams.h"

class QNetworkReply;

namespace corvane {

class PingRuleMonitor : public QObject {
    Q_OBJECT
public:
    struct Neighbours {
        // Null when the machine has no network information.
        std::function<NetworkStateSource*(QObject* parent)> network;
        // Null when the build has no web access; the request then fails.
        std::function<WebServicePoster*(const char* name, QObject* parent)> poster;
        // The rule's path on the web endpoints.
        QString path;

        // Over the application object.
        static Neighbours fromApp();
    };

    PingRuleMonitor(std::optional<PingRule> initial, QObject* parent, Neighbours neighbours = Neighbours::fromApp());

    // True when a request went out.
    bool requestPingRule();
    // False for a combination of protocols the core library cannot ping with.
    bool applyPingRule(const PingRule& rule);

    bool pingOnlyBridgesInFsContinent() const { return pingOnlyBridgesInFsContinent_; }
    std::optional<std::int32_t> rateLimit() const { return rateLimit_; }
    std::optional<std::int32_t> threadsMin() const { return threadsMin_; }
    std::optional<std::int32_t> threadsMax() const { return threadsMax_; }

private:
    void onReachabilityChanged(QNetworkInformation::Reachability reachability);
    void onReply(QNetworkReply* reply, WebServicePoster* poster);

    Neighbours neighbours_;
    NetworkStateSource* network_ = nullptr;
    bool pingOnlyBridgesInFsContinent_ = false;
    std::optional<std::int32_t> rateLimit_;
    std::optional<std::int32_t> threadsMin_;
    std::optional<std::int32_t> threadsMax_;
};

}  // namespace corvane
