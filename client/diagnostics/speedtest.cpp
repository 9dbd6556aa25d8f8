// The speed test's frame and its first three phases: configuration, server
// lists and the choice of the test server.

#include "client/diagnostics/speedtest.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

#include <numeric>

#include "client/diagnostics/diagnostics_literals.h"
#include "client/log/log.h"

namespace corvane {

namespace {

// Requests in a row that may fail for the configuration, or for one server list, before it is
// given up; a request that succeeds sets the count back to 0.
constexpr int kMaxFailedRequests = 3;
constexpr int kRounds = 4;
// Counts replies that succeeded, not requests sent, so servers that fail do not use up a round.
// With fewer than 30 servers a round ends once each has been asked and has replied or failed.
constexpr int kRoundAnswers = 30;
constexpr int kProbesInFlight = 4;

// The context "Speedtest" has to match the one in the QT_TRANSLATE_NOOP marks at the callers, or
// the extracted texts are not found at run time.
QString translated(const char* text) {
    return QCoreApplication::translate("Speedtest", text);
}

// Gives 0 when no HTTP status arrived, such as after a refused connection, because an invalid
// QVariant converts to 0; the callers' test against 200 then treats it as a failure.
int statusOf(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The build's address of one of the service's documents, unless the
// environment names another under the build setting's name (scripts/run
// points them at its stand-in).
QString documentUrl(const char* variable, const char* built) {
    const QString named = qEnvironmentVariable(variable);
    // A variable that is set but empty counts as not set.
    return named.isEmpty() ? QString::fromUtf8(built) : named;
}

}  // namespace

// The body of an XML reply, collected as it arrives; a body past the limit
// is not kept: the reply is aborted and marked, so a peer cannot fill memory
// before the size check. A child of its reply.
class BoundedBody : public QObject {
public:
    BoundedBody(QNetworkReply* reply, qint64 limit) : QObject(reply), reply_(reply), limit_(limit) {
        connect(reply, &QNetworkReply::readyRead, this, [this] { collect(); });
    }
    void collect() {
        if (oversize) {
            return;
        }
        // Asks for at most one byte more than the limit allows, which is enough to tell a body of
        // exactly the limit (kept) from a longer one. With a limit of 524288, data never grows
        // past 524289 bytes.
        data += reply_->read(limit_ + 1 - data.size());
        if (data.size() > limit_) {
            // The mark is set and the data dropped before abort(), because abort() can emit
            // finished() before it returns, and the handler run by it already reads both.
            oversize = true;
            data.clear();
            reply_->abort();
        }
    }

    // A network error other than the cut of an oversized body, or a status
    // other than 200.
    bool failed() const {
        // An oversized body is not a failure here, so the callers do not request it again; they
        // check oversize themselves and treat the document as unusable.
        return (reply_->error() != QNetworkReply::NoError && !oversize) || statusOf(reply_) != 200;
    }
    // The whole body; empty when it was too large.
    const QByteArray& whole() {
        // Takes the bytes that arrived since the last readyRead, so call it once the reply has
        // finished.
        collect();
        return data;
    }

