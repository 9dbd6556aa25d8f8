#include "client/app/diagnostics.h"

#include <QDebug>
#include <QJsonDocument>
#include <QtConcurrent/QtConcurrentRun>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>

#include <sys/socket.h>

#include <atomic>
#include <chrono>

#include "client/app/app_literals.h"

namespace corvane {

namespace {

using boost::asio::ip::tcp;

std::shared_ptr<Diagnostics> g_instance;

constexpr std::size_t kMaxGreeting = 32;

char level_letter(int level) {
    switch (level) {
    case Log::Error: return 'E';
    case Log::Warning: return 'W';
    case Log::Notice: return 'N';
    case Log::Info: return 'I';
    case Log::Debug: return 'D';
    default: return '?';
    }
}

}  // namespace

// All socket operations are synchronous; the context is never run.
struct Diagnostics::Socket {
    boost::asio::io_context io;
    std::unique_ptr<tcp::socket> socket;
};

// One connection attempt: what the task reports back, and the socket it is
// working on so that a cancel can unblock it.
struct Diagnostics::Attempt {
    std::string host;
    std::string port;
    std::atomic<bool> cancelled{false};
    QString error = QStringLiteral("Unknown error occurred");
    std::mutex mutex;
    int native_socket = -1;
};

Diagnostics::Diagnostics(std::unique_ptr<Ui> ui) : ui_(std::move(ui)), link_(std::make_unique<Socket>()) {}

Diagnostics::~Diagnostics() {
    if (sender_) {
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        wake_.notify_all();
        sender_->join();
    }
    if (link_->socket) {
        boost::system::error_code ignored;
        link_->socket->close(ignored);
    }
    link_->io.stop();
}

std::shared_ptr<Diagnostics> Diagnostics::instance() {
    static std::mutex create_mutex;
    std::lock_guard lock(create_mutex);
    auto existing = std::atomic_load(&g_instance);
    if (!existing) {
        existing = std::make_shared<Diagnostics>();
        std::atomic_store(&g_instance, existing);
    }
    return existing;
}

bool Diagnostics::is_connected() {
    return std::atomic_load(&g_instance) != nullptr;
}

void Diagnostics::set_instance_for_tests(std::shared_ptr<Diagnostics> link) {
    std::atomic_store(&g_instance, std::move(link));
}

std::string Diagnostics::protocol_word() {
    return masked::diagnostics_protocol_word();
}

std::pair<std::string, std::string> Diagnostics::split_address(const std::string& address) {
    std::string host;
    std::string port;
    const auto colon = address.rfind(':');
    if (colon == std::string::npos) {
        port = address;
    } else {
        host = address.substr(0, colon);
        port = address.substr(colon + 1);
    }
    if (host.empty()) host = "localhost";
    if (port.empty()) port = "10450";
    return {host, port};
}

bool Diagnostics::connect(const std::string& address) {
    {
        std::lock_guard lock(mutex_);
        if (has_socket_) {
            return true;
        }
    }
    auto attempt = std::make_shared<Attempt>();
    std::tie(attempt->host, attempt->port) = split_address(address);
    qDebug().noquote() << QStringLiteral("Diagnostics: connect to %1:%2")
                              .arg(QString::fromStdString(attempt->host), QString::fromStdString(attempt->port));

    QFuture<void> task = QtConcurrent::run([this, attempt] { connect_task(attempt); });
    ui_->wait_for_connect(task);
    attempt->cancelled = true;
    if (!task.isFinished()) {
        // The user gave up: unblock a handshake that is still waiting.
        std::lock_guard lock(attempt->mutex);
        if (attempt->native_socket >= 0) {
            ::shutdown(attempt->native_socket, SHUT_RDWR);
        }
    }
    task.waitForFinished();

    bool connected = false;
    {
        std::lock_guard lock(mutex_);
        connected = has_socket_;
    }
    if (!connected) {
        ui_->show_connect_error(attempt->error);
    }
    return connected;
}

void Diagnostics::connect_task(const std::shared_ptr<Attempt>& attempt) {
    if (attempt->cancelled) {
        return;
    }
    try {
        auto socket = std::make_unique<tcp::socket>(link_->io);
        // Declared after the socket, so the cancel path forgets the handle
        // before the socket can close it on any way out.
        struct ForgetHandle {
            Attempt& attempt;
            ~ForgetHandle() {
                std::lock_guard lock(attempt.mutex);
                attempt.native_socket = -1;
            }
        } forget{*attempt};
        tcp::resolver resolver(link_->io);
        boost::asio::connect(*socket, resolver.resolve(attempt->host, attempt->port));
        {
            std::lock_guard lock(attempt->mutex);
            attempt->native_socket = socket->native_handle();
        }
        qDebug() << "Diagnostics connected, starting handshake";

        std::string greeting;
        boost::asio::read_until(*socket, boost::asio::dynamic_buffer(greeting, kMaxGreeting), '\n');
        qDebug().noquote() << "Diagnostics handshake: " + QString::fromStdString(greeting);

        const std::string word = protocol_word();
        const bool accepted = greeting.compare(0, word.size(), word) == 0 && greeting.size() >= word.size() + 3 &&
                              greeting.compare(word.size() + 1, 2, "v1") == 0;
        if (!accepted) {
            boost::asio::write(*socket, boost::asio::buffer("KO\n", 3));
            Log::error("Diagnostics protocol error");
            attempt->error = QStringLiteral("A protocol error has occurred. Ensure to use a compatible server");
            socket->close();
            return;
        }
        {
            std::lock_guard lock(attempt->mutex);
            attempt->native_socket = -1;  // the link is ours now; a late cancel leaves it
        }
        qDebug() << "Diagnostics handshake successful";
        boost::asio::write(*socket, boost::asio::buffer("OK\n", 3));
        {
            std::lock_guard lock(mutex_);
            if (link_->socket) {
                boost::system::error_code ignored;
                link_->socket->close(ignored);
            }
            link_->socket = std::move(socket);
            has_socket_ = true;
            running_ = true;
        }
        sender_ = std::make_unique<std::thread>([this] { send_loop(); });
    } catch (const std::exception& e) {
        Log::error(std::string("Diagnostics connect error: ") + e.what());
        attempt->error = QString::fromStdString(e.what());
    }
}

void Diagnostics::enqueue(const char* type, const std::string& payload) {
    {
        std::lock_guard lock(mutex_);
        if (!has_socket_) {
            return;
        }
    }
    const auto now_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    {
        std::lock_guard lock(mutex_);
        if (!has_socket_) {
            return;
        }
        const std::uint64_t sequence = sequence_++;
        if (queue_.size() >= kMaxQueuedFrames) {
            return;  // the gap in the sequence numbers shows the loss
        }
        std::string body;
        body.reserve(payload.size() + 48);
        body += '|';
        body += std::to_string(now_ms);
        body += '|';
        body += std::to_string(sequence);
        body += '|';
        body += type;
        body += '|';
        body += payload;
        queue_.push_back(std::to_string(body.size()) + body);
    }
    wake_.notify_one();
}

void Diagnostics::send_loop() {
    for (;;) {
        std::string frame;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return !queue_.empty() || !running_; });
            if (!running_) {
                return;
            }
            frame = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            boost::asio::write(*link_->socket, boost::asio::buffer(frame));
        } catch (const std::exception& e) {
            ui_->show_send_error(QString::fromStdString(e.what()));
            drop_socket();
            return;
        }
    }
}

