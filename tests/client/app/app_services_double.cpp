/*
 * Implements the fixtures and the few doubles whose bodies need more than a line. The log recorder
 * and the core start-up helper work on the real log and application object, while the builders
 * fill records with fixed values for tests to compare. TestServices decides here which web getter
 * the application gets and passes the preset start results on to each new proxy.
 */
#include "tests/client/app/app_services_double.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <arpa/inet.h>

#include <cstdio>
#include <stdexcept>

#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "libcorvane/catalog/app.h"

namespace corvane {

namespace app_test {

// The log is reset before the recorder joins it, so call this before the code whose lines the test
// wants to see.
std::shared_ptr<LogRecorder> LogRecorder::install() {
    Log::reset_for_tests();
    auto recorder = std::make_shared<LogRecorder>();
    Log::create()->add_writer(recorder);
    return recorder;
}

void LogRecorder::write(int level, const std::string& message) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::to_string(level) + " " + message);
}

std::vector<std::string> LogRecorder::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::size_t LogRecorder::count(const std::string& text) const {
    std::size_t n = 0;
    // lines() takes the mutex and returns a copy, so this method must not hold the lock itself:
    // std::mutex cannot be locked twice by one thread.
    for (const auto& line : lines()) {
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

void LogRecorder::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

TempStorage::TempStorage() {
    QString error;
    if (!storage.open(QDir(dir.path()), error)) {
        throw std::runtime_error("Cannot open the test store: " + error.toStdString());
    }
}

std::unique_ptr<CommandLineInterface> parse_command_line(std::vector<const char*> args) {
    CommandLineInterface::reset_for_tests();
    args.insert(args.begin(), "Corvane");
    return std::make_unique<CommandLineInterface>(static_cast<int>(args.size()), args.data());
}

bool init_and_start_core(CorvaneApp& app, DiskStorage& storage) {
    app.init(&storage);
    QElapsedTimer waited;
    waited.start();
    while (!app.coreStarted() && waited.elapsed() < 30000) {
        // The core's start is seen only while events run, so each pass handles them for at most 50
        // ms and then looks again. The check after the loop decides the result, so a start during
        // the last pass still counts.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (!app.coreStarted()) {
        std::fprintf(stderr, "the core library did not start\n");
        return false;
    }
    return true;
}

AppInfo game_app_info(std::uint32_t id, const QString& name) {
    AppInfo info;
    auto record = std::make_shared<libcorvane::App>();
    record->is_game = true;
    record->uses_tcp = true;
    record->uses_udp = true;
    info.catalogue_app = record;
    info.id = libcorvane::AppID{id};
    info.name = name;
    info.category = QStringLiteral("game");
    return info;
}

BridgeServerEntry loopback_bridge(std::uint32_t id, std::uint8_t continent, const std::string& country) {
    BridgeServerEntry entry;
    entry.id = id;
    entry.name = QStringLiteral("bs-%1").arg(id);
    entry.ipv4.family = 4;
    entry.ipv4.ipv4 = htonl(0x7f000100 + id);
    entry.country_code = country;
    entry.continent = continent;
    return entry;
}

std::shared_ptr<Connection> make_test_connection(App* app, std::uint64_t descriptor, std::uint32_t pid,
                                                 std::optional<std::int64_t> lifetime) {
    libcorvane::CreateConnectionArgs args;
    args.protocol = Connection::kTcp;
    libcorvane::BridgePoolStartupInfo info;
    info.descriptor = descriptor;
    // Every test connection goes to final server 10 over TCP; tests tell connections apart by
    // descriptor, pid and app.
    info.final_server_id = libcorvane::FinalServerID{10};
    auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{pid, {}, {}});
    return std::make_shared<Connection>(args, info, app, owner, false, false, lifetime);
}

std::size_t CallLog::count(const std::string& call) const {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

// Finishes within the call, so a listener must be connected to finished() beforehand. The
// connection is read here and must not be null.
void FakeConnectionReport::create_and_send(Connection* connection) {
    log_.sent.emplace_back(end_flag_, connection->descriptor);
    emit finished();
}

namespace {

// A GET against a fixed base address, the way the web-service access does
// it, without its endpoint fail-over.
class DirectGetter : public WebServiceGetter {
public:
    DirectGetter(QString base, QObject* parent) : WebServiceGetter(parent), base_(std::move(base)) {
        connect(&manager_, &QNetworkAccessManager::finished, this, &WebServiceGetter::finished);
    }
    void get(const QNetworkRequest& request, const QString& path) override {
        QNetworkRequest full = request;
        // Base and path are joined as they are, with no slash added between them. The request's
        // other properties are kept; only its URL is replaced.
        full.setUrl(QUrl(base_ + path));
        manager_.get(full);
    }

private:
    QString base_;
    QNetworkAccessManager manager_;
};

// Asked, never answers.
class SilentGetter : public WebServiceGetter {
public:
    using WebServiceGetter::WebServiceGetter;
    void get(const QNetworkRequest&, const QString&) override {}
};

}  // namespace

// stats_base_url is read when the getter is made, so a test sets it before that; changing it later
// does not affect getters already handed out.
WebServiceGetter* TestServices::createWebServiceGetter(const QString& name, QObject* parent) {
    getters_made.push_back(name);
    if (stats_base_url.isEmpty()) {
        return new SilentGetter(parent);
    }
    return new DirectGetter(stats_base_url, parent);
}

std::shared_ptr<ProxyService> TestServices::createProxy(QObject*) {
    // Owned by the shared pointers only: the test keeps one past the app.
    proxy = std::make_shared<FakeProxy>();
    // The results are copied once, at creation. To change a later start of the same proxy, set the
    // fields on the proxy itself.
    proxy->start_result = proxy_start_result;
    proxy->runs_after_failed_start = proxy_runs_after_failed_start;
    return proxy;
}

}  // namespace app_test

}  // namespace corvane
