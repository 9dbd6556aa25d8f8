#include "libcorvane/api/app_catalogue.h"

#include <utility>

namespace libcorvane {
namespace {

std::shared_ptr<AppCatalogue> g_catalogue;

}  // namespace

void publish_app_catalogue(std::shared_ptr<AppCatalogue> catalogue) noexcept {
    g_catalogue = std::move(catalogue);
}

std::shared_ptr<AppCatalogue> app_catalogue() noexcept {
    return g_catalogue;
}

std::shared_ptr<App> find_app(AppID id) {
    if (!g_catalogue) {
        return {};
    }
    const auto it = g_catalogue->find(id);
    return it == g_catalogue->end() ? nullptr : it->second;
}

}  // namespace libcorvane
