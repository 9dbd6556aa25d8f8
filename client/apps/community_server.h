#pragma once
// The client's record of one community server: the core library's record,
// the digest of its proxy rules and the app it belongs to. Built by the apps
// registry while loading, always held by std::shared_ptr, and only read
// afterwards.

#include <memory>

#include "client/apps/app_types.h"
#include "libcorvane/catalog/community_server.h"

namespace corvane {

class App;

struct CommunityServer {
    explicit CommunityServer(const libcorvane::CommunityServer& record) : record(record) {}

    libcorvane::CommunityServer record;
    std::shared_ptr<ParsedRules> rules;
    // Set when the app takes the server; the app outlives it in the registry.
    App* app = nullptr;
};

}  // namespace corvane
