#include "client/controllers/app_settings.h"
#include "client/controllers/on_boarding_controller.h"

#include <QJsonDocument>

#include "client/app/app_services.h"
#include "client/app/corvane_app.h"
#include "client/core/disk_storage.h"
#include "client/core/qml_singletons.h"
#include "client/log/log.h"

namespace corvane {

namespace {

const QString kStep = QStringLiteral("step");
const QString kInProgress = QStringLiteral("onboardingInProgress");
const QString kCompleted = QStringLiteral("onboardingCompleted");
const QString kCarousel = QStringLiteral("firstOnboardingCarouselUsage");

}  // namespace

OnBoardingController::OnBoardingController(QObject* parent) : QObject(parent) {
    load();
}

OnBoardingController* OnBoardingController::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<OnBoardingController>();
}

void OnBoardingController::load() {
    DiskStorage* store = app_storage();
    const QString text = store != nullptr ? store->on_boarding.value().toString() : QString();
    state_ = text.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(text.toUtf8()).object();
}

void OnBoardingController::save() {
    if (DiskStorage* store = app_storage()) {
        store->on_boarding.set_value(QJsonDocument(state_).toJson(QJsonDocument::Compact));
    }
}

bool OnBoardingController::flag(const char* key, bool fallback) const {
    const QJsonValue value = state_.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

int OnBoardingController::step() const {
    const QJsonValue value = state_.value(kStep);
    return value.isDouble() ? value.toInt() : 0;
}

bool OnBoardingController::isOnboardingInProgress() const {
    return flag("onboardingInProgress", false);
}

bool OnBoardingController::isOnboardingCompleted() const {
    return flag("onboardingCompleted", false);
}

bool OnBoardingController::firstOnboardingCarouselUsage() const {
    return flag("firstOnboardingCarouselUsage", true);
}

bool OnBoardingController::skipShowOnboardingCarousel() const {
    DiskStorage* store = app_storage();
    return store != nullptr && store->skip_diagnostics_onboarding.value().toBool();
}

void OnBoardingController::setStep(int val) {
    state_.insert(kStep, val);
    save();
    emit stepChanged(val);
}

void OnBoardingController::setIsOnboardingInProgress(bool val) {
    state_.insert(kInProgress, val);
    save();
    emit isOnboardingInProgressChanged(val);
}

void OnBoardingController::setIsOnboardingCompleted(bool val) {
    const bool was = isOnboardingCompleted();
    state_.insert(kCompleted, val);
    save();
    emit isOnboardingCompletedChanged(val);
    if (was || !val) {
        return;
    }
    if (Log::enabled()) {
        Log::debug("Notify about onboarding completion");
    }
    auto* app = CorvaneApp::instance();
    if (app != nullptr && app->mixpanelClient() != nullptr) {
        app->mixpanelClient()->track("onboarding_completed", {});
    }
}

void OnBoardingController::setfirstOnboardingCarouselUsage(bool val) {
    state_.insert(kCarousel, val);
    save();
    emit firstOnboardingCarouselUsageChanged(val);
}

void OnBoardingController::setSkipShowOnboardingCarousel(bool val) {
    if (DiskStorage* store = app_storage()) {
        store->skip_diagnostics_onboarding.set_value(val);
    }
    emit skipShowOnboardingCarouselChanged(val);
}

void OnBoardingController::setDiagnosticsOnboardingShown(bool val) {
    diagnostics_onboarding_shown_ = val;
    emit diagnosticsOnboardingShownChanged(val);
}

void OnBoardingController::resetStep() {
    if (step() != 0) setProperty("step", 0);
}
void OnBoardingController::resetIsOnboardingInProgress() {
    if (isOnboardingInProgress()) setProperty("isOnboardingInProgress", false);
}
void OnBoardingController::resetIsOnboardingCompleted() {
    if (isOnboardingCompleted()) setProperty("isOnboardingCompleted", false);
}
void OnBoardingController::resetfirstOnboardingCarouselUsage() {
    if (!firstOnboardingCarouselUsage()) setProperty("firstOnboardingCarouselUsage", true);
}
void OnBoardingController::resetSkipShowOnboardingCarousel() {
    if (skipShowOnboardingCarousel()) setProperty("skipShowOnboardingCarousel", false);
}
void OnBoardingController::resetDiagnosticsOnboardingShown() {
    if (diagnosticsOnboardingShown()) setProperty("diagnosticsOnboardingShown", false);
}

void OnBoardingController::reset() {
    if (DiskStorage* store = app_storage()) {
        store->on_boarding.erase();
    }
    load();
    emit stepChanged(step());
    emit isOnboardingInProgressChanged(isOnboardingInProgress());
    emit isOnboardingCompletedChanged(isOnboardingCompleted());
    emit firstOnboardingCarouselUsageChanged(firstOnboardingCarouselUsage());
}

}  // namespace corvane
