/*
 * Swaps in fresh controllers and clears or reads their stored entry; without a store, erase() does
 * nothing and stored() gives an empty string.
 */
#include "rigs/onboarding_rig.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "client/controllers/app_settings.h"
#include "client/controllers/on_boarding_controller.h"

namespace corvane::harness {

OnBoardingRig::OnBoardingRig(QQmlEngine* engine) : engine_(engine) {}

QObject* OnBoardingRig::restart() {
    auto* controller = new OnBoardingController(engine_);
    engine_->rootContext()->setContextProperty(QStringLiteral("OnBoardingController"), controller);
    // The old controller is let go only after the context names the new one; the first call has
    // none to delete.
    if (current_) {
        current_->deleteLater();
    }
    current_ = controller;
    return controller;
}

void OnBoardingRig::erase() {
    if (DiskStorage* store = app_storage()) {
        store->on_boarding.erase();
    }
}

QString OnBoardingRig::stored() const {
    DiskStorage* store = app_storage();
    return store != nullptr ? store->on_boarding.value().toString() : QString();
}

}  // namespace corvane::harness
