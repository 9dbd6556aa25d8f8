#include "client/app/blur_interface.h"

namespace corvane {

BlurInterface* BlurInterface::instance() {
    static BlurInterface* const blur = new BlurInterface;
    return blur;
}

}  // namespace corvane
