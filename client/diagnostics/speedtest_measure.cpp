// The speed test's measuring phases: the latency baseline, the download and
// upload pre-tests and tests, the speed samples and the bufferbloat grade.

#include <QCoreApplication>
#include <QHostInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <cstdio>

#include "client/diagnostics/speedtest.h"
#include "client/diagnostics/upload_io_device.h"
#include "client/log/log.h"
#include "client/network/tcp_pinger.h"

namespace corvane {

namespace {

constexpr double kMebibyte = 1048576.0;
constexpr int kMaxUploadFailures = 3;
// What the network layer may hold of a stream's body on its way to the
// socket (its forwarding and socket buffers come to about 100 KiB).
constexpr qint64 kHeldByNetworkLayer = 256 * 1024;
// What a queue of the link needs, after the previous phase's connections
// are reset, to have room for the next phase's SYNs.
constexpr int kQueueRoomMs = 20;

QString translated(const char* text) {
    return QCoreApplication::translate("Speedtest", text);
}

std::string oneDecimal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The shortest text that reads back as the same number.
std::string shortest(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

int statusOf(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Stops `timer` when the test finishes.
void stopOnFinish(DiagnosticTest* test, QTimer* timer) {
    QObject::connect(test, &DiagnosticTest::finished, timer, &QTimer::stop);
}

}  // namespace

float Speedtest::windowBytes() const {
    return transfer ? transfer->totalBytes : 0.0f;
}

QList<float> Speedtest::windowSamples() const {
    return transfer ? transfer->speedSamples : QList<float>();
}

void Speedtest::startWindow(QTimer* timer) {
    if (!windowEnd_) {
        timer->start();
        return;
    }
    // Fired through the event loop as the timer would fire. The timer is
    // this object's child: while it exists, so does this object.
    const State phase = currentState;
    windowEnd_(phase, [this, phase, timer = QPointer<QTimer>(timer)] {
        if (timer && currentState == phase) {
            timer->start(0);
        }
    });
}

qint64 Speedtest::elapsedSinceStart() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now() - *transfer->startTime).count();
}

// ---- Latency probes ----

void Speedtest::startLatencyProbing() {
    BufferbloatState& b = *bufferbloat;
    if (b.probeTimer == nullptr) {
        b.probeTimer = new QTimer(this);
        b.probeTimer->setInterval(timing_.probeIntervalMs);
        b.probeTimer->setSingleShot(true);
        connect(b.probeTimer, &QTimer::timeout, this, [this] {
            if (bufferbloat && bufferbloat->probing) {
                sendLatencyProbe();
            }
        });
        stopOnFinish(this, b.probeTimer);
    }
    if (b.pinger == nullptr) {
        b.pinger = new TcpPinger(static_cast<std::uint16_t>(testServerPort), this);
        b.pinger->setPort(static_cast<std::uint16_t>(testServerPort));
        connect(b.pinger, &Pinger::success, this, [this](int rtt) {
            if (!bufferbloat || !bufferbloat->probing) {
                return;
            }
            BufferbloatState& s = *bufferbloat;
            if (!s.probes.isEmpty() && s.probes.last()) {
                s.jitters.append(static_cast<float>(std::abs(rtt - *s.probes.last())));
            }
            s.probes.append(rtt);
            s.probeTimer->start();
        });
        connect(b.pinger, &Pinger::failed, this, [this](QAbstractSocket::SocketError error) {
            if (!bufferbloat || !bufferbloat->probing) {
                return;
            }
            // Under load a probe that times out behind a deep queue waited
            // at least that long: left out, queues past the timeout would
            // grade as mild ones; one lost on a lossy path or to a full
            // shallow queue says nothing of the queue. Which it was shows
            // only in the probes on both sides of it, so it keeps its place
            // among them until the window ends (windowLatencies). A timeout
            // gives no jitter: its real time is unknown.
            const bool underLoad = currentState == State::DownloadTest || currentState == State::UploadTest;
            if (underLoad && error == QAbstractSocket::SocketTimeoutError) {
                bufferbloat->probes.append(std::nullopt);
            }
            bufferbloat->probeTimer->start();
        });
    }
    // Each window's figures come from its own probes only.
    b.probes.clear();
    b.jitters.clear();
    b.probing = true;
    sendLatencyProbe();
}

void Speedtest::sendLatencyProbe() {
    bufferbloat->pinger->ping(testServerAddress, std::chrono::milliseconds(timing_.probeTimeoutMs));
}

void Speedtest::stopLatencyProbing() {
    bufferbloat->probing = false;
    if (bufferbloat->probeTimer != nullptr) {
        bufferbloat->probeTimer->stop();
    }
}

void Speedtest::startBufferbloat() {
    bufferbloat = std::make_unique<BufferbloatState>();
    startLatencyProbing();
    auto* timer = new QTimer(this);
    bufferbloat->baselineTimer = timer;
    timer->setInterval(timing_.baselineMs);
    timer->setSingleShot(true);
    stopOnFinish(this, timer);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        timer->deleteLater();
        bufferbloat->baselineTimer = nullptr;
        finishBaseline();
    });
    startWindow(timer);
}

