#pragma once
// Between the driver model's calls (nfapi_fake.cpp) and its queue driver
// (nf_queue_driver.cpp). Every function is a no-op while the queue driver
// is not enabled.

#include <string>
#include <vector>

#include "compat/netfilter/nfapi.h"

namespace nfapi::model::detail {

bool live();
NF_STATUS attach(NF_EventHandler* handler);
void detach();
void rules_changed(const std::vector<NF_RULE_EX>& rules);
void ip_handler_changed(NF_IPEventHandler* handler);
void connect_handler_changed(NF_ConnectEventHandler* handler);
void driver_handler_changed(NF_DriverEventHandler* handler);
// A datagram posted on (send) or delivered (receive).
NF_STATUS post(bool send, ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len);
std::u16string process_path(std::uint32_t pid);

}  // namespace nfapi::model::detail
