#pragma once
// The scanner's speed test against a speed-test service reached over plain
// HTTP (as the service speaks it). One run goes through fixed phases:
//   FetchConfig     the service's XML configuration (client address,
//                   provider, position, servers to leave out, upload streams);
//   FetchServers    two XML server lists, merged and sorted nearest first;
//   FindBestServer  up to four rounds of HTTP latency requests, nearest
//                   first, at most 4 in flight; the fastest server is chosen;
//   BufferbloatPreTest  5 s of TCP-connect latency probes without load;
//   DownloadPreTest, DownloadTest, UploadPreTest, UploadTest  throughput
//                   over parallel requests, sampled every 100 ms, with
//                   latency probes alongside the two tests (each window's
//                   latency from its own probes); uploads count what left
//                   the machine, not what the body handed out;
//   Done            the figures and the bufferbloat grade (A+ to F) are in
//                   the result, which finished() carries.
// Every failure that ends the run goes through errorOccurred.
//
// An uncreatable QML type of the module "Speedtest" 1.0, for its State
// values.
//
// Threads: GUI thread: replies, timers, the upload device and the probes
// all deliver their signals there. Every handler first checks that the run
// is still in the phase it belongs to, which drops late events.

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QNetworkRequest>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "client/diagnostics/diagnostic_test.h"
#include "client/diagnostics/upload_ack_meter.h"

class QHostInfo;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace corvane {

class BoundedBody;
class TcpPinger;
class UploadIoDevice;

class Speedtest : public DiagnosticTest {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
public:
    enum class State {
        Ready = 0,
        FetchConfig = 1,
        FetchServers = 2,
        FindBestServer = 3,
        BufferbloatPreTest = 4,
        DownloadPreTest = 5,
        DownloadTest = 6,
        UploadPreTest = 7,
        UploadTest = 8,
        Done = 9,
    };
    Q_ENUM(State)

    struct Config {
        QString ip;
        QString isp;
        double lat = 0;
        double lon = 0;
        int uploadThreads = 2;
        QSet<QString> ignoreIds;
    };

    struct Server {
        QString id;
        QString host;  // name or address, optionally ":port"
        QString name;
        QString url;   // where uploads go
        QString country;
        double lat = 0;
        double lon = 0;
        double distance = 0;  // km from the configuration's position
        int latency = 0;      // lowest measured, ms
        int lastLatency = 0;
        int answers = 0;      // latency replies; none: no latency
        QList<int> jitterSamples;

        // "#<id> <name> (<country>) - <latency> ms (<distance> km)"
        QString describe() const;
    };

    // Latency with no load, during the download and during the upload
    // test (ms), and the jitter in the same three windows.
    struct LatencyFigures {
        int noloadRtt = 0;
        int downloadRtt = 0;
        int uploadRtt = 0;
        float noloadJitter = 0;
        float downloadJitter = 0;
        float uploadJitter = 0;
    };

    struct Result final : DiagnosticTest::Result {
        float downloadSpeed = 0;  // Mbps (10^6 bits)
        float uploadSpeed = 0;
        float downloadBytes = 0;
        float uploadBytes = 0;
        QList<float> downloadSamples;
        QList<float> uploadSamples;
        QString grade;
        LatencyFigures latency;
        bool hasBufferbloat = false;  // grade and latency are filled
        // The upload streams kept failing and the phase ended early: its
        // figures cover only what went through.
        bool uploadPartial = false;
        Config config;
        QList<Server> servers;
        Server bestServer;
        float bestServerJitter = 0;

        QJsonObject toJson() const override;
    };

    // The speed-test service's addresses and texts: the build's settings by
    // default (kept masked until used).
    struct Endpoints {
        QString userAgentPattern;     // %1 and %2: numbers
        QString configUrl;
        QStringList serverListUrls;   // two, fetched in order
        QString latencyUrlPattern;    // %1: a server's host
        QString downloadUrlPattern;   // %1: host, %2 and %3: size
        QString serverSettingsElement;  // the element carrying "ignoreids"

        static Endpoints fromSettings();
    };

    // The run's fixed times; tests shorten them.
    struct Timing {
        int retryDelayMs = 500;
        int xmlTransferTimeoutMs = 5000;
        int defaultTransferTimeoutMs = 2500;
        int baselineMs = 5000;
        int downloadPreTestMs = 1000;
        int uploadPreTestMs = 2000;
        int probeIntervalMs = 100;
        int probeTimeoutMs = 500;
        int samplingMs = 100;
    };

