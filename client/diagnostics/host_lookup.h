#pragma once
// Host-name resolution as the diagnostics use it: QHostInfo by default
// (forward lookups of names, reverse lookups of address texts), or a
// scripted double in tests. A lookup delivers its QHostInfo to the callback
// on the context object's thread, never after the context is gone, and
// never once it was aborted.
//
// Threads: GUI thread.

#include <QHostInfo>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace corvane {

class HostLookup {
public:
    virtual ~HostLookup() = default;

    // Starts a lookup; its id for abort().
    virtual int lookup(const QString& name, QObject* context, std::function<void(const QHostInfo&)> callback) = 0;
    virtual void abort(int id) = 0;

    // The process-wide QHostInfo lookup.
    static std::shared_ptr<HostLookup> system();
};

}  // namespace corvane