void Speedtest::endLatencyWindow(int& rtt, float& jitter, bool& measured) {
    stopLatencyProbing();
    const BufferbloatState& b = *bufferbloat;
    const QList<int> rtts = windowLatencies(b.probes, timing_.probeTimeoutMs);
    rtt = static_cast<int>(trimmedMean(rtts, 0.8f, 0, 0));
    jitter = trimmedMean(b.jitters, 0.8f, 0, 0);
    measured = !rtts.isEmpty();
}

void Speedtest::finishBaseline() {
    BufferbloatState& b = *bufferbloat;
    endLatencyWindow(b.figures.noloadRtt, b.figures.noloadJitter, b.noloadMeasured);
    if (Log::enabled()) {
        Log::debug("Bufferbloat baseline: latency: " + std::to_string(b.figures.noloadRtt) +
                   " ms, jitter: " + oneDecimal(b.figures.noloadJitter));
    }
    startDownloadPreTest();
}

// ---- Transfers ----

void Speedtest::countBytes(qint64 n) {
    if (!transfer) {
        return;
    }
    if (!transfer->startTime) {
        transfer->startTime = now();
    }
    transfer->totalBytes += static_cast<float>(n);
    transfer->intervalBytes += static_cast<float>(n);
}

void Speedtest::countUploadBody(qint64 n) {
    if (!transfer || n <= 0) {
        return;
    }
    if (!transfer->countsUpload) {
        countBytes(n);
        return;
    }
    if (!transfer->startTime) {
        transfer->startTime = now();
    }
    transfer->handedOut += n;
}

void Speedtest::startUploadCounting() {
    transfer->countsUpload = true;
    if (!uploadMeter) {
        uploadMeter = std::make_unique<UploadAckMeter>();
    }
    uploadMeter->restart();
    if (uploadPeerState == PeerState::Unknown) {
        const QUrl url(currentResult->bestServer.url);
        uploadPeerPort = static_cast<quint16>(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
        const QString host = url.host();
        if (const QHostAddress literal(host); !literal.isNull()) {
            setUploadPeer({literal});
        } else if (host.isEmpty()) {
            uploadPeerState = PeerState::Failed;
        } else {
            uploadPeerState = PeerState::Resolving;
            uploadLookupId = hostLookup().lookup(host, this, [this](const QHostInfo& info) {
                uploadLookupId = -1;
                if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
                    Log::debug("Upload host not resolved, counting the bytes sent");
                    uploadPeerState = PeerState::Failed;
                    return;
                }
                setUploadPeer(info.addresses());
            });
            connect(this, &DiagnosticTest::finished, this, [this] {
                if (uploadLookupId >= 0) {
                    hostLookup().abort(uploadLookupId);
                    uploadLookupId = -1;
                }
            });
        }
    }
    if (acksTimer == nullptr) {
        acksTimer = new QTimer(this);
        acksTimer->setInterval(timing_.samplingMs);
        stopOnFinish(this, acksTimer);
        connect(acksTimer, &QTimer::timeout, this, &Speedtest::countAcknowledged);
    }
    acksTimer->start();
}

