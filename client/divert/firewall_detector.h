#pragma once
// Tells whether a host firewall keeps turned-around flows from reaching the
// local server: once per diversion run it hands the stack a forged SYN from
// a public host to the local server's port, as if the adapter had received
// it, and waits for anything the local server sends back. Silence after the
// wait gives firewall_detected(), once.
//
// Threads: a GUI-thread object; only local_server_replied is set from the
// diversion's packet thread.

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/platform/net/mac_address.h"
#include "compat/ndisapi/ndisapi.h"

class QUdpSocket;

namespace corvane {

// What the detector reads of an adapter; copied, since the diversion's run
// deletes its adapter objects.
struct DetectorAdapter {
    MacAddress mac;
    ndisapi::HANDLE handle = nullptr;
};

class FirewallDetector : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kReplyWait{5000};

    explicit FirewallDetector(std::uint16_t local_server_port, QObject* parent = nullptr,
                              std::chrono::milliseconds reply_wait = kReplyWait);

    static std::optional<MacAddress> generate_unique_mac(const std::vector<DetectorAdapter>& adapters);

    std::atomic<bool> local_server_replied{false};

signals:
    void firewall_detected();

public slots:
    void start(std::shared_ptr<ndisapi::CNdisApi> api, QString test_host, std::uint16_t test_port,
               std::vector<DetectorAdapter> adapters);
    void on_local_server_replied() { local_server_replied = true; }

private:
    void send_test_packet(const std::vector<DetectorAdapter>& adapters);
    void check_reply();

    const std::uint16_t local_server_port_;
    const std::chrono::milliseconds reply_wait_;
    std::weak_ptr<ndisapi::CNdisApi> api_;
    QUdpSocket* socket_ = nullptr;
};

}  // namespace corvane