    static constexpr qint64 kMaxXmlSize = 524288;
    // A latency reply is a few bytes; longer bodies are cut off.
    static constexpr qint64 kMaxLatencyBodySize = 65536;

    explicit Speedtest(int downloadDuration = 10, int uploadDuration = 10, bool measureBufferbloat = true,
                       QObject* parent = nullptr);
    ~Speedtest() override;

    State state() const { return currentState; }

    // Before start().
    void setEndpoints(Endpoints endpoints) { endpoints_ = std::move(endpoints); }
    void setTiming(const Timing& timing) { timing_ = timing; }
    // Tests: the clock of the throughput figures (the steady clock by default).
    void setClock(std::function<std::chrono::steady_clock::time_point()> clock) { clock_ = std::move(clock); }
    // Tests: who ends each timed window (the no-load baseline, the pre-tests
    // and the tests) instead of its time. Called as the window starts, with
    // its phase and the call that ends it as the window's time would; that
    // call does nothing once the run has moved on.
    using WindowEnd = std::function<void(State phase, std::function<void()> end)>;
    void setWindowEnd(WindowEnd windowEnd) { windowEnd_ = std::move(windowEnd); }
    // The running transfer window's bytes and throughput samples so far;
    // none outside a transfer window.
    float windowBytes() const;
    QList<float> windowSamples() const;

    DiagnosticTest::Result* result() override;

    // A request of the run: `url` with a cache-defeating "x" item added to
    // its query, the transfer timeout (the default when 0 or less) and the
    // User-Agent.
    QNetworkRequest buildRequest(const QString& url, int transferTimeoutMs) const;

    // The parts of a run that need no network.
    static std::optional<Config> parseConfig(const QByteArray& body, const QString& serverSettingsElement);
    static QList<Server> parseServers(const QByteArray& body, const Config& config);
    static double distanceKm(double lat1, double lon1, double lat2, double lon2);
    // Orders by lowest latency (ties: nearer first), then the servers
    // without an answer, nearer first.
    static void sortByLatency(QList<Server>& servers);
    // "name:port" gives both (port 0 when it is not a number from 0 to
    // 65535); a bare host (or one with more colons) port 80.
    static std::pair<QString, int> splitHostPort(const QString& host);
    static float trimmedMean(const QList<int>& series, float lowFraction, int dropHighest, int skipFirst);
    static float trimmedMean(const QList<float>& series, float lowFraction, int dropHighest, int skipFirst);
    static int pickDownloadSize(float speedMbps, int streams, int seconds);
    // The streams of the tests, from their pre-test's speed.
    static int downloadStreams(float speedMbps);
    static int uploadStreams(float speedMbps, int uploadThreads);
    static float estimatedDownloadBytes(int size);
    // A window's round-trip times (ms) from its probes in the order sent,
    // a timed-out probe as none. A run of timeouts counts, each as the
    // timeout, where the probes around it show a queue that deep: an answer
    // next to it took over half the timeout, or the run holds a fifth of
    // the window's probes (losses come singly or in short bursts; a queue
    // past the timeout lets none through). Between quick answers a run is
    // lost probes and is left out.
    static QList<int> windowLatencies(const QList<std::optional<int>>& probes, int timeoutMs);
    // The grade of the three windows' latencies; -1 for a window without
    // any probe (0 ms is a figure: a server on the local network).
    static QString bufferbloatGrade(int noloadRtt, int downloadRtt, int uploadRtt);

    // Bytes moved by the running transfer phase.
    void countBytes(qint64 n);
    // Bytes of an upload body handed to the network layer (the upload
    // device calls it). They mark the start of the phase; what counts is
    // what has left the machine (countAcknowledged).
    void countUploadBody(qint64 n);

signals:
    void stateChanged(corvane::Speedtest::State value);
    void configRetrieved(corvane::Speedtest::Config config);
    void bestServerFound(corvane::Speedtest::Server server);

protected:
    void onStart() override;

private:
    using Clock = std::chrono::steady_clock;

    struct ProbeState {
        int nextIndex = 0;
        int roundAnswers = 0;
        int round = 0;
        int totalAnswers = 0;
        QList<QNetworkReply*> inFlight;
    };

