/*
 * Picks the class to build from the app's id, two ids sharing Overwatch2, and turns a
 * std::exception from the constructor, such as one raised by parsing the rules text, into a log
 * line and a null result.
 */
#include "client/apps/app_factory.h"

#include <exception>
#include <string>

#include "client/apps/app.h"
#include "client/apps/overwatch.h"
#include "client/log/log.h"

namespace corvane {

App* AppFactory::create(const AppInfo& info, const std::shared_ptr<Datacenters>& datacenters,
                        QObject* parent) const {
    try {
        switch (info.id.value) {
        case 33: return new Overwatch(info, datacenters, parent);
        case 790:
        case 1217: return new Overwatch2(info, datacenters, parent);
        default: return new App(info, datacenters, parent);
        }
    } catch (const std::exception& e) {
        Log::error(std::string("[AppFactory] finished with exception: ") + e.what());
        return nullptr;
    }
}

}  // namespace corvane