void Speedtest::setUploadPeer(const QList<QHostAddress>& addresses) {
    uploadPeer = addresses;
    uploadPeerState = PeerState::Known;
    uploadMeter->setPeer(uploadPeer, uploadPeerPort);
}

void Speedtest::countAcknowledged() {
    if (!transfer || !transfer->countsUpload || !uploadMeter || uploadPeerState == PeerState::Resolving) {
        return;  // while resolving, the body's bytes wait for the answer
    }
    TransferState& t = *transfer;
    // With no connection to the far end in sight, the body's bytes are the
    // nearest figure there is.
    qint64 left = t.handedOut;
    if (uploadMeter->hasPeer()) {
        const UploadAckMeter::Reading reading = uploadMeter->poll();
        t.acked += static_cast<qint64>(reading.acked);
        if (uploadMeter->seenConnection()) {
            // What the far end acknowledged, exact while its connections
            // live from one poll to the next. On fast links they come and
            // go between two polls, unseen: then what the body handed out,
            // less what waits in the connections open now and what the
            // network layer may hold, is the nearer figure.
            const qint64 sent = t.handedOut - static_cast<qint64>(reading.waiting) -
                                kHeldByNetworkLayer * std::max(t.streams, 1);
            left = std::max(t.acked, sent);
        }
    }
    if (left > t.counted) {
        countBytes(left - t.counted);
        t.counted = left;
    }
}

void Speedtest::startSampling() {
    if (samplingTimer != nullptr) {
        samplingTimer->deleteLater();
    }
    samplingTimer = new QTimer(this);
    samplingTimer->setInterval(timing_.samplingMs);
    stopOnFinish(this, samplingTimer);
    connect(samplingTimer, &QTimer::timeout, this, [this] {
        if (!transfer || !transfer->lastSampleTime) {
            return;
        }
        countAcknowledged();
        const auto at = now();
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(at - *transfer->lastSampleTime).count();
        if (elapsed <= 0) {
            return;  // a tick in the same millisecond waits for the next
        }
        transfer->speedSamples.append(transfer->intervalBytes * 0.008f / static_cast<float>(elapsed));
        transfer->lastSampleTime = at;
        transfer->intervalBytes = 0;
    });
    samplingTimer->start();
}

QTimer* Speedtest::startPhaseTimer() {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(transfer->durationMs);
    stopOnFinish(this, timer);
    const State phase = currentState;
    // Runs before the phase's own handler, connected after it.
    connect(timer, &QTimer::timeout, this, [this, timer, phase] {
        timer->deleteLater();
        if (currentState != phase) {
            return;
        }
        if (transfer && transfer->countsUpload) {
            countAcknowledged();  // before the connections close
            // Their data still queued would hold the link well into the
            // next phase.
            connectionsReset = uploadMeter->dropBusyConnections() > 0;
        }
        releaseTransferReplies();
        if (samplingTimer != nullptr) {
            samplingTimer->deleteLater();
            samplingTimer = nullptr;
        }
    });
    return timer;
}

void Speedtest::releaseTransferReplies() {
    if (!transfer) {
        return;
    }
    for (QNetworkReply* reply : std::exchange(transfer->replies, {})) {
        // Deleted now, which ends its request as an abort does: the network
        // thread takes requests in order, so its connection closes before
        // the next phase's open, and no late signal of it starts another
        // request. Not aborted: a connection just reset has its error on
        // the way from the network thread, which Qt would take as a second
        // one after the abort's; a deleted reply drops it. Only the phase
        // timer calls this, never a signal of the reply itself.
        delete reply;
    }
}