void Diagnostics::drop_socket() {
    std::lock_guard lock(mutex_);
    has_socket_ = false;
    queue_.clear();
    boost::system::error_code ignored;
    link_->socket->close(ignored);
}

void Diagnostics::write(int level, const std::string& message) {
    std::string line;
    line.reserve(message.size() + 2);
    line += level_letter(level);
    line += '|';
    line += message;
    enqueue("log", line);
}

void Diagnostics::send(const char* type, const std::string& payload) {
    if (auto link = std::atomic_load(&g_instance)) {
        link->enqueue(type, payload);
    }
}

void Diagnostics::send(const char* type, const char* payload) {
    if (auto link = std::atomic_load(&g_instance)) {
        link->enqueue(type, payload);
    }
}

void Diagnostics::send(const char* type, const QString& payload) {
    if (auto link = std::atomic_load(&g_instance)) {
        link->enqueue(type, payload.toStdString());
    }
}

void Diagnostics::send(const char* type, const QJsonObject& payload) {
    if (auto link = std::atomic_load(&g_instance)) {
        link->enqueue(type, QJsonDocument(payload).toJson(QJsonDocument::Compact).toStdString());
    }
}

void Diagnostics::send(const char* type, const QJsonArray& payload) {
    if (auto link = std::atomic_load(&g_instance)) {
        link->enqueue(type, QJsonDocument(payload).toJson(QJsonDocument::Compact).toStdString());
    }
}

}  // namespace corvane
