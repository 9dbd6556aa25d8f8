#include "client/app/blur_interface.h"

#include "client/core/qml_singletons.h"

namespace corvane {

BlurInterface* BlurInterface::instance() {
    static BlurInterface* const blur = new BlurInterface;
    return blur;
}

BlurInterface* BlurInterface::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<BlurInterface>();
}

}  // namespace corvane
