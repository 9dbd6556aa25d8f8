#include "tools/infsweep/destructor.h"

#include <utility>

namespace Corvane {

Destructor::Destructor(std::function<void()> function) : function_(std::move(function)) {}

Destructor::~Destructor() {
    if (!released) {
        try {
            function_();
        } catch (...) {
            // A clean-up that fails must not turn unwinding into termination.
        }
    }
}

}  // namespace Corvane