void Speedtest::startStreams(void (Speedtest::*request)(), void (Speedtest::*phaseTimeout)()) {
    const State phase = currentState;
    auto open = [this, request, phase] {
        if (currentState != phase || !transfer || isStopped()) {
            return;
        }
        for (int i = 0; i < transfer->streams; ++i) {
            (this->*request)();
        }
    };
    if (std::exchange(connectionsReset, false)) {
        // The connections just reset kept the link's queue full to the
        // last; a SYN sent into it at once may be dropped, and is sent
        // again only a second later. A moment lets the queue make room.
        QTimer::singleShot(kQueueRoomMs, this, open);
    } else {
        open();
    }
    QTimer* timer = startPhaseTimer();
    connect(timer, &QTimer::timeout, this, [this, phase, phaseTimeout] {
        if (currentState == phase) {
            (this->*phaseTimeout)();
        }
    });
    startWindow(timer);
}

// ---- Download ----

void Speedtest::startDownloadPreTest() {
    if (downloadDuration <= 0) {
        Log::info("Skipping download test");
        startUploadPreTest();
        return;
    }
    Log::debug("Starting download pre-test");
    setState(State::DownloadPreTest);
    transfer = std::make_unique<TransferState>();
    requestSize = 750;
    transfer->streams = 4;
    transfer->durationMs = timing_.downloadPreTestMs;
    startStreams(&Speedtest::startDownloadRequest, &Speedtest::onDownloadPhaseTimeout);
}

void Speedtest::startDownloadRequest() {
    const State phase = currentState;
    const QString url = endpoints_.downloadUrlPattern.arg(currentResult->bestServer.host)
                            .arg(requestSize)
                            .arg(requestSize);
    QNetworkReply* reply = networkManager->get(buildRequest(url, 0));
    transfer->replies.append(reply);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, phase] {
        if (currentState == phase) {
            countBytes(reply->skip(reply->bytesAvailable()));
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, phase] {
        reply->deleteLater();
        if (!transfer) {
            return;
        }
        transfer->replies.removeAll(reply);
        if (currentState == phase) {
            startDownloadRequest();
        }
    });
}

void Speedtest::onDownloadPhaseTimeout() {
    if (!transfer) {
        return;
    }
    if (!transfer->startTime) {
        emit errorOccurred(translated(QT_TRANSLATE_NOOP("Speedtest", "No data transferred during the download test")));
        return;
    }
    if (currentState == State::DownloadPreTest) {
        finishDownloadPreTest();
    } else if (currentState == State::DownloadTest) {
        finishDownloadTest();
    }
}

void Speedtest::finishDownloadPreTest() {
    const qint64 elapsed = elapsedSinceStart();
    if (elapsed <= 0) {
        emit errorOccurred(translated(QT_TRANSLATE_NOOP("Speedtest", "The download pre-test failed")));
        return;
    }
    const float speed = transfer->totalBytes * 0.008f / static_cast<float>(elapsed);
    if (Log::enabled()) {
        Log::debug("Download pre-test result:");
        Log::debug("  duration: " + std::to_string(elapsed) + " ms");
        Log::debug("  speed: " + shortest(speed) + " mbps");
    }
    currentResult->downloadBytes += transfer->totalBytes;
    transfer = std::make_unique<TransferState>();
    transfer->streams = downloadStreams(speed);
    requestSize = pickDownloadSize(speed, transfer->streams, downloadDuration);
    transfer->lastSampleTime = now();
    transfer->durationMs = downloadDuration * 1000;
    startSampling();
    Log::info("Testing download speed...");
    if (Log::enabled()) {
        Log::debug("Download streams: " + std::to_string(transfer->streams) + ", size " + std::to_string(requestSize) +
                   " (" + oneDecimal(estimatedDownloadBytes(requestSize) / kMebibyte) + " MB per request)");
    }
    setState(State::DownloadTest);
    if (bufferbloat) {
        startLatencyProbing();
    }
    startStreams(&Speedtest::startDownloadRequest, &Speedtest::onDownloadPhaseTimeout);
}

