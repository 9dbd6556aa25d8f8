/*
 * Turns the service's ping rule into values that route pinging reads. A rule comes in through the
 * constructor or as JSON in the answer to requestPingRule(); both ways end in applyPingRule(),
 * which checks it, writes the library's remote protocol codes and keeps the limits in members.
 * PingTask::start() reads those limits when it sets up a run, so a new limit counts from the next
 * start. A failed request or an unreadable answer leaves the previous rule in force.
 */
#include "client/routes/ping_rule_monitor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkReply>

#include <boost/format.hpp>

#include <cmath>
#include <limits>
#include <string>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/log/log.h"
#include "client/routes/ping_protocols.h"
#include "libcorvane/api/ping_protocols.h"

#ifndef CORVANE_PING_RULE_PATH
// Used only when the build does not define a path of its own.
#define CORVANE_PING_RULE_PATH "/v1/ping-rule"
#endif

namespace corvane {

namespace {

using Upper = libcorvane::UpperPingProtocols;
using Lower = libcorvane::LowerPingProtocols;

std::optional<bool> boolean(const QJsonObject& object, const char* key) {
    // Absent and false stay distinct here. A key that is present but holds something other than a
    // boolean, such as "yes" or null, counts as false, not as absent.
    if (!object.contains(QLatin1String(key))) return std::nullopt;
    return object.value(QLatin1String(key)).toBool(false);
}

// A whole number within 32 bits, else 0.
std::optional<std::int32_t> integer(const QJsonObject& object, const char* key) {
    if (!object.contains(QLatin1String(key))) return std::nullopt;
    const QJsonValue value = object.value(QLatin1String(key));
    // A present key with an unusable value gives 0, not an empty optional: "7", 3.5 and 3000000000
    // all end up as 0.
    if (!value.isDouble()) return 0;
    const double number = value.toDouble();
    // The range check has to come before the cast below, because converting a double that does not
    // fit into the integer type is undefined behaviour.
    if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(number);
}

}  // namespace

NetworkInformationSource::NetworkInformationSource(QNetworkInformation* information, QObject* parent)
    : NetworkStateSource(parent), information_(information) {
    // Signal to signal: the change is passed on unaltered to whoever listens to this source.
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            &NetworkInformationSource::reachabilityChanged);
}

bool NetworkInformationSource::isMetered() const {
    // The QPointer turns null if the network information object is destroyed first; the connection
    // then counts as unmetered.
    return information_ && information_->isMetered();
}

PingRuleMonitor::Neighbours PingRuleMonitor::Neighbours::fromApp() {
    Neighbours n;
    n.network = [](QObject* parent) -> NetworkStateSource* {
        auto* app = CorvaneApp::instance();
        QNetworkInformation* information = app != nullptr ? app->networkInformation() : nullptr;
        // The source becomes a child of the monitor passed as parent, which therefore deletes it.
        return information != nullptr ? new NetworkInformationSource(information, parent) : nullptr;
    };
    n.path = QStringLiteral(CORVANE_PING_RULE_PATH);
    return n;
}

PingRuleMonitor::PingRuleMonitor(std::optional<PingRule> initial, QObject* parent, Neighbours neighbours)
    : QObject(parent), neighbours_(std::move(neighbours)) {
    network_ = neighbours_.network ? neighbours_.network(this) : nullptr;
    if (network_ == nullptr) {
        Log::error("Ping rules will not be updated because network information is not available");
        // Leaving here also skips the sign-in rule, so the remote codes are not written and the
        // limits stay empty.
        return;
    }
    connect(network_, &NetworkStateSource::reachabilityChanged, this, &PingRuleMonitor::onReachabilityChanged);
    if (initial) {
        if (!applyPingRule(*initial)) {
            Log::error("Cannot apply initial ping rule");
        }
    } else {
        Log::debug("Initial ping rule is not defined");
    }
}

void PingRuleMonitor::onReachabilityChanged(QNetworkInformation::Reachability reachability) {
    // Other states are ignored, and only a change to Online asks for a rule; being online already
    // when the monitor is built sends nothing.
    if (reachability == QNetworkInformation::Reachability::Online && !requestPingRule()) {
        Log::error("Cannot request new ping rule");
    }
}

bool PingRuleMonitor::requestPingRule() {
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        Log::error("Global app context is not created");
        return false;
    }
    if (network_ == nullptr) {
        Log::error("Network information is not available");
        return false;
    }
    const bool metered = network_->isMetered();
    if (Log::enabled()) {
        Log::debug(boost::format("Load ping rule for %1% connection...") % (metered ? "metered" : "unlimited"));
    }
    const auto account = app->account();
    if (!account) {
        Log::error("Account is not defined");
        return false;
    }
    // Each request gets a poster of its own, so two may be under way at once; the answer that
    // arrives last then decides the rule.
    WebServicePoster* poster = neighbours_.poster ? neighbours_.poster("Ping rules", this) : nullptr;
    if (poster == nullptr) {
        Log::error("Web access to the service is not available");
        return false;
    }
    const QJsonObject body{{"authentication_token", account->authentication_token},
                           {"os", 1},
                           {"is_mobile_isp", metered}};
    QNetworkRequest request;
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    // Connected before post(), so that even an answer delivered during that call is seen. The
    // signal carries only the reply, hence the captured poster, which onReply() must dispose of.
    connect(poster, &WebServicePoster::finished, this, [this, poster](QNetworkReply* reply) { onReply(reply, poster); });
    poster->post(request, neighbours_.path, QJsonDocument(body).toJson(QJsonDocument::Compact));
    return true;
}

