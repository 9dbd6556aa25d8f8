#pragma once
// The NetFilter driver model put in place for a test or demo namespace: the
// queue driver enabled in the calling thread's namespace, its driver file in
// the model's Windows folder, and the service "nfcorvan" registered and
// running in the service model, so that the driver probes find NetFilter.
// Never for the host's own firewall.

#include <string>

#include "compat/netfilter/nf_queue_driver.h"

namespace corvane {

// False with `error` when the driver file cannot be written.
bool install_netfilter_driver_model(nfapi::model::QueueDriverOptions options, std::string* error = nullptr);
// Disables the queue driver, stops the service and takes the service and
// the driver file away again, so that the driver counts as not installed.
void remove_netfilter_driver_model();
// Whether the service model has the driver's service.
bool netfilter_driver_model_registered();

}  // namespace corvane
