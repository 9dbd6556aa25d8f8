/*
 * Puts Qt's asynchronous resolver behind the lookup interface, as one stateless object that is
 * created on first use and shared by its callers, so an id obtained through one copy of the
 * pointer can be aborted through another.
 */
#include "client/diagnostics/host_lookup.h"

namespace corvane {
namespace {

class SystemHostLookup final : public HostLookup {
public:
    int lookup(const QString& name, QObject* context, std::function<void(const QHostInfo&)> callback) override {
        return QHostInfo::lookupHost(name, context, [callback = std::move(callback)](const QHostInfo& info) {
            callback(info);
        });
    }
    void abort(int id) override { QHostInfo::abortHostLookup(id); }
};

}  // namespace

std::shared_ptr<HostLookup> HostLookup::system() {
    static const auto lookup = std::make_shared<SystemHostLookup>();
    return lookup;
}

}  // namespace corvane
