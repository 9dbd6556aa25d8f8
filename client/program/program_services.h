#pragma once
// The program's factory of the application object's neighbours: the one
// place that knows which subsystems this build has. What a subsystem has
// not built yet comes from NotBuiltServices (a do-nothing object that says
// so once in the log); a subsystem that lands overrides its create... here
// and makes the real object.

#include "client/app/not_built_services.h"

namespace corvane {

class ProgramServices final : public NotBuiltServices {
public:
    // Route monitoring. The ping monitor stays NotBuiltServices' until the
    // network utilities bring its pingers and gateway finder.
    std::pair<int, int> userPingProtocols(DiskStorage* storage) override;
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override;
    RttSamplesService* createRttSamples(QObject* parent, int warmupSeconds, bool aggregate) override;
};

}  // namespace corvane
