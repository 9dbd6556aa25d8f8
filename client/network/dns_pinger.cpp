#include "client/network/dns_pinger.h"

#include <QStringList>
#include <QTimer>

#include <cstdlib>

#include "client/network/delete_tracker.h"
#include "client/network/pinger_clock.h"
#include "client/network/pinger_udp_socket.h"

namespace corvane {
namespace {

constexpr quint16 kDnsPort = 53;

std::uint16_t read16(const QByteArray& d, qsizetype at) {
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>(d[at]) << 8) | static_cast<std::uint8_t>(d[at + 1]));
}

}  // namespace

DnsPinger::DnsPinger(QObject* parent)
    : Pinger(parent),
      socket_(new PingerUdpSocket(this)),
      query_name_(QStringLiteral("example.com")),
      next_id_(static_cast<std::uint16_t>(std::rand())) {
    connect(socket_, &PingerUdpSocket::readyRead, this, &DnsPinger::on_ready_read);
}

QByteArray DnsPinger::build_query(std::uint16_t id, const QString& name) {
    QByteArray q;
    q.append(static_cast<char>(id >> 8));
    q.append(static_cast<char>(id & 0xFF));
    q.append('\x01');  // RD
    q.append('\x00');
    q.append('\x00');
    q.append('\x01');  // QDCOUNT 1
    q.append(6, '\x00');
    for (const QString& label : name.split(QLatin1Char('.'))) {
        q.append(static_cast<char>(label.size()));
        q.append(label.toUtf8());
    }
    q.append('\x00');
    q.append("\x00\x01\x00\x01", 4);  // QTYPE A, QCLASS IN
    return q;
}

bool DnsPinger::has_ip_records(const QByteArray& d) {
    const qsizetype size = d.size();
    if (size < 12 || (static_cast<std::uint8_t>(d[2]) & 0x80) == 0 || size == 12) {
        return false;
    }
    const qsizetype name_end = d.indexOf('\0', 12);
    if (name_end < 0) {
        return false;
    }
    qsizetype at = name_end + 5;
    if (at >= size) {
        return false;
    }
    const int count = read16(d, 6);
    for (int i = 0; i < count; ++i) {
        if (at + 12 > size) {
            return false;
        }
        const std::uint16_t type = read16(d, at + 2);
        const std::uint16_t klass = read16(d, at + 4);
        const std::uint16_t length = read16(d, at + 10);
        if (at + 12 + length > size) {
            return false;
        }
        if (klass == 1 && ((type == 1 && length == 4) || (type == 28 && length == 16))) {
            return true;
        }
        at += 12 + length;
    }
    return false;
}

void DnsPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    auto* token = new DeleteTracker(this);
    auto* timer = new QTimer(token);
    const std::uint16_t id = next_id_++;
    // Answers are read on this thread's event loop, so none can come
    // before the handler below is connected.
    const ProbeSendStamp started = socket_->send(build_query(id, query_name_), address, kDnsPort);

    connect(this, &DnsPinger::replyReceived, token,
            [this, token, timer, id, started, address](std::uint16_t query_id, bool has_records) {
                if (query_id != id || token->done) {
                    return;
                }
                // Any host could send a datagram with a guessed id; only the
                // server asked may end its probe.
                if (reply_sender_port_ != kDnsPort ||
                    !reply_sender_.isEqual(address, QHostAddress::TolerantConversion)) {
                    return;
                }
                token->finish();
                timer->stop();
                const int rtt = whole_milliseconds(probe_round_trip(started, reply_received_at_));
                emit success(rtt);
                if (check_ip_records) {
                    emit dnsReply(address, has_records, rtt);
                }
            });
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, token] {
        if (token->finish()) {
            emit failed(QAbstractSocket::SocketTimeoutError);
        }
    });
    timer->start(timeout);
}

void DnsPinger::on_ready_read() {
    while (auto datagram = socket_->receive()) {
        const QByteArray& d = datagram->data;
        if (d.size() < 12) {
            return;  // the rest at the next notification
        }
        const auto flags = static_cast<std::uint8_t>(d[2]);
        if ((flags & 0x80) == 0 || (flags & 0x78) != 0 || read16(d, 4) != 1) {
            continue;
        }
        reply_sender_ = datagram->sender;
        reply_sender_port_ = datagram->sender_port;
        reply_received_at_ = datagram->received_at;
        emit replyReceived(read16(d, 0), check_ip_records && has_ip_records(d));
    }
}

}  // namespace corvane
