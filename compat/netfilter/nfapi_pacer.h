#pragma once
// The driver model's flow control carried out by the NFQUEUE pacer: each
// context the client adds is a pacer context, inLimit its `in` rate and
// outLimit its `out` rate; a connection the driver attaches joins it
// through the pacer's conntrack-mark bits for its handle. While the pacer
// does not run, no context can be added: it would limit nothing.
//
// Threads: as the pacer's. The queue driver runs one over a pacer of its
// own while it is attached; a test may set another with
// fake::set_flow_control_backend while its pacer lives.

#include "compat/flowpacer/flow_pacer.h"
#include "compat/netfilter/nfapi_fake.h"

namespace nfapi {

class PacerFlowControl final : public fake::FlowControlBackend {
public:
    explicit PacerFlowControl(corvane::flowpacer::FlowPacer& pacer) : pacer_(pacer) {}

    NF_STATUS add(const NF_FLOWCTL_DATA& data, FLOWCTL_HANDLE& handle) override;
    NF_STATUS modify(FLOWCTL_HANDLE handle, const NF_FLOWCTL_DATA& data) override;
    NF_STATUS remove(FLOWCTL_HANDLE handle) override;
    void attach(const corvane::flowpacer::Flow& flow, FLOWCTL_HANDLE handle) override {
        pacer_.attach(flow, static_cast<corvane::flowpacer::FlowPacer::Handle>(handle));
    }
    bool holds_connections() const override { return pacer_.holds_connections(); }

private:
    corvane::flowpacer::FlowPacer& pacer_;
};

}  // namespace nfapi
