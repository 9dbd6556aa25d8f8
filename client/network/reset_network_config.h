#pragma once
// Repairs the network configuration by running thirteen ipconfig and netsh
// commands one after the other through the command runner, reporting each
// step, the success or the first failure. A command that exits with any
// code of 0 or above counts as done; a crash, a negative code or a command
// that cannot be started ends the sequence. GUI thread only: the running
// command is watched from the event loop.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

namespace corvane {

class CommandRunner;
class RunningCommand;

class ResetNetworkConfig : public QObject {
    Q_OBJECT
public:
    struct Step {
        QString program;
        QStringList arguments;
    };
    static const std::vector<Step>& commands();

    // Null runner: the installed one, looked up at each step.
    explicit ResetNetworkConfig(QObject* parent = nullptr, std::shared_ptr<CommandRunner> runner = nullptr);
    ~ResetNetworkConfig() override;

    void start();
    void stop();

    bool running() const { return running_; }

    // How often a running command is looked at.
    void setPollInterval(std::chrono::milliseconds interval) { poll_.setInterval(interval); }

signals:
    void success();
    void step_changed(int curStep);
    void error(QString err);

private slots:
    void process_finished(int exitCode, bool crashed);

private:
    void next_step();
    void poll();
    void fail();

    std::shared_ptr<CommandRunner> runner_;
    std::unique_ptr<RunningCommand> process_;
    QTimer poll_;
    bool stopped_ = false;
    bool running_ = false;
    unsigned step_ = 0;
};

}  // namespace corvane