    QByteArray data;
    bool oversize = false;

private:
    QNetworkReply* reply_;
    qint64 limit_;
};

Speedtest::Endpoints Speedtest::Endpoints::fromSettings() {
    Endpoints e;
    e.userAgentPattern = QString::fromUtf8(masked::speedtest_user_agent_pattern());
    e.configUrl = documentUrl("CORVANE_SPEEDTEST_CONFIG_URL", masked::speedtest_config_url());
    e.serverListUrls = {documentUrl("CORVANE_SPEEDTEST_SERVER_LIST_URL1", masked::speedtest_server_list_url1()),
                        documentUrl("CORVANE_SPEEDTEST_SERVER_LIST_URL2", masked::speedtest_server_list_url2())};
    e.latencyUrlPattern = QString::fromUtf8(masked::speedtest_latency_url_pattern());
    e.downloadUrlPattern = QString::fromUtf8(masked::speedtest_download_url_pattern());
    e.serverSettingsElement = QString::fromUtf8(masked::speedtest_server_settings_element());
    return e;
}

// Bufferbloat compares latency at rest, during the download and during the upload, so it is
// switched off when either duration is 0 or less, whatever the caller asked for.
Speedtest::Speedtest(int downloadDuration, int uploadDuration, bool measureBufferbloat, QObject* parent)
    : DiagnosticTest(parent),
      networkManager(new QNetworkAccessManager(this)),
      uploadDuration(uploadDuration),
      downloadDuration(downloadDuration),
      bufferbloatEnabled(downloadDuration > 0 && uploadDuration > 0 && measureBufferbloat),
      endpoints_(Endpoints::fromSettings()) {
    qRegisterMetaType<Speedtest::Config>("Speedtest::Config");
    qRegisterMetaType<Speedtest::Server>("Speedtest::Server");
    // After the frame's own handler: whatever ended the run, it ends in Done.
    connect(this, &DiagnosticTest::finished, this, &Speedtest::onDone, Qt::DirectConnection);
}

Speedtest::~Speedtest() = default;

void Speedtest::setState(State value) {
    if (currentState == value) {
        return;
    }
    // Stored before the signal, so a slot that calls state() sees the new phase. Setting the same
    // phase again emits nothing.
    currentState = value;
    emit stateChanged(value);
}

void Speedtest::onDone() {
    // Probes answered after the end would otherwise re-arm the probe timer
    // for as long as the test object lives.
    if (bufferbloat) {
        bufferbloat->probing = false;
    }
    // Leaving the running phase is also what makes replies and retry timers that arrive later
    // return at their phase check.
    setState(State::Done);
}

// The object keeps ownership. The pointer is null until onStart() has run and is valid until the
// next onStart() or the destructor.
DiagnosticTest::Result* Speedtest::result() {
    return currentResult.get();
}

// The "x" value comes from the clock in microseconds, so repeated requests for one address differ
// and are not answered from a cache. An existing query is kept: "?a=1" becomes "?a=1&x=...".
QNetworkRequest Speedtest::buildRequest(const QString& url, int transferTimeoutMs) const {
    QUrl parsed(url);
    QString query = parsed.query(QUrl::FullyEncoded);
    if (parsed.hasQuery()) {
        query += QLatin1Char('&');
    }
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    query += QStringLiteral("x=") + QString::number(static_cast<qint64>(micros) * 2);
    parsed.setQuery(query);
    QNetworkRequest request(parsed);
    request.setTransferTimeout(transferTimeoutMs > 0 ? transferTimeoutMs : timing_.defaultTransferTimeoutMs);
    request.setRawHeader("User-Agent", userAgent.toUtf8());
    return request;
}

void Speedtest::onStart() {
    Log::debug("Starting speedtest");
    auto* random = QRandomGenerator::global();
    // bounded() leaves out its upper end, so the numbers are 13 to 24 and 1 to 28. They are drawn
    // once here, which gives the requests of a run the same User-Agent.
    userAgent = endpoints_.userAgentPattern.arg(random->bounded(13, 25)).arg(random->bounded(1, 29));
    currentResult = std::make_unique<Result>();
    // Has to come before fetchConfig(), which does nothing in another phase.
    setState(State::FetchConfig);
    fetchConfig();
}

std::pair<QNetworkReply*, BoundedBody*> Speedtest::getXml(const QString& url) {
    QNetworkReply* reply = networkManager->get(buildRequest(url, timing_.xmlTransferTimeoutMs));
    // Attached before control returns to the event loop, so no readyRead is missed. The body is
    // the reply's child: the handler's deleteLater() on the reply frees both.
    return {reply, new BoundedBody(reply, kMaxXmlSize)};
}

void Speedtest::fetchConfig() {
    // This also runs from the retry timer, and the run may have ended during the delay.
    if (currentState != State::FetchConfig) {
        return;
    }
    Log::info("Fetching configuration...");
    const auto [reply, body] = getXml(endpoints_.configUrl);
    // The init-captures copy the two structured bindings, which a lambda cannot capture by plain
    // name before C++20.
    connect(reply, &QNetworkReply::finished, this, [this, reply = reply, body = body] { onConfigReply(reply, body); });
}

void Speedtest::onConfigReply(QNetworkReply* reply, BoundedBody* body) {
    reply->deleteLater();
    if (currentState != State::FetchConfig) {
        return;
    }
    if (body->failed()) {
        Log::error("Config fetch request failed[" + std::to_string(statusOf(reply)) +
                   "]: " + reply->errorString().toStdString());
        // The first and second failures each schedule another request after retryDelayMs; the
        // third ends the run, so at most three requests are sent.
        if (++failedRequests >= kMaxFailedRequests) {
            emit errorOccurred(
                translated(QT_TRANSLATE_NOOP("Speedtest", "Could not retrieve the speedtest configuration")));
        } else {
            Log::info("Retrying...");
            QTimer::singleShot(timing_.retryDelayMs, this, [this] { fetchConfig(); });
        }
        return;
    }
    // The server lists share this counter and have to start with their full number of tries.
    failedRequests = 0;
    // A document that arrived but is too large or cannot be parsed ends the run at once, without a
    // retry.
    const auto config = body->oversize ? std::nullopt : parseConfig(body->whole(), endpoints_.serverSettingsElement);
    if (!config) {
        emit errorOccurred(translated(QT_TRANSLATE_NOOP("Speedtest", "Invalid speedtest configuration")));
        return;
    }
    // Emitted before the result is updated: slots should use the argument, as result() does not
    // hold this configuration yet.
    emit configRetrieved(*config);
    currentResult->config = *config;
    Log::info("Fetching servers list...");
    setState(State::FetchServers);
    fetchServers();
}

void Speedtest::fetchServers() {
    if (currentState != State::FetchServers) {
        return;
    }
    const auto [reply, body] = getXml(endpoints_.serverListUrls.value(serverListIndex));
    connect(reply, &QNetworkReply::finished, this, [this, reply = reply, body = body] { onServersReply(reply, body); });
}

// Handles one list at a time. A list that fails three times is skipped and the run goes on with
// the other; only when both together give no server does it end in an error.
void Speedtest::onServersReply(QNetworkReply* reply, BoundedBody* body) {
    reply->deleteLater();
    if (currentState != State::FetchServers) {
        return;
    }
    if (body->failed()) {
        Log::error("Servers request #" + std::to_string(serverListIndex) + " failed[" +
                   std::to_string(statusOf(reply)) + "]: " + reply->errorString().toStdString());
        if (++failedRequests < kMaxFailedRequests) {
            Log::info("Retrying...");
            QTimer::singleShot(timing_.retryDelayMs, this, [this] { fetchServers(); });
            return;
        }
        // This list is given up; the other one may still do.
        failedRequests = 0;
    } else {
        failedRequests = 0;
        const QList<Server> parsed =
            body->oversize ? QList<Server>() : parseServers(body->whole(), currentResult->config);
        if (parsed.isEmpty()) {
            Log::warning("Reply contains no servers");
        }
        // Seeded with the servers already taken, so an id found in both lists, or twice in one, is
        // kept once and its first entry wins.
        QSet<QString> known;
        for (const Server& server : currentResult->servers) {
            known.insert(server.id);
        }
        for (const Server& server : parsed) {
            if (!known.contains(server.id)) {
                known.insert(server.id);
                currentResult->servers.append(server);
            }
        }
    }
    // Reached when a list was read and also when it was given up. The index goes from 0 to 1,
    // which fetches the second list, then to 2, which goes on to the choice.
    if (++serverListIndex < 2) {
        fetchServers();
        return;
    }
    if (currentResult->servers.isEmpty()) {
        emit errorOccurred(translated(QT_TRANSLATE_NOOP("Speedtest", "No test servers could be retrieved")));
        return;
    }
    // Probing walks the list by index, so this order makes the nearest servers come first in each
    // round. Equal distances keep the order of the lists.
    std::stable_sort(currentResult->servers.begin(), currentResult->servers.end(),
                     [](const Server& a, const Server& b) { return a.distance < b.distance; });
    Log::info("Selecting best server based on ping...");
    probeState = std::make_unique<ProbeState>();
    setState(State::FindBestServer);
    probeServers();
}

// Drives the latency rounds: called once to begin and again after each reply, it fills the free
// slots, closes a finished round and, after the fourth, chooses the server. With 10 servers each
// round asks all 10; with 50 it stops at the 30th answer and drops up to three requests still in
// flight.
void Speedtest::probeServers() {
    while (probeState && currentState == State::FindBestServer) {
        ProbeState& p = *probeState;
        const auto count = currentResult->servers.size();
        // Inside this branch at least one request is in flight when the function returns, and its
        // reply calls back here; without that the run would stand still.
        if ((p.nextIndex < count || !p.inFlight.isEmpty()) && p.roundAnswers < kRoundAnswers) {
            while (p.nextIndex < count && p.inFlight.size() < kProbesInFlight && p.roundAnswers < kRoundAnswers) {
                probeServer(p.nextIndex++);
            }
            return;
        }
        // The round is over: what is still in flight is abandoned.
        for (QNetworkReply* reply : std::exchange(p.inFlight, {})) {
            // Deleting an unfinished reply aborts it. Disconnecting first keeps its finished()
            // from reaching onServerLatencyReply(), where it would count towards the next round.
            disconnect(reply, nullptr, this, nullptr);
            reply->deleteLater();
        }
        if (++p.round < kRounds) {
            p.nextIndex = 0;
            p.roundAnswers = 0;
            continue;
        }
        // Read before the reset, because p refers to the object that the reset destroys.
        const bool anyAnswer = p.totalAnswers > 0;
        probeState.reset();
        if (!anyAnswer) {
            emit errorOccurred(translated(QT_TRANSLATE_NOOP("Speedtest", "Test servers did not respond")));
        } else {
            selectBestServer();
        }
        return;
    }
}

void Speedtest::probeServer(int index) {
    // The reply is matched to its server by index, so the server list must not be reordered while
    // probes are in flight; selectBestServer() sorts it only after the rounds are over.
    const QString url = endpoints_.latencyUrlPattern.arg(currentResult->servers[index].host);
    QNetworkReply* reply = networkManager->get(buildRequest(url, 0));
    const auto sentAt = Clock::now();
    probeState->inFlight.append(reply);
    // The body is not wanted; a long one is cut off.
    auto received = std::make_shared<qint64>(0);
    // Skipping the bytes keeps them from piling up in the reply's buffer. The counter is shared
    // because the handler outlives this function. A body that is cut off ends with an error and so
    // gives no latency.
    connect(reply, &QNetworkReply::readyRead, this, [reply, received] {
        *received += reply->skip(reply->bytesAvailable());
        if (*received > kMaxLatencyBodySize) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, index, reply, sentAt] { onServerLatencyReply(index, reply, sentAt); });
}

void Speedtest::onServerLatencyReply(int index, QNetworkReply* reply, Clock::time_point sentAt) {
    reply->deleteLater();
    if (!probeState) {
        return;
    }
    probeState->inFlight.removeAll(reply);
    if (currentState != State::FindBestServer) {
        return;
    }
    Server& server = currentResult->servers[index];
    const int status = statusOf(reply);
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        Log::warning("Requesting server \"" + server.host.toStdString() + "\" latency failed[" +
                     std::to_string(status) + "]: " + reply->errorString().toStdString());
    } else {
        const int ms = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sentAt).count());
        // Jitter is the difference between answers of the same server that follow each other.
        // Answers of 40, 55 and 30 ms leave the samples 15 and 25 and a lowest latency of 30.
        if (server.answers > 0) {
            server.jitterSamples.append(std::abs(ms - server.lastLatency));
        }
        // The first answer is always taken, since the initial latency of 0 would otherwise never
        // be beaten.
        if (server.answers == 0 || ms < server.latency) {
            server.latency = ms;
        }
        server.lastLatency = ms;
        ++server.answers;
        ++probeState->roundAnswers;
        ++probeState->totalAnswers;
    }
    // Called after a failure too, as the slot is free either way and this may have been the
    // round's last request.
    probeServers();
}

