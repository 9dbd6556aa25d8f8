#pragma once
// A scope guard: runs its clean-up when the block it lives in is left, by
// any path, exceptions included, unless it was released first. The clean-up
// runs at most once; whatever it throws (also calling an empty function) is
// dropped, so a guard never throws out of unwinding.
//
// The tool's own namespace: Infsweep shares no code with the client beyond
// the platform layer.

#include <functional>

namespace Corvane {

class Destructor {
public:
    explicit Destructor(std::function<void()> function);
    virtual ~Destructor();
    Destructor(const Destructor&) = delete;
    Destructor& operator=(const Destructor&) = delete;

    // Once set, destruction does nothing.
    bool released = false;

private:
    std::function<void()> function_;
};

}  // namespace Corvane
