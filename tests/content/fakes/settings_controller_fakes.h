#pragma once
// The settings, onboarding and profile controllers as the interface sees
// them: plain properties the test sets, requests recorded.

#include "async_controller_fake.h"

namespace corvane::harness {

class GeneralSettingsControllerFake : public AsyncControllerFake {
    Q_OBJECT
    Q_PROPERTY(bool minimizeCorvane MEMBER minimizeCorvane_ NOTIFY minimizeCorvaneChanged)

public:
    using AsyncControllerFake::AsyncControllerFake;

    Q_INVOKABLE void stopResetNetwork() { record(QStringLiteral("stopResetNetwork")); }

signals:
    void minimizeCorvaneChanged();
    void networkResetProgress(int step);
    void networkResetSuccess();

private:
    bool minimizeCorvane_ = false;
};

class OnBoardingControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(int step MEMBER step_ NOTIFY stepChanged)
    Q_PROPERTY(bool isOnboardingInProgress MEMBER inProgress_ NOTIFY isOnboardingInProgressChanged)
    Q_PROPERTY(bool isOnboardingCompleted MEMBER completed_ NOTIFY isOnboardingCompletedChanged)

public:
    using CallRecorder::CallRecorder;

signals:
    void stepChanged();
    void isOnboardingInProgressChanged();
    void isOnboardingCompletedChanged();

private:
    int step_ = 0;
    bool inProgress_ = false;
    bool completed_ = false;
};

class ProfileControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(QString ispContractName MEMBER ispContractName_ NOTIFY ispContractNameChanged)
    Q_PROPERTY(QString authToken MEMBER authToken_ NOTIFY authTokenChanged)

public:
    using CallRecorder::CallRecorder;

signals:
    void ispContractNameChanged();
    void authTokenChanged();

private:
    QString ispContractName_;
    QString authToken_;
};

}  // namespace corvane::harness
