#include "client/diagnostics/diagnostic_test.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QTimer>

#include "client/log/log.h"

namespace corvane {

namespace {

// Each probe of the ping, DNS and route tests waits this long.
constexpr int kProbeTimeoutMs = 1000;

QString translated(const char* text) {
    return QCoreApplication::translate("DiagnosticTest", text);
}

}  // namespace

DiagnosticTest::DiagnosticTest(QObject* parent) : QObject(parent), hostLookup_(HostLookup::system()) {
    // First among the receivers of both signals: the frame's state changes
    // before anyone else hears of the end.
    connect(this, &DiagnosticTest::finished, this, &DiagnosticTest::onFinished, Qt::DirectConnection);
    connect(this, &DiagnosticTest::errorOccurred, this, &DiagnosticTest::onError, Qt::DirectConnection);
}

DiagnosticTest::~DiagnosticTest() {
    // Lookups still in flight cannot call back (the test is their context),
    // but the resolver need not keep working for nothing.
    for (const auto& pending : pendingLookups) {
        hostLookup_->abort(pending.lookupId);
    }
}

void DiagnosticTest::start() {
    // A finished test ignores a start without a word; a running one says so.
    if (stopped) {
        return;
    }
    if (started) {
        Log::error("Test already started");
        return;
    }
    started = true;
    if (duration > 0) {
        durationTimer = new QTimer(this);
        durationTimer->setInterval(duration);
        durationTimer->setSingleShot(true);
        connect(durationTimer, &QTimer::timeout, this, &DiagnosticTest::stop);
        connect(this, &DiagnosticTest::finished, durationTimer, &QTimer::stop);
        durationTimer->start();
    }
    onStart();
}

void DiagnosticTest::stop() {
    if (!started) {
        Log::error("Test not started");
        return;
    }
    abortHostLookups(true);
    if (stopped) {
        return;
    }
    Result* record = failed ? nullptr : result();
    // result() may have reported an error, which finished the test already.
    if (stopped) {
        return;
    }
    stopped = true;
    emit finished(record);
}

void DiagnosticTest::setDuration(int ms) {
    if (started) {
        Log::error("Cannot set duration: test already started");
        return;
    }
    duration = ms;
}

void DiagnosticTest::onFinished() {
    stopped = true;
    abortHostLookups(false);
}

void DiagnosticTest::onError(const QString& error) {
    Log::error(error.toStdString());
    if (!stopped) {
        errorText_ = error;  // the error that ends the test
    }
    failed = true;
    stop();
}

void DiagnosticTest::abortHostLookups(bool reportTimeout) {
    bool reportable = false;
    const auto aborted = std::exchange(pendingLookups, {});
    for (const auto& pending : aborted) {
        hostLookup_->abort(pending.lookupId);
        reportable = reportable || pending.reportErrors;
    }
    if (reportTimeout && reportable) {
        emit errorOccurred(translated(QT_TRANSLATE_NOOP("DiagnosticTest", "DNS resolution timed out")));
    }
}

void DiagnosticTest::runBeforeDeadline(int msBeforeEnd, std::function<void()> fn) {
    if (durationTimer == nullptr) {
        Log::warning("No deadline set");
        return;
    }
    int delay = durationTimer->remainingTime() - msBeforeEnd;
    if (delay < 1) {
        delay = 0;
    }
    QTimer::singleShot(delay, this, [this, fn = std::move(fn)] {
        if (!stopped) {
            fn();
        }
    });
}

void DiagnosticTest::startProbeCycle(int intervalMs, const char* drainLine, std::function<void()> probe) {
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, std::move(probe));
    connect(this, &DiagnosticTest::finished, timer, &QTimer::stop);
    timer->start();
    runBeforeDeadline(kProbeTimeoutMs, [timer, drainLine] {
        Log::debug(drainLine);
        timer->stop();
    });
}

void DiagnosticTest::resolveHost(const QString& host, std::function<void(const QHostAddress&)> callback,
                                 bool reportErrors) {
    if (stopped) {
        Log::warning("Test stopped, refusing to resolve host");
        return;
    }
    const QHostAddress literal(host);
    if (!literal.isNull()) {
        QTimer::singleShot(0, this, [this, literal, callback = std::move(callback)] {
            if (!stopped) {
                callback(literal);
            }
        });
        return;
    }
    Log::info("Resolving host " + host.toStdString() + "...");
    // The id is known once lookup() returns, which is before any result.
    auto id = std::make_shared<int>(-1);
    *id = hostLookup_->lookup(host, this,
                              [this, id, host, reportErrors, callback = std::move(callback)](const QHostInfo& info) {
                                  onLookupDone(*id, host, reportErrors, callback, info);
                              });
    pendingLookups.append({*id, reportErrors});
}

void DiagnosticTest::onLookupDone(int lookupId, const QString& host, bool reportErrors,
                                  const std::function<void(const QHostAddress&)>& callback, const QHostInfo& info) {
    pendingLookups.removeAll(PendingLookup{lookupId, reportErrors});
    if (stopped) {
        return;
    }
    if (info.error() != QHostInfo::NoError) {
        const QString text = translated(QT_TRANSLATE_NOOP("DiagnosticTest", "Host %1 lookup failed: %2"))
                                 .arg(host, info.errorString());
        if (reportErrors) {
            emit errorOccurred(text);
        } else {
            Log::error(text.toStdString());
        }
        return;
    }
    const QHostAddress chosen = chooseAddress(info.addresses());
    if (chosen.isNull()) {
        Log::error("Host " + host.toStdString() + " lookup failed: no addresses found");
        emit finished(nullptr);
        return;
    }
    if (Log::enabled()) {
        Log::info("Resolved " + host.toStdString() + " to " + chosen.toString().toStdString() + ": ");
    }
    callback(chosen);
}

QHostAddress DiagnosticTest::chooseAddress(const QList<QHostAddress>& addresses) {
    QHostAddress chosen;
    for (const auto& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            return address;
        }
        if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            chosen = address;
        }
    }
    return chosen;
}

}  // namespace corvane
