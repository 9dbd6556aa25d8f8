#pragma once
// Turns an app record of the initial data into the client's App object:
// most apps get a plain App, a few games a subclass with game-specific
// packet handling, chosen by AppID. Stateless.
//
// Threads: GUI thread.

#include <QObject>

#include <memory>

#include "client/core/app_info.h"

namespace corvane {

class App;
class Datacenters;

class AppFactory {
public:
    // The new object, owned by `parent`; null (and an Error line) when its
    // construction threw a std::exception.
    App* create(const AppInfo& info, const std::shared_ptr<Datacenters>& datacenters, QObject* parent) const;
};

}  // namespace corvane
