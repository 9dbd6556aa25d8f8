#pragma once
// Counts the Qt warnings and critical messages (QML's among them) sent while
// it lives, passing each on to the handler installed before it. One at a
// time per process.

#include <QtGlobal>

namespace corvane::test {

class QtWarningCount {
public:
    QtWarningCount() {
        count_ = 0;
        previous_ = qInstallMessageHandler(&QtWarningCount::handle);
    }
    ~QtWarningCount() { qInstallMessageHandler(previous_); }
    QtWarningCount(const QtWarningCount&) = delete;
    QtWarningCount& operator=(const QtWarningCount&) = delete;

    int count() const { return count_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg || type == QtCriticalMsg) {
            ++count_;
        }
        previous_(type, context, message);
    }

    inline static int count_ = 0;
    inline static QtMessageHandler previous_ = nullptr;
};

}  // namespace corvane::test