void PingRuleMonitor::onReply(QNetworkReply* reply, WebServicePoster* poster) {
    // Both are deleted later, not at once, because this runs inside the poster's own signal. Doing
    // it first covers every early return below.
    reply->deleteLater();
    poster->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        Log::error("Cannot get ping rule: " + reply->errorString().toStdString());
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    if (!document.isObject()) {
        Log::error("Cannot parse received ping rule from JSON");
        return;
    }
    const QJsonObject object = document.object();
    if (!object.contains(QLatin1String("pingRule"))) {
        Log::debug("Response does not contain a ping rule");
        return;
    }
    // A value that is not an object, such as null, becomes an empty object. All fields are then
    // absent, and applying that rule resets both codes and clears the limits.
    const QJsonObject fields = object.value(QLatin1String("pingRule")).toObject();
    PingRule rule;
    rule.useIcmp = boolean(fields, "useIcmp");
    rule.useTcp = boolean(fields, "useTcp");
    rule.useUdp = boolean(fields, "useUdp");
    rule.useIpv4 = boolean(fields, "useIpv4");
    rule.useIpv6 = boolean(fields, "useIpv6");
    rule.pingOnlyBridgesInFsContinent = boolean(fields, "pingOnlyBridgesInFsContinent");
    rule.rateLimit = integer(fields, "rateLimit");
    rule.threadsMin = integer(fields, "threadsMin");
    rule.threadsMax = integer(fields, "threadsMax");
    if (!applyPingRule(rule)) {
        Log::error("Cannot apply ping rule");
    }
}

// A rule replaces the previous one as a whole: an absent field resets its value and does not keep
// the old one. A bad upper combination changes nothing; a bad lower one returns before the lower
// code, flag and limits are touched.
bool PingRuleMonitor::applyPingRule(const PingRule& rule) {
    Upper::Code upper = Upper::kNotSet;
    if (rule.useIcmp || rule.useTcp || rule.useUdp) {
        const bool icmp = rule.useIcmp.value_or(false);
        const bool tcp = rule.useTcp.value_or(false);
        const bool udp = rule.useUdp.value_or(false);
        // ICMP cannot be combined with the others: useIcmp with useTcp is refused, while useTcp
        // with useUdp gives kTcpAndUdp. Flags that are all false give kNotSet, just as if they
        // were absent.
        if (icmp && (tcp || udp)) {
            Log::error("Bad combination of upper layer ping protocols");
            return false;
        }
        upper = icmp ? Upper::kIcmp : tcp && udp ? Upper::kTcpAndUdp : tcp ? Upper::kTcp : udp ? Upper::kUdp
                                                                                                  : Upper::kNotSet;
    }
    Upper::m_remote_protocols.exchange(upper);

    Lower::Code lower = Lower::kNotSet;
    if (rule.useIpv4 || rule.useIpv6) {
        const bool ipv4 = rule.useIpv4.value_or(false);
        const bool ipv6 = rule.useIpv6.value_or(false);
        // IPv6 is accepted only together with IPv4: both give kIpv4AndIpv6, IPv4 alone gives
        // kIpv4, IPv6 alone is refused.
        if (ipv6 && !ipv4) {
            // The upper code stored above stays: it is valid on its own.
            Log::error("Bad combination of lower layer ping protocols.");
            return false;
        }
        lower = ipv4 ? (ipv6 ? Lower::kIpv4AndIpv6 : Lower::kIpv4) : Lower::kNotSet;
    }
    Lower::m_remote_protocols.exchange(lower);

    pingOnlyBridgesInFsContinent_ = rule.pingOnlyBridgesInFsContinent.value_or(false);
    if (pingOnlyBridgesInFsContinent_) {
        Log::warning("Flag 'Ping bridges in FS continent only' is not processed yet due to unclear requirements");
    }
    // The library compares the share of failed pings with the limit as an
    // unsigned number: a negative one would never be reached.
    if (rule.rateLimit && *rule.rateLimit < 0) {
        Log::error(boost::format("Ping rule's rate limit %1%%% is negative; keeping %2%") % *rule.rateLimit %
                   (rateLimit_ ? std::to_string(*rateLimit_) + "%" : std::string("none")));
    } else {
        // An absent limit clears the stored one. With 20 stored, a rule without a limit leaves
        // none, while a rule with -5 keeps 20 and is still applied otherwise.
        rateLimit_ = rule.rateLimit;
    }
    // Stored unchecked, even when reversed, as in 8..2; PingTask::plan() ignores such a range when
    // it picks the streams.
    threadsMin_ = rule.threadsMin;
    threadsMax_ = rule.threadsMax;

    if (Log::enabled()) {
        std::string line = std::string("Applied new ping rule: ") + upperPingProtocolLogText(upper) +
                           lowerPingProtocolLogText(lower);
        if (rateLimit_) line += ", rate limit is " + std::to_string(*rateLimit_) + "%";
        if (threadsMin_ && threadsMax_) {
            line += ", threads is " + std::to_string(*threadsMin_) + ".." + std::to_string(*threadsMax_);
        }
        if (pingOnlyBridgesInFsContinent_) line += ", ping bridges only in FS continent";
        Log::debug(line);
    }
    return true;
}

}  // namespace corvane
