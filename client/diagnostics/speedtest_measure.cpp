// The speed test's measuring phases: the latency baseline, the download and
// upload pre-tests and tests, the speed samples and the bufferbloat grade.

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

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
            if (!s.rtts.isEmpty()) {
                s.jitters.append(static_cast<float>(std::abs(rtt - s.rtts.last())));
            }
            s.rtts.append(rtt);
            s.probeTimer->start();
        });
        connect(b.pinger, &Pinger::failed, this, [this](QAbstractSocket::SocketError) {
            if (bufferbloat && bufferbloat->probing) {
                bufferbloat->probeTimer->start();
            }
        });
    }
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

void Speedtest::finishBaseline() {
    stopLatencyProbing();
    BufferbloatState& b = *bufferbloat;
    b.figures.noloadRtt = static_cast<int>(trimmedMean(b.rtts, 0.8f, 0, 0));
    b.figures.noloadJitter = trimmedMean(b.jitters, 0.8f, 0, 0);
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
        // Deleting aborts the request; its late signals must not start
        // another.
        disconnect(reply, nullptr, this, nullptr);
        reply->deleteLater();
    }
}

void Speedtest::startStreams(void (Speedtest::*request)(), void (Speedtest::*phaseTimeout)()) {
    for (int i = 0; i < transfer->streams; ++i) {
        (this->*request)();
    }
    QTimer* timer = startPhaseTimer();
    const State phase = currentState;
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
        emit errorOccurred(translated("No data transferred during the download test"));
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
        emit errorOccurred(translated("The download pre-test failed"));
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
        stopLatencyProbing();
        bufferbloat->figures.downloadRtt = static_cast<int>(trimmedMean(bufferbloat->rtts, 0.8f, 0, 0));
        bufferbloat->figures.downloadJitter = trimmedMean(bufferbloat->jitters, 0.8f, 0, 0);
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
        onUploadPhaseTimeout();
    }
}

void Speedtest::onUploadPhaseTimeout() {
    if ((currentState != State::UploadPreTest && currentState != State::UploadTest) || !transfer) {
        return;
    }
    failedRequests = 0;
    if (!transfer->startTime) {
        emit errorOccurred(translated("No data transferred during the upload test"));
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
        emit errorOccurred(translated("The upload pre-test failed"));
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
    startStreams(&Speedtest::startUploadRequest, &Speedtest::onUploadPhaseTimeout);
}

void Speedtest::finishUploadTest() {
    if (bufferbloat) {
        stopLatencyProbing();
        bufferbloat->figures.uploadRtt = static_cast<int>(trimmedMean(bufferbloat->rtts, 0.8f, 0, 0));
        bufferbloat->figures.uploadJitter = trimmedMean(bufferbloat->jitters, 0.8f, 0, 0);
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
        r.grade = bufferbloatGrade(b.noloadRtt, b.downloadRtt, b.uploadRtt);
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
