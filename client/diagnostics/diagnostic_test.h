#pragma once
// The frame of the scanner's tests: a once-only life (start, then exactly
// one finished), an optional time limit after which the test is stopped and
// asked for its result, a call a fixed time before that limit, host-name
// resolution that ends with the test, and one way each to report a result
// (finished) or an error (errorOccurred, which finishes the test without a
// result). A subclass supplies onStart() and result().
//
// The time limit doubles as the timeout of host resolution: a lookup with
// error reporting still pending when it expires fails the test with "DNS
// resolution timed out".
//
// Threads: GUI thread; lookups deliver their results there.

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "client/diagnostics/host_lookup.h"

class QHostInfo;
class QTimer;

namespace corvane {

class DiagnosticTest : public QObject {
    Q_OBJECT
public:
    // A test's result record; owned by its test, which deletes it through
    // its own type.
    struct Result {
        virtual QJsonObject toJson() const = 0;

    protected:
        ~Result() = default;
    };

    explicit DiagnosticTest(QObject* parent = nullptr);
    ~DiagnosticTest() override;

    void start();
    // Ends the test and emits finished; also what the time limit calls.
    void stop();
    // Milliseconds; 0 or less means no limit. Only before start().
    void setDuration(int ms);

    // The finished result (owned by the test), or null after reporting an
    // error through errorOccurred.
    virtual Result* result() = 0;

    // The text of the error that failed the test; empty while none did.
    const QString& errorText() const { return errorText_; }

    bool isStarted() const { return started; }
    bool isStopped() const { return stopped; }

    // Tests: the resolver of resolveHost (QHostInfo by default).
    void setHostLookup(std::shared_ptr<HostLookup> lookup) { hostLookup_ = std::move(lookup); }

    // Of a lookup's addresses: the first IPv4 one, else the last IPv6 one,
    // else a null address.
    static QHostAddress chooseAddress(const QList<QHostAddress>& addresses);

signals:
    void errorOccurred(QString error);
    void finished(corvane::DiagnosticTest::Result* result = nullptr);

protected:
    virtual void onStart() = 0;

    // Calls `callback` with one address of `host` (a name or an address
    // literal) unless the test has stopped by then. With `reportErrors` a
    // failed lookup fails the test; without, it is only logged.
    void resolveHost(const QString& host, std::function<void(const QHostAddress&)> callback, bool reportErrors);
    // Runs `fn` once, `msBeforeEnd` ms before the time limit, unless the
    // test has stopped by then. Without a limit `fn` is dropped.
    void runBeforeDeadline(int msBeforeEnd, std::function<void()> fn);
    // The probing of the ping, DNS and route tests: `probe` every
    // `intervalMs` from a child timer, which the end of the test stops and
    // which stops 1000 ms (a probe's timeout) before the time limit with
    // the Debug line `drainLine`, so that the last probes can still be
    // answered. Starts the timer; the first probe is the caller's.
    void startProbeCycle(int intervalMs, const char* drainLine, std::function<void()> probe);

    HostLookup& hostLookup() const { return *hostLookup_; }

private:
    struct PendingLookup {
        int lookupId = 0;
        bool reportErrors = false;
        bool operator==(const PendingLookup&) const = default;
    };

    void onFinished();
    void onError(const QString& error);
    void abortHostLookups(bool reportTimeout);
    void onLookupDone(int lookupId, const QString& host, bool reportErrors,
                      const std::function<void(const QHostAddress&)>& callback, const QHostInfo& info);

    bool started = false;
    bool stopped = false;
    bool failed = false;
    int duration = 0;
    QTimer* durationTimer = nullptr;
    QList<PendingLookup> pendingLookups;
    QString errorText_;
    std::shared_ptr<HostLookup> hostLookup_;
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::DiagnosticTest::Result*)
