#include "client/divert/winpk_filter.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cstring>

#include "client/log/log.h"

namespace corvane {

WinpkFilterAdapter::WinpkFilterAdapter(WinpkFilter* parent) : QObject(parent) {
    if (parent != nullptr) api = parent->api();
}

WinpkFilterAdapter::~WinpkFilterAdapter() {
    release();
}

bool WinpkFilterAdapter::init(const MacAddress& address, ndisapi::HANDLE adapter, std::uint32_t mode) {
    handle = adapter;
    mac = address;
    event = std::make_shared<ndisapi::Event>();
    if (event->fd() < 0) {
        event.reset();
        last_error = QStringLiteral("Cannot create notification event");
        return false;
    }
    const auto library = api.lock();
    if (!library) {
        last_error = QStringLiteral("WinpkFilter API is not available");
        return false;
    }
    if (!library->SetPacketEvent(handle, event)) {
        last_error = QStringLiteral("Cannot set notification event");
        return false;
    }
    const ndisapi::ADAPTER_MODE adapter_mode{handle, mode};
    if (!library->SetAdapterMode(&adapter_mode)) {
        last_error = QStringLiteral("Cannot set mode adapter mode");
        return false;
    }
    return true;
}

void WinpkFilterAdapter::release() {
    const auto library = api.lock();
    if (event) {
        if (library) library->SetPacketEvent(handle, nullptr);
        event.reset();
    }
    if (!released) {
        if (library) {
            const ndisapi::ADAPTER_MODE off{handle, 0};
            library->SetAdapterMode(&off);
            library->FlushAdapterPacketQueue(handle);
        }
        released = true;
    }
}

WinpkFilter::WinpkFilter(QObject* parent)
    : QObject(parent), api_(std::make_shared<ndisapi::CNdisApi>("NDCORVAN")) {}

Adapters WinpkFilter::adapters() {
    Adapters result;
    auto list = std::make_unique<ndisapi::TCP_AdapterList>();
    if (!api_ || !api_->GetTcpipBoundAdaptersInfo(list.get())) {
        last_error = QStringLiteral("Cannot enumerate network adapters");
        return result;
    }
    const std::uint32_t count = std::min<std::uint32_t>(list->m_nAdapterCount, ndisapi::ADAPTER_LIST_SIZE);
    if (Log::enabled()) Log::debug(boost::format("[Proxy] Found %1% network adapters") % count);
    result.reserve(static_cast<qsizetype>(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        MacAddress mac;
        std::memcpy(mac.bytes.data(), list->m_czCurrentAddress[i], mac.bytes.size());
        if (Log::enabled()) {
            const std::string name(reinterpret_cast<const char*>(list->m_szAdapterNameList[i]),
                                   strnlen(reinterpret_cast<const char*>(list->m_szAdapterNameList[i]),
                                           ndisapi::ADAPTER_NAME_SIZE));
            Log::debug(boost::format("[Proxy] Network adapter %1%: [%2%] [%3%] [MTU=%4%]") % i % name %
                       MacAddress::toString(mac) % list->m_usMTU[i]);
        }
        if (!MacAddress::isSet(mac)) {
            if (Log::enabled()) {
                Log::debug(boost::format("[Proxy] Network adapter %1% won't be processed because MAC is not configured") % i);
            }
            continue;
        }
        auto* adapter = new WinpkFilterAdapter(this);
        if (adapter->init(mac, list->m_nAdapterHandle[i], ndisapi::MSTCP_FLAG_SENT_TUNNEL | ndisapi::MSTCP_FLAG_RECV_TUNNEL)) {
            result.append(adapter);
        } else {
            Log::error("Cannot initialize adapter " + MacAddress::toString(mac) + " : " +
                       adapter->last_error.toStdString());
        }
    }
    return result;
}

}  // namespace corvane
