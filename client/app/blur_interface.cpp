#include "client/app/blur_interface.h"

BlurInterface::BlurInterface() {
    // The one-argument form reaches the two-argument handlers with an empty
    // progress text.
    connect(this, qOverload<QString>(&BlurInterface::displayBlur), this,
            [this](const QString& text) { emit displayBlur(text, QString()); });
}

BlurInterface* BlurInterface::instance() {
    static BlurInterface* const blur = new BlurInterface;
    return blur;
}