void Speedtest::finishDownloadTest() {
    if (bufferbloat) {
        BufferbloatState& b = *bufferbloat;
        endLatencyWindow(b.figures.downloadRtt, b.figures.downloadJitter, b.downloadMeasured);
    }
    const qint64 elapsed = elapsedSinceStart();
    currentResult->downloadSpeed = measuredSpeed(elapsed, 0);
    currentResult->downloadBytes += transfer->totalBytes;
    currentResult->downloadSamples = transfer->speedSamples;
    if (Log::enabled()) {
        if (Log::max_level() == Log::Debug) {
            Log::debug("Download test result:");
            Log::debug("  duration: " + std::to_string(elapsed) + " ms");
            Log::debug("  speed: " + oneDecimal(currentResult->downloadSpeed) + " mbps");
            Log::debug("  volume: " + oneDecimal(currentResult->downloadBytes / kMebibyte) + " MB");
        } else {
            Log::info(oneDecimal(currentResult->downloadSpeed) + " mbps");
        }
    }
    transfer.reset();
    startUploadPreTest();
}

float Speedtest::measuredSpeed(qint64 elapsedMs, int skipFirst) {
    if (Log::enabled()) {
        Log::debug("Raw test speed: " + shortest(transfer->totalBytes * 0.008 / static_cast<double>(elapsedMs + 1)));
    }
    return trimmedMean(transfer->speedSamples, 0.1f, 5, skipFirst);
}

// ---- Upload ----

void Speedtest::startUploadPreTest() {
    if (uploadDuration <= 0) {
        Log::info("Skipping upload test");
        emit finished(currentResult.get());
        return;
    }
    Log::debug("Starting upload pre-test");
    setState(State::UploadPreTest);
    Log::debug("Upload URL: " + currentResult->bestServer.url.toStdString());
    transfer = std::make_unique<TransferState>();
    transfer->streams = std::min(currentResult->config.uploadThreads, 2);  // 2 unless the service says 1
    transfer->durationMs = timing_.uploadPreTestMs;
    startUploadCounting();
    startStreams(&Speedtest::startUploadRequest, &Speedtest::onUploadPhaseTimeout);
}

void Speedtest::startUploadRequest() {
    const State phase = currentState;
    QNetworkRequest request = buildRequest(currentResult->bestServer.url, 0);
    request.setRawHeader("Content-Length", "999999999999");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* device = new UploadIoDevice(this);
    device->open(QIODevice::ReadOnly);
    QNetworkReply* reply = networkManager->post(request, device);
    transfer->replies.append(reply);
    connect(reply, &QObject::destroyed, device, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, device, phase] { onUploadStreamFinished(reply, device, phase); });
}

void Speedtest::onUploadStreamFinished(QNetworkReply* reply, UploadIoDevice* device, State phase) {
    reply->deleteLater();
    device->deleteLater();
    if (!transfer) {
        return;
    }
    transfer->replies.removeAll(reply);
    if (currentState != phase) {
        return;
    }
    const int status = statusOf(reply);
    if (status == 200) {
        startUploadRequest();
        return;
    }
    Log::warning("Upload stream closed[" + std::to_string(status) + "] - " + reply->errorString().toStdString());
    if (++failedRequests < kMaxUploadFailures) {
        Log::info("Retrying...");
        startUploadRequest();
        return;
    }
    if (transfer->replies.isEmpty()) {
        Log::warning("Upload finished with error, results may be partial");
        currentResult->uploadPartial = true;
        onUploadPhaseTimeout();
    }
}

void Speedtest::onUploadPhaseTimeout() {
    if ((currentState != State::UploadPreTest && currentState != State::UploadTest) || !transfer) {
        return;
    }
    failedRequests = 0;
    countAcknowledged();
    if (!transfer->startTime) {
        emit errorOccurred(translated(QT_TRANSLATE_NOOP("Speedtest", "No data transferred during the upload test")));
        return;
    }
    if (currentState == State::UploadPreTest) {
        finishUploadPreTest();
    } else {
        finishUploadTest();
    }
}

