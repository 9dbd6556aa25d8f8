#pragma once
// The driver model's flow control carried out by the NFQUEUE pacer: each
// context the client adds is a pacer context, inLimit its `in` rate and
// outLimit its `out` rate. Connections join a context through the pacer's
// conntrack mark for its handle.
//
// Threads: as the pacer's. Set it with fake::set_flow_control_backend while
// the pacer lives.

#include "compat/flowpacer/flow_pacer.h"
#include "compat/netfilter/nfapi_fake.h"

namespace nfapi {

class PacerFlowControl final : public fake::FlowControlBackend {
public:
    explicit PacerFlowControl(corvane::flowpacer::FlowPacer& pacer) : pacer_(pacer) {}

    NF_STATUS add(const NF_FLOWCTL_DATA& data, FLOWCTL_HANDLE& handle) override;
    NF_STATUS modify(FLOWCTL_HANDLE handle, const NF_FLOWCTL_DATA& data) override;
    NF_STATUS remove(FLOWCTL_HANDLE handle) override;
    std::uint32_t mark(FLOWCTL_HANDLE handle) const override { return pacer_.mark(handle); }
    std::uint32_t mark_mask() const override { return pacer_.mark_mask(); }

private:
    corvane::flowpacer::FlowPacer& pacer_;
};

}  // namespace nfapi
