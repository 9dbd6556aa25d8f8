#include "compat/netfilter/nfapi_pacer.h"

namespace nfapi {

NF_STATUS PacerFlowControl::add(const NF_FLOWCTL_DATA& data, FLOWCTL_HANDLE& handle) {
    // A context of a pacer that did not start would limit nothing.
    if (!pacer_.running()) {
        return NF_STATUS_FAIL;
    }
    const auto h = pacer_.add(data.inLimit, data.outLimit);
    if (!h) {
        return NF_STATUS_FAIL;
    }
    handle = *h;
    return NF_STATUS_SUCCESS;
}

NF_STATUS PacerFlowControl::modify(FLOWCTL_HANDLE handle, const NF_FLOWCTL_DATA& data) {
    return pacer_.modify(handle, data.inLimit, data.outLimit) ? NF_STATUS_SUCCESS : NF_STATUS_INVALID_ENDPOINT_ID;
}

NF_STATUS PacerFlowControl::remove(FLOWCTL_HANDLE handle) {
    return pacer_.remove(handle) ? NF_STATUS_SUCCESS : NF_STATUS_INVALID_ENDPOINT_ID;
}

}  // namespace nfapi