void Speedtest::finishUploadPreTest() {
    const qint64 elapsed = elapsedSinceStart();
    if (elapsed <= 0) {
        emit errorOccurred(translated(QT_TRANSLATE_NOOP("Speedtest", "The upload pre-test failed")));
        return;
    }
    const float speed = transfer->totalBytes * 0.008f / static_cast<float>(elapsed);
    if (Log::enabled()) {
        Log::debug("Upload pre-test result:");
        Log::debug("  duration: " + std::to_string(elapsed) + " ms");
        Log::debug("  speed: " + shortest(speed) + " mbps");
    }
    currentResult->uploadBytes += transfer->totalBytes;
    transfer = std::make_unique<TransferState>();
    transfer->streams = uploadStreams(speed, currentResult->config.uploadThreads);
    transfer->lastSampleTime = now();
    transfer->durationMs = uploadDuration * 1000;
    startSampling();
    Log::info("Testing upload speed...");
    if (Log::enabled()) {
        Log::debug("Upload streams: " + std::to_string(transfer->streams));
    }
    setState(State::UploadTest);
    if (bufferbloat) {
        startLatencyProbing();
    }
    startUploadCounting();
    startStreams(&Speedtest::startUploadRequest, &Speedtest::onUploadPhaseTimeout);
}

void Speedtest::finishUploadTest() {
    if (acksTimer != nullptr) {
        acksTimer->stop();
    }
    if (bufferbloat) {
        BufferbloatState& b = *bufferbloat;
        endLatencyWindow(b.figures.uploadRtt, b.figures.uploadJitter, b.uploadMeasured);
    }
    const qint64 elapsed = elapsedSinceStart();
    currentResult->uploadSpeed = measuredSpeed(elapsed, elapsed > 5000 ? 10 : 0);
    currentResult->uploadBytes += transfer->totalBytes;
    currentResult->uploadSamples = transfer->speedSamples;
    if (Log::enabled()) {
        if (Log::max_level() == Log::Debug) {
            Log::debug("Upload test result:");
            Log::debug("  duration: " + std::to_string(elapsed) + " ms");
            Log::debug("  speed: " + oneDecimal(currentResult->uploadSpeed) + " mbps");
            Log::debug("  volume: " + oneDecimal(currentResult->uploadBytes / kMebibyte) + " MB");
        } else {
            Log::info(oneDecimal(currentResult->uploadSpeed) + " mbps");
        }
    }
    setState(State::Done);
    if (bufferbloat) {
        const LatencyFigures& b = bufferbloat->figures;
        Result& r = *currentResult;
        // A window without a probe has no figure; one of 0 ms is one.
        auto figure = [](int rtt, bool measured) { return measured ? rtt : -1; };
        r.grade = bufferbloatGrade(figure(b.noloadRtt, bufferbloat->noloadMeasured),
                                   figure(b.downloadRtt, bufferbloat->downloadMeasured),
                                   figure(b.uploadRtt, bufferbloat->uploadMeasured));
        r.hasBufferbloat = true;
        r.latency = b;
        if (Log::enabled()) {
            if (Log::max_level() == Log::Debug) {
                Log::debug("Bufferbloat test result:");
                Log::debug("  grade: " + (r.grade.isEmpty() ? std::string("-") : r.grade.toStdString()));
                Log::debug("  download: +" + std::to_string(std::max(0, b.downloadRtt - b.noloadRtt)) +
                           " ms (jitter +" + oneDecimal(std::max(0.0f, b.downloadJitter - b.noloadJitter)) + " ms)");
                Log::debug("  upload: +" + std::to_string(std::max(0, b.uploadRtt - b.noloadRtt)) + " ms (jitter +" +
                           oneDecimal(std::max(0.0f, b.uploadJitter - b.noloadJitter)) + " ms)");
            } else {
                Log::info("Bufferbloat grade: " + r.grade.toStdString());
            }
        }
    }
    transfer.reset();
    emit finished(currentResult.get());
}

}  // namespace corvane
