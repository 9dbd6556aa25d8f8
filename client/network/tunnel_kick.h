#pragma once
// A global hot key that closes every IPv4 TCP connection of the program
// whose window is in the foreground, so that it has to connect again. The
// key is registered with the (model) system; its presses reach this
// object's native event filter through the GUI thread's event dispatcher.
// GUI thread only.

#include <QObject>
#include <QString>

#include <memory>

#include "client/app/app_services.h"

namespace corvane {

class HotKey;
class HotKeyEventFilter;

class TunnelKick : public TunnelKickService {
    Q_OBJECT
public:
    explicit TunnelKick(QObject* parent = nullptr);
    ~TunnelKick() override;

    // key_code: a Qt key code (it may carry modifier flags in its high
    // bits); modifiers: Qt keyboard-modifier flags.
    void set_key_sequence(int key_code, int modifiers) override;
    void set_enabled(bool enable) override;

    // Closes the foreground program's IPv4 TCP connections.
    void kick();

    bool enabled() const { return enabled_; }
    const QString& description() const { return description_; }

signals:
    void key_sequence_changed(int keyCodes, int modifiers, QString description);

private:
    void listen_for_presses();
    void stop_listening();

    bool enabled_ = false;
    int key_code_ = 0;
    int modifiers_ = 0;
    std::unique_ptr<HotKeyEventFilter> filter_;
    std::unique_ptr<HotKey> hot_key_;
    QString description_;
    int listener_ = 0;
};

}  // namespace corvane
