#pragma once
// The settings, onboarding and profile controllers as the interface sees
// them: plain properties the test sets, requests recorded.

#include "async_controller_fake.h"

namespace corvane::harness {

class GeneralSettingsControllerFake : public AsyncControllerFake {
    Q_OBJECT
    Q_PROPERTY(bool minimizeCorvane MEMBER minimizeCorvane_ NOTIFY minimizeCorvaneChanged)
    Q_PROPERTY(bool activateWhenStart MEMBER activateWhenStart_ NOTIFY activateWhenStartChanged)
    Q_PROPERTY(bool smartOptimization MEMBER smartOptimization_ NOTIFY smartOptimizationChanged)

public:
    using AsyncControllerFake::AsyncControllerFake;

    Q_INVOKABLE void stopResetNetwork() { record(QStringLiteral("stopResetNetwork")); }

signals:
    void minimizeCorvaneChanged();
    void activateWhenStartChanged();
    void smartOptimizationChanged();
    void networkResetProgress(int step);
    void networkResetSuccess();

private:
    bool minimizeCorvane_ = false;
    bool activateWhenStart_ = false;
    bool smartOptimization_ = true;
};

class OnBoardingControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(int step MEMBER step_ NOTIFY stepChanged)
    Q_PROPERTY(bool isOnboardingInProgress MEMBER inProgress_ NOTIFY isOnboardingInProgressChanged)
    Q_PROPERTY(bool isOnboardingCompleted MEMBER completed_ NOTIFY isOnboardingCompletedChanged)
    // Each write is recorded, also one that keeps the value.
    Q_PROPERTY(bool firstOnboardingCarouselUsage READ firstOnboardingCarouselUsage WRITE
                   setfirstOnboardingCarouselUsage NOTIFY firstOnboardingCarouselUsageChanged)
    // Each write is recorded and announced, also one that keeps the value.
    Q_PROPERTY(bool skipShowOnboardingCarousel READ skipShowOnboardingCarousel WRITE setSkipShowOnboardingCarousel
                   NOTIFY skipShowOnboardingCarouselChanged)
    // In memory for one run; each write is recorded.
    Q_PROPERTY(bool diagnosticsOnboardingShown READ diagnosticsOnboardingShown WRITE setDiagnosticsOnboardingShown
                   NOTIFY diagnosticsOnboardingShownChanged)

public:
    using CallRecorder::CallRecorder;

    bool skipShowOnboardingCarousel() const { return skipCarousel_; }
    void setSkipShowOnboardingCarousel(bool value) {
        record(QStringLiteral("setSkipShowOnboardingCarousel"), {value});
        skipCarousel_ = value;
        emit skipShowOnboardingCarouselChanged(value);
    }
    bool diagnosticsOnboardingShown() const { return diagnosticsShown_; }
    void setDiagnosticsOnboardingShown(bool value) {
        record(QStringLiteral("setDiagnosticsOnboardingShown"), {value});
        diagnosticsShown_ = value;
    }

    bool firstOnboardingCarouselUsage() const { return firstCarouselUsage_; }
    void setfirstOnboardingCarouselUsage(bool value) {
        record(QStringLiteral("setfirstOnboardingCarouselUsage"), {value});
        firstCarouselUsage_ = value;
        emit firstOnboardingCarouselUsageChanged();
    }

signals:
    void firstOnboardingCarouselUsageChanged();
    void stepChanged();
    void isOnboardingInProgressChanged();
    void isOnboardingCompletedChanged();
    void skipShowOnboardingCarouselChanged(bool value);
    void diagnosticsOnboardingShownChanged(bool value);

private:
    int step_ = 0;
    bool inProgress_ = false;
    bool completed_ = false;
    bool firstCarouselUsage_ = true;
    bool skipCarousel_ = false;
    bool diagnosticsShown_ = false;
};

class ProfileControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(QString ispContractName MEMBER ispContractName_ NOTIFY ispContractNameChanged)
    Q_PROPERTY(QString authToken MEMBER authToken_ NOTIFY authTokenChanged)
    Q_PROPERTY(bool passwordChangeRequired MEMBER passwordChangeRequired_ NOTIFY passwordChangeRequiredChanged)
    Q_PROPERTY(QString userId MEMBER userId_ NOTIFY userIdChanged)
    Q_PROPERTY(QString sessionId MEMBER sessionId_ NOTIFY sessionIdChanged)
    Q_PROPERTY(QString email MEMBER email_ NOTIFY emailChanged)
    Q_PROPERTY(QString ispContractImageUrl MEMBER ispContractImageUrl_ NOTIFY ispContractImageUrlChanged)
    // Each write is recorded, also one that keeps the value.
    Q_PROPERTY(bool ispContractUpdated READ ispContractUpdated WRITE setIspContractUpdated NOTIFY
                   ispContractUpdatedChanged)

public:
    using CallRecorder::CallRecorder;

    bool ispContractUpdated() const { return ispContractUpdated_; }
    void setIspContractUpdated(bool value) {
        record(QStringLiteral("setIspContractUpdated"), {value});
        ispContractUpdated_ = value;
        emit ispContractUpdatedChanged(value);
    }

signals:
    void ispContractNameChanged();
    void authTokenChanged();
    void passwordChangeRequiredChanged();
    void userIdChanged();
    void sessionIdChanged();
    void emailChanged();
    void ispContractImageUrlChanged();
    void ispContractUpdatedChanged(bool value);

private:
    QString ispContractName_;
    QString authToken_;
    bool passwordChangeRequired_ = false;
    QString userId_;
    QString sessionId_;
    QString email_;
    QString ispContractImageUrl_;
    bool ispContractUpdated_ = false;
};

}  // namespace corvane::harness
