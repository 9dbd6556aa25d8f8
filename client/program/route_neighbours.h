#pragma once
// What the route monitors get of the rest of this build: the network tools'
// pingers and gateway finder for the ping monitor, the service's web
// endpoints for the ping-rule monitor. The routes folder keeps the seams and
// the defaults of its own settings; this is where they meet the network
// tools and the web access.

#include "client/routes/ping_monitor.h"
#include "client/routes/ping_rule_monitor.h"

namespace corvane {

// The defaults with ICMP (1), TCP (6) and the bridge pinger (17, UDP) for a
// port, the network tools' gateway finder, and a connection's game server
// and tunnel RTT read from the connection record.
PingMonitor::Environment pingMonitorEnvironment();

// The application object's network information, and the rule POSTed to the
// service's web endpoints with fail-over.
PingRuleMonitor::Neighbours pingRuleNeighbours();

}  // namespace corvane
