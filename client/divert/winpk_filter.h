#pragma once
// The packet-filter driver of one diversion run: the library object and the
// driver's TCP/IP-bound adapters, each prepared for capture (a packet event
// the driver sets while frames wait, and the capture mode of both
// directions). Releasing an adapter undoes both; an adapter never keeps the
// library object alive.
//
// Threads: made, used and deleted on the diversion's packet thread; the
// library object is shared with the GUI thread only through shared_ptr.

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

#include "client/platform/net/mac_address.h"
#include "compat/ndisapi/ndisapi.h"

namespace corvane {

class WinpkFilter;

class WinpkFilterAdapter : public QObject {
    Q_OBJECT
public:
    explicit WinpkFilterAdapter(WinpkFilter* parent);
    ~WinpkFilterAdapter() override;

    // false: last_error says why (the event may already exist; release closes it).
    bool init(const MacAddress& mac, ndisapi::HANDLE handle, std::uint32_t mode);
    // Safe to run more than once.
    void release();

    std::weak_ptr<ndisapi::CNdisApi> api;
    MacAddress mac;
    QString last_error;
    ndisapi::HANDLE handle = nullptr;
    std::shared_ptr<ndisapi::Event> event;
    bool released = false;
};

using Adapters = QList<WinpkFilterAdapter*>;

class WinpkFilter : public QObject {
    Q_OBJECT
public:
    explicit WinpkFilter(QObject* parent = nullptr);

    std::shared_ptr<ndisapi::CNdisApi> api() const { return api_; }
    // Drops this object's reference to the library.
    void release_api() { api_.reset(); }
    // New adapter objects at every call (children of this object), in the
    // driver's order; empty on failure, with last_error set.
    Adapters adapters();

    QString last_error;

private:
    std::shared_ptr<ndisapi::CNdisApi> api_;
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::Adapters)
