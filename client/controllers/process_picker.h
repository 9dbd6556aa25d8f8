#pragma once
// The "Running process" picker (QML singleton ProcessPicker): while its
// monitor runs it looks for new processes once a second and lists each new
// executable (by full path) in its ProcessPickerModel, from which the user
// ticks programs. Ignored paths are compared exactly (letter case included);
// the client's own process is never listed.
//
// Threads: GUI thread only.

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <string>
#include <unordered_set>

class QQmlEngine;
class QJSEngine;
class QTimer;

namespace corvane {

class ProcessPickerModel;

class ProcessPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(uint numSelected READ numSelected NOTIFY numSelectedProcessesChanged)
public:
    // How often the running monitor looks for new processes.
    static constexpr int kScanIntervalMs = 1000;

    // No default constructor: Qt 6.4 would construct the singleton itself
    // and pass over create(), and with it the provided instance.
    explicit ProcessPicker(QObject* parent);

    // The instance QML gets (QmlSingletons).
    static ProcessPicker* create(QQmlEngine*, QJSEngine*);

    // Virtual so that a test's picker can stand behind the singleton.
    virtual QObject* model() const;
    virtual uint numSelected() const;
    bool monitorRunning() const { return timer_ != nullptr; }

    Q_INVOKABLE virtual void startMonitor(QStringList ignoreList = {});
    Q_INVOKABLE virtual void stopMonitor();
    Q_INVOKABLE virtual QStringList getSelectedProcesses() const;
    Q_INVOKABLE void clear();
    // The path under which the running monitor would list a chosen program:
    // the local file the URL names, its links resolved as a process's
    // executable link has them; empty unless it is a regular file that
    // runs: one with the execute right, or a Windows program (".exe", in
    // any case) that Wine runs.
    Q_INVOKABLE QString executablePath(const QUrl& url) const;

    // One pass over the running processes (the monitor's tick).
    void scanProcesses();

signals:
    void numSelectedProcessesChanged(uint val);

private:
    ProcessPickerModel* model_;
    QTimer* timer_ = nullptr;
    std::unordered_set<std::wstring> ignored_;
    std::unordered_set<std::uint32_t> seen_;
};

// The full path of a process's executable, read whole however long it is;
// empty when it cannot be read.
std::wstring get_process_module_path(std::uint32_t pid);

}  // namespace corvane
