#pragma once
// The application catalogue of the last initial-data load. Published by the
// start sequence, dropped at terminate, read on the host I/O thread; no lock.

#include <memory>
#include <unordered_map>

#include "libcorvane/catalog/app.h"

namespace libcorvane {

using AppCatalogue = std::unordered_map<AppID, std::shared_ptr<App>>;

// Replaces the catalogue as a whole (null drops it).
void publish_app_catalogue(std::shared_ptr<AppCatalogue> catalogue) noexcept;
std::shared_ptr<AppCatalogue> app_catalogue() noexcept;

// The application, or empty when it is unknown or no catalogue exists.
std::shared_ptr<App> find_app(AppID id);

}  // namespace libcorvane
