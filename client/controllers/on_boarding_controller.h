#pragma once
// How far the user has come through the guided introductions: the first-run
// tutorial's step and flags (one JSON record in the settings store), the
// diagnostics carousel's skip flag (a setting of its own) and a flag that
// lasts only as long as the process. The tutorial's completion is reported
// to analytics once per process.
//
// Threads: GUI thread only.

#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace corvane {

class OnBoardingController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int step READ step WRITE setStep RESET resetStep NOTIFY stepChanged)
    Q_PROPERTY(bool isOnboardingInProgress READ isOnboardingInProgress WRITE setIsOnboardingInProgress RESET
                   resetIsOnboardingInProgress NOTIFY isOnboardingInProgressChanged)
    Q_PROPERTY(bool isOnboardingCompleted READ isOnboardingCompleted WRITE setIsOnboardingCompleted RESET
                   resetIsOnboardingCompleted NOTIFY isOnboardingCompletedChanged)
    Q_PROPERTY(bool firstOnboardingCarouselUsage READ firstOnboardingCarouselUsage WRITE
                   setfirstOnboardingCarouselUsage RESET resetfirstOnboardingCarouselUsage NOTIFY
                       firstOnboardingCarouselUsageChanged)
    Q_PROPERTY(bool skipShowOnboardingCarousel READ skipShowOnboardingCarousel WRITE setSkipShowOnboardingCarousel
                   RESET resetSkipShowOnboardingCarousel NOTIFY skipShowOnboardingCarouselChanged)
    Q_PROPERTY(bool diagnosticsOnboardingShown READ diagnosticsOnboardingShown WRITE setDiagnosticsOnboardingShown
                   RESET resetDiagnosticsOnboardingShown NOTIFY diagnosticsOnboardingShownChanged)

public:
    explicit OnBoardingController(QObject* parent = nullptr);
    // The instance QML gets once the class is a singleton of the module (QmlSingletons).
    static OnBoardingController* create(QQmlEngine*, QJSEngine*);

    int step() const;
    bool isOnboardingInProgress() const;
    bool isOnboardingCompleted() const;
    bool firstOnboardingCarouselUsage() const;
    bool skipShowOnboardingCarousel() const;
    bool diagnosticsOnboardingShown() const { return diagnostics_onboarding_shown_; }

    Q_INVOKABLE void reset();

signals:
    void stepChanged(int value);
    void isOnboardingInProgressChanged(bool value);
    void isOnboardingCompletedChanged(bool value);
    void firstOnboardingCarouselUsageChanged(bool value);
    void skipShowOnboardingCarouselChanged(bool value);
    void diagnosticsOnboardingShownChanged(bool value);

public slots:
    void setStep(int val);
    void resetStep();
    void setIsOnboardingInProgress(bool val);
    void resetIsOnboardingInProgress();
    void setIsOnboardingCompleted(bool val);
    void resetIsOnboardingCompleted();
    void setfirstOnboardingCarouselUsage(bool val);
    void resetfirstOnboardingCarouselUsage();
    void setSkipShowOnboardingCarousel(bool val);
    void resetSkipShowOnboardingCarousel();
    void setDiagnosticsOnboardingShown(bool val);
    void resetDiagnosticsOnboardingShown();

private:
    void load();
    void save();
    bool flag(const char* key, bool fallback) const;

    QJsonObject state_;
    bool diagnostics_onboarding_shown_ = false;
};

}  // namespace corvane
