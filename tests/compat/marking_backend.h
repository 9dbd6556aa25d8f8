#pragma once
// A flow-control back end with no pacer behind it: every context gets the
// same connection-mark bits, so a test sees the driver's side of flow
// control alone.

#include <cstdint>

#include "compat/netfilter/nfapi_fake.h"

namespace corvane_test {

class MarkingBackend : public nfapi::fake::FlowControlBackend {
public:
    static constexpr std::uint32_t kMark = 0x00050000u;

    nfapi::NF_STATUS add(const nfapi::NF_FLOWCTL_DATA&, nfapi::FLOWCTL_HANDLE& handle) override {
        handle = 1;
        return nfapi::NF_STATUS_SUCCESS;
    }
    nfapi::NF_STATUS modify(nfapi::FLOWCTL_HANDLE, const nfapi::NF_FLOWCTL_DATA&) override {
        return nfapi::NF_STATUS_SUCCESS;
    }
    nfapi::NF_STATUS remove(nfapi::FLOWCTL_HANDLE) override { return nfapi::NF_STATUS_SUCCESS; }
    std::uint32_t mark(nfapi::FLOWCTL_HANDLE) const override { return kMark; }
    std::uint32_t mark_mask() const override { return 0x00FF0000u; }
};

}  // namespace corvane_test