void Speedtest::selectBestServer() {
    sortByLatency(currentResult->servers);
    // The list is not empty here, because onServersReply() ends the run when it is. Servers
    // without an answer sort last, so if the first has none, no server answered.
    const Server best = currentResult->servers.first();
    currentResult->bestServer = best;
    if (best.answers == 0) {
        emit errorOccurred(translated(QT_TRANSLATE_NOOP("Speedtest", "Test servers did not respond")));
        return;
    }
    // With a single answer there is no sample to average and the jitter stays 0. Samples of 15 and
    // 25 give 20.
    if (!best.jitterSamples.isEmpty()) {
        const int sum = std::accumulate(best.jitterSamples.begin(), best.jitterSamples.end(), 0);
        currentResult->bestServerJitter =
            static_cast<float>(sum) / static_cast<float>(best.jitterSamples.size());
    }
    Log::info("Selected server: " + best.describe().toStdString() +
              " - jitter: " + std::to_string(static_cast<int>(currentResult->bestServerJitter)) + " ms");
    emit bestServerFound(best);
    if (!bufferbloatEnabled) {
        startDownloadPreTest();
        return;
    }
    const auto [name, port] = splitHostPort(best.host);
    testServerLookupId = hostLookup().lookup(name, this, [this, port = port](const QHostInfo& info) {
        onTestServerResolved(info, port);
    });
    // Stops a lookup still pending when the run ends; an id of -1 means none is pending.
    connect(this, &DiagnosticTest::finished, this, [this] {
        if (testServerLookupId >= 0) {
            hostLookup().abort(testServerLookupId);
            testServerLookupId = -1;
        }
    });
    Log::info("Initializing bufferbloat test...");
    // onTestServerResolved() ignores the address unless this phase is set, so it has to be set
    // before the answer is delivered.
    setState(State::BufferbloatPreTest);
}

void Speedtest::onTestServerResolved(const QHostInfo& info, int port) {
    // Cleared before the phase check, so the handler on finished() does not abort a lookup that
    // has already answered.
    testServerLookupId = -1;
    if (currentState != State::BufferbloatPreTest) {
        return;
    }
    // The list is tested as well as the error, because first() below needs at least one address.
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        emit errorOccurred(translated(QT_TRANSLATE_NOOP("Speedtest", "Could not resolve the test server address")));
        return;
    }
    testServerAddress = info.addresses().first();
    testServerPort = port;
    if (Log::enabled()) {
        Log::info("Resolved test server address: " + testServerAddress.toString().toStdString() + " - " +
                  std::to_string(port));
    }
    startBufferbloat();
}

}  // namespace corvane
