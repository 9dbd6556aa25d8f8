#pragma once
// A flow-control back end with no pacer behind it: every context is handle
// 1, and the connections the driver attaches are counted, so that a test
// sees the driver's side of flow control alone.

#include <atomic>
#include <cstdint>

#include "compat/netfilter/nfapi_fake.h"

namespace corvane_test {

class MarkingBackend : public nfapi::fake::FlowControlBackend {
public:
    nfapi::NF_STATUS add(const nfapi::NF_FLOWCTL_DATA&, nfapi::FLOWCTL_HANDLE& handle) override {
        handle = 1;
        return nfapi::NF_STATUS_SUCCESS;
    }
    nfapi::NF_STATUS modify(nfapi::FLOWCTL_HANDLE, const nfapi::NF_FLOWCTL_DATA&) override {
        return nfapi::NF_STATUS_SUCCESS;
    }
    nfapi::NF_STATUS remove(nfapi::FLOWCTL_HANDLE) override { return nfapi::NF_STATUS_SUCCESS; }
    void attach(const corvane::flowpacer::Flow&, nfapi::FLOWCTL_HANDLE handle) override {
        ++(handle != 0 ? attached : detached);
    }

    // Packets judged in a context, and out of one.
    std::atomic<int> attached{0}, detached{0};
};

}  // namespace corvane_test