    struct TransferState {
        int streams = 0;
        int durationMs = 0;
        float totalBytes = 0;
        float intervalBytes = 0;
        QList<QNetworkReply*> replies;
        std::optional<Clock::time_point> startTime;
        std::optional<Clock::time_point> lastSampleTime;
        QList<float> speedSamples;
        // Upload phases: the body's bytes handed out, what the far end
        // acknowledged and what was counted of them, since the start.
        bool countsUpload = false;
        qint64 handedOut = 0;
        qint64 acked = 0;
        qint64 counted = 0;
    };

    struct BufferbloatState {
        bool probing = false;
        TcpPinger* pinger = nullptr;
        QTimer* probeTimer = nullptr;
        QTimer* baselineTimer = nullptr;
        // The running window's probes in order: round-trip times (ms), and
        // under load a timed-out probe as none (windowLatencies); and the
        // differences between answers that follow each other.
        QList<std::optional<int>> probes;
        QList<float> jitters;
        LatencyFigures figures;
        // Whether each window counted any probe.
        bool noloadMeasured = false;
        bool downloadMeasured = false;
        bool uploadMeasured = false;
    };

    void setState(State value);
    void onDone();

    // Configuration and server choice.
    std::pair<QNetworkReply*, BoundedBody*> getXml(const QString& url);
    void fetchConfig();
    void onConfigReply(QNetworkReply* reply, BoundedBody* body);
    void fetchServers();
    void onServersReply(QNetworkReply* reply, BoundedBody* body);
    void probeServers();
    void probeServer(int index);
    void onServerLatencyReply(int index, QNetworkReply* reply, Clock::time_point sentAt);
    void selectBestServer();
    void onTestServerResolved(const QHostInfo& info, int port);

    // Measurement.
    void startBufferbloat();
    void startLatencyProbing();
    void stopLatencyProbing();
    void sendLatencyProbe();
    void endLatencyWindow(int& rtt, float& jitter, bool& measured);
    void finishBaseline();
    void startDownloadPreTest();
    void finishDownloadPreTest();
    void finishDownloadTest();
    void startUploadPreTest();
    void finishUploadPreTest();
    void finishUploadTest();
    // Starts the phase's streams of one kind, then its timer.
    void startStreams(void (Speedtest::*request)(), void (Speedtest::*phaseTimeout)());
    QTimer* startPhaseTimer();
    // Starts a window's single-shot timer, or hands its end to windowEnd_.
    void startWindow(QTimer* timer);
    void releaseTransferReplies();
    void onDownloadPhaseTimeout();
    void onUploadPhaseTimeout();
    void startDownloadRequest();
    void startUploadRequest();
    void onUploadStreamFinished(QNetworkReply* reply, UploadIoDevice* device, State phase);
    void startSampling();
    // Upload phases: the far end of the uploads and its acknowledgements.
    void startUploadCounting();
    void setUploadPeer(const QList<QHostAddress>& addresses);
    void countAcknowledged();
    float measuredSpeed(qint64 elapsedMs, int skipFirst);
    qint64 elapsedSinceStart() const;
    Clock::time_point now() const { return clock_ ? clock_() : Clock::now(); }

    State currentState = State::Ready;
    QNetworkAccessManager* networkManager;
    int uploadDuration;
    int downloadDuration;
    bool bufferbloatEnabled;
    QString userAgent;
    std::unique_ptr<Result> currentResult;
    QTimer* samplingTimer = nullptr;
    QHostAddress testServerAddress;
    int testServerPort = 80;
    int failedRequests = 0;
    int serverListIndex = 0;
    int requestSize = 0;
    int testServerLookupId = -1;
    enum class PeerState { Unknown, Resolving, Known, Failed };
    PeerState uploadPeerState = PeerState::Unknown;
    QList<QHostAddress> uploadPeer;
    quint16 uploadPeerPort = 0;
    int uploadLookupId = -1;
    QTimer* acksTimer = nullptr;
    // The phase that just ended reset connections that held data.
    bool connectionsReset = false;
    std::unique_ptr<UploadAckMeter> uploadMeter;
    std::unique_ptr<ProbeState> probeState;
    std::unique_ptr<TransferState> transfer;
    std::unique_ptr<BufferbloatState> bufferbloat;
    Endpoints endpoints_;
    Timing timing_;
    std::function<Clock::time_point()> clock_;
    WindowEnd windowEnd_;
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::Speedtest::Config)
Q_DECLARE_METATYPE(corvane::Speedtest::Server)
