#include "client/app/blur_interface.h"

BlurInterface* BlurInterface::instance() {
    static BlurInterface* const blur = new BlurInterface;
    return blur;
}
