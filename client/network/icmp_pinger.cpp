#include "client/network/icmp_pinger.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <functional>
#include <vector>

#include "client/network/icmp_reply.h"
#include "client/network/pinger_clock.h"

namespace corvane {
namespace {

namespace icmp = libcorvane::icmp;

// Differs from the core library's echoes in this process, which see the
// same raw replies.
constexpr std::uint16_t kIdentifierSalt = 0x8000;
constexpr char kPayload[] = "abcdefghijklmnopqrstuvwabcdefghi";
constexpr std::size_t kPayloadSize = 32;
constexpr std::size_t kReceiveBufferSize = 1500;

// One echo in flight: its socket, notifier and timer. A child of the pinger,
// so the pinger's end closes the socket and cuts every signal.
class IcmpRequest final : public QObject {
public:
    IcmpRequest(IcmpPinger* pinger, const icmp::EchoSocket& socket, std::uint8_t ttl)
        : QObject(pinger), socket_(socket), ttl_(ttl) {}

    ~IcmpRequest() override {
        delete notifier_;
        ::close(socket_.fd);
    }

    void start(const icmp::EchoMatch& match, std::chrono::milliseconds timeout,
               std::function<void(IcmpRequest*)> completed) {
        match_ = match;
        completed_ = std::move(completed);
        notifier_ = new QSocketNotifier(socket_.fd, QSocketNotifier::Read);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { on_readable(); });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { complete(std::nullopt); });
        timer_.start(timeout);
    }

    // Read right before the request goes out.
    void mark_sent() { sent_ = probe_send_stamp(); }

    bool use_ipv4() const { return socket_.family == 4; }
    std::uint8_t ttl() const { return ttl_; }
    std::uint8_t* reply_data() { return reply_.data(); }
    uint reply_size() const { return static_cast<uint>(reply_.size()); }

private:
    void on_readable() {
        if (done_) {
            return;
        }
        if (auto outcome = icmp::drain(socket_.fd, match_, receive_)) {
            complete(outcome);
        }
    }

    void complete(std::optional<icmp::EchoOutcome> outcome) {
        if (done_) {
            return;
        }
        done_ = true;
        timer_.stop();
        notifier_->setEnabled(false);
        if (outcome) {
            IcmpReplyBuffer buffer;
            buffer.count = 1;
            buffer.reply.address = outcome->replying;
            buffer.reply.status = outcome->status;
            buffer.reply.round_trip_ms =
                static_cast<std::uint32_t>(whole_milliseconds(probe_round_trip(sent_, outcome->received_at)));
            std::memcpy(reply_.data(), &buffer, sizeof(buffer));
        }
        // A listener may destroy the pinger, and this request with it.
        QPointer<IcmpRequest> alive(this);
        completed_(this);
        if (alive) {
            deleteLater();
        }
    }

    icmp::EchoSocket socket_;
    icmp::EchoMatch match_;
    std::uint8_t ttl_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer timer_{this};
    ProbeSendStamp sent_;
    std::function<void(IcmpRequest*)> completed_;
    std::vector<std::uint8_t> reply_ = std::vector<std::uint8_t>(kIcmpReplyBufferSize);
    std::vector<std::uint8_t> receive_ = std::vector<std::uint8_t>(kReceiveBufferSize);
    bool done_ = false;
};

}  // namespace

IcmpPinger::IcmpPinger(QObject* parent) : Pinger(parent) {}

void IcmpPinger::fail(QAbstractSocket::SocketError ec, const QString& text) {
    error_text_ = text;
    emit failed(ec);
}

void IcmpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    try {
        CORVANE_HOST_ADDRESS target{};
        const auto protocol = address.protocol();
        if (protocol == QAbstractSocket::IPv4Protocol) {
            target.family = 4;
            target.ipv4 = address.toIPv4Address();
        } else if (protocol == QAbstractSocket::IPv6Protocol) {
            target.family = 6;
            const Q_IPV6ADDR bytes = address.toIPv6Address();
            std::memcpy(target.ipv6, bytes.c, 16);
        } else {
            fail(QAbstractSocket::OperationError,
                 QStringLiteral("IP-address is not specified or version is unknown"));
            return;
        }

        icmp::EchoSocket socket;
        if (const auto ec = icmp::open_echo_socket(target.family, kind_, socket)) {
            fail(QAbstractSocket::OperationError,
                 QStringLiteral("Cannot create ICMP-ping: error %1").arg(ec.value()));
            return;
        }
        // Owns the socket from here on.
        auto* request = new IcmpRequest(this, socket, ttl);
        // Without the kernel's stamps the figure is read when the reply is seen.
        icmp::enable_receive_timestamps(socket);
        if (const auto ec = icmp::set_echo_ttl(socket, ttl)) {
            delete request;
            fail(QAbstractSocket::OperationError,
                 QStringLiteral("Cannot send ICMP-echo: error %1").arg(ec.value()));
            return;
        }
        const auto identifier = icmp::echo_identifier(kIdentifierSalt);
        const auto sequence = icmp::next_echo_sequence();
        const auto packet = icmp::build_echo_request(
            target.family, identifier, sequence,
            {reinterpret_cast<const std::uint8_t*>(kPayload), kPayloadSize});
        // Watch before sending, so that no answer can come first.
        request->start(icmp::make_match(socket, target, identifier, sequence), timeout,
                       [this](IcmpRequest* r) {
                           on_send_echo_completed(r->use_ipv4(), r->ttl(), r->reply_data(),
                                                  r->reply_size());
                       });
        request->mark_sent();
        if (const auto ec = icmp::send_echo_request(socket, target, packet)) {
            delete request;
            if (ec.value() == ENETUNREACH) {
                fail(QAbstractSocket::HostNotFoundError,
                     QStringLiteral("The network location cannot be reached"));
            } else {
                fail(QAbstractSocket::OperationError,
                     QStringLiteral("Cannot send ICMP-echo: error %1").arg(ec.value()));
            }
        }
    } catch (const std::exception& e) {
        fail(QAbstractSocket::OperationError, QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
    }
}

void IcmpPinger::on_send_echo_completed(bool use_ipv4, std::uint8_t ttl, void* reply_buffer_data,
                                        uint reply_buffer_size) {
    Q_UNUSED(use_ipv4);
    try {
        emit echoSendCompleted(ttl, reply_buffer_data, reply_buffer_size);
        const auto reply = parse_icmp_reply(reply_buffer_data, reply_buffer_size);
        if (!reply) {
            emit failed(QAbstractSocket::SocketTimeoutError);
        } else if (reply->status != libcorvane::IcmpStatus::kSuccess) {
            emit failed(QAbstractSocket::NetworkError);
        } else {
            emit success(static_cast<int>(reply->round_trip_ms));
        }
    } catch (const std::exception& e) {
        fail(QAbstractSocket::OperationError, QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace corvane
