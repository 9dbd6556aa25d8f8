#include "client/apps/apps_host.h"

#include <atomic>

namespace corvane {

namespace {

std::atomic<AppsHost*> g_host{nullptr};

}  // namespace

AppsHost* AppsHost::instance() noexcept {
    return g_host.load();
}

void AppsHost::set_instance(AppsHost* host) noexcept {
    g_host.store(host);
}

}  // namespace corvane
