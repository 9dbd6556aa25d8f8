#pragma once
// The network tools of the model machine: "ipconfig" (/release, /renew,
// /flushdns) and netsh's resets ("winsock reset", "int <part> reset") only
// write the model's journal; every other netsh command goes on to the
// firewall model. Registered once with the model command runner.

namespace corvane {

void register_network_model_tools();

}  // namespace corvane
