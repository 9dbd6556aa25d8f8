#pragma once
// Follows one HTTP reply through its stages (connecting, TLS, request sent,
// headers, body) and remembers how far it got and how many bytes came, so
// that a failed request can be described afterwards as analytics
// properties. A child of the reply it follows; goes with it.
//
// Threads: GUI thread.

#include <QObject>

#include <string>
#include <utility>
#include <vector>

class QNetworkReply;

namespace corvane {

class RequestTracker : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
public:
    enum State : int {
        none = 0,
        connecting = 1,
        tls_established = 2,
        request_sent = 3,
        headers_received = 4,
        response_started = 5,
        response_received = 6,
    };
    Q_ENUM(State)

    RequestTracker(QNetworkReply* reply, const std::string& name);

    static const char* state_name(int state);
    State state() const { return state_; }
    qint64 bytes_received() const { return bytes_received_; }
    qint64 bytes_total() const { return bytes_total_; }

    // Appends state, byte counts, and the reply's HTTP status and error
    // (each only when the reply has one).
    void to_props(std::vector<std::pair<std::string, std::string>>& props) const;

signals:
    void stateChanged(State state);

private:
    void set_state(State state);
    void on_progress(qint64 received, qint64 total);
    void log_state();

    std::string name_;
    QNetworkReply* reply_;
    State state_ = none;
    qint64 bytes_received_ = 0;
    qint64 bytes_total_ = 0;
};

}  // namespace corvane
