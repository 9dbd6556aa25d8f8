#pragma once
// Round-trip time to a DNS server: a recursive query for the A record of a
// fixed name to UDP port 53. Answers count only when they come from the
// pinged address and port 53 and carry the probe's id; the RCODE is not
// examined (an error answer times the server as well as a good one). With
// check_ip_records set, dnsReply also says whether the answer held an
// address record. The round trip runs from the send call to the kernel's
// arrival time of the answer. Owning thread only; the socket is bound in
// the constructor's namespace.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

#include <time.h>

#include "client/core/pinger.h"

namespace corvane {

class PingerUdpSocket;

class DnsPinger : public Pinger {
    Q_OBJECT
public:
    explicit DnsPinger(QObject* parent = nullptr);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    bool check_ip_records = false;

    // The id the next query carries.
    std::uint16_t nextQueryId() const { return next_id_; }
    void setNextQueryIdForTesting(std::uint16_t id) { next_id_ = id; }

    // The query datagram for `id` and `name`.
    static QByteArray build_query(std::uint16_t id, const QString& name);
    // Whether an answer carries an A (4 bytes) or AAAA (16 bytes) record of class IN.
    static bool has_ip_records(const QByteArray& answer);

signals:
    void dnsReply(QHostAddress dns_server, bool has_ip_records, int rtt);
    void replyReceived(std::uint16_t query_id, bool has_ip_records);

private:
    void on_ready_read();

    PingerUdpSocket* socket_;
    QString query_name_;
    std::uint16_t next_id_;
    // Sender of the datagram replyReceived is being emitted for.
    QHostAddress reply_sender_;
    quint16 reply_sender_port_ = 0;
    std::optional<timespec> reply_received_at_;
};

}  // namespace corvane
