#pragma once
// The summary of the user's most recent finished app session for the home
// page's last-session card: app, length, ping figures and packet loss.
// Kept across restarts as one compact JSON object in the setting
// `last_session_data`.
//
// Threads: GUI thread only.

#include <QString>

#include <cstdint>

#include "client/app/app_services.h"

namespace corvane {

class LastSessionData : public LastSessionService {
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY appNameChanged)
    Q_PROPERTY(QString appIcon READ appIcon NOTIFY appIconChanged)
    Q_PROPERTY(QString duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString connectionId READ connectionId NOTIFY connectionIdChanged)
    Q_PROPERTY(bool isGame READ isGame NOTIFY isGameChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int avgJitter READ avgJitter NOTIFY avgJitterChanged)
    Q_PROPERTY(int pktLossPerc READ pktLossPerc NOTIFY pktLossPercChanged)

public:
    explicit LastSessionData(QObject* parent = nullptr);

    void load() override;
    // pktLossPerc is the share of the session's lost packets in whole
    // percent, rounded to the nearest; 0 without a data packet.
    void set(const AppSessionData& session) override;

    bool available() const { return appId_ > 0; }
    std::int32_t appId() const { return appId_; }
    QString appName() const { return appName_; }
    QString appIcon() const { return appIcon_; }
    QString duration() const { return duration_; }
    QString connectionId() const { return connectionId_; }
    bool isGame() const { return isGame_; }
    int minPing() const { return minPing_; }
    int maxPing() const { return maxPing_; }
    int avgPing() const { return avgPing_; }
    int avgJitter() const { return avgJitter_; }
    int pktLossPerc() const { return pktLossPerc_; }

signals:
    void appNameChanged(QString value);
    void appIconChanged(QString value);
    void durationChanged(QString value);
    void connectionIdChanged(QString value);
    void isGameChanged(bool value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void avgJitterChanged(int value);
    void pktLossPercChanged(int value);
    void availableChanged(bool value);
    void changed();

private:
    void save();
    void setAppId(std::int32_t id);
    // Name, icon and game flag of the app.
    void setApp(const App& app);

    std::int32_t appId_ = 0;
    QString appName_;
    QString appIcon_;
    QString duration_;
    QString connectionId_;
    bool isGame_ = false;
    int minPing_ = 0;
    int maxPing_ = 0;
    int avgPing_ = 0;
    int avgJitter_ = 0;
    int pktLossPerc_ = 0;
};

}  // namespace corvane
