#pragma once
// The real TrafficShaperController over a real TrafficShaper that stores in
// a settings store of its own (a temporary folder) and shapes through the
// in-process NetFilter model: the page reads and writes the controller
// exactly as in the program. Provided once for the whole run as the
// module's singleton; resetAll() gives a test a clean start.

#include <memory>

#include "client/controllers/traffic_shaper_controller.h"

namespace corvane {
class DiskStorage;
}

namespace corvane::harness {

class TrafficShaperControllerFake : public TrafficShaperController {
    Q_OBJECT

public:
    TrafficShaperControllerFake();
    ~TrafficShaperControllerFake() override;

    // Shaper off, no limits, not only-on-slow, no exceptions; the store
    // takes writes again.
    Q_INVOKABLE void resetAll();
    // The store's file refuses every write of the shaper's numbers, as a
    // full disk would; reads go on.
    Q_INVOKABLE void refuseWrites();

    DiskStorage& storage();

private:
    struct Rig;
    explicit TrafficShaperControllerFake(std::shared_ptr<Rig> rig);

    std::shared_ptr<Rig> rig_;
};

}  // namespace corvane::harness
