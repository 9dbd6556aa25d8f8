#pragma once
// Process priorities for the PC-boost switches: a game whose first proxied
// connection opens is raised to HIGH (its class before is remembered, with
// the handle of that very process) and put back when its last connection
// closes; every 15 s the listed Windows background programs are lowered to
// IDLE. Both switches are read from the settings store when needed.
//
// Names are executable file names (/proc/<pid>/exe), never the command
// name a process chooses for itself. The revert acts only on the process
// that was raised: a process that has gone (its id perhaps reused) is
// reported as a failed open and left alone.
//
// Threads: GUI thread.

#include <QObject>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace corvane {

class Connection;
class DiskStorage;
class ProcessHandle;
using ProcessID = std::uint32_t;

class ProcessTweaker : public QObject {
    Q_OBJECT
public:
    ProcessTweaker(DiskStorage* storage, QObject* parent);

    // Starts the background pass timer, once.
    void start();
    void on_first_app_connection_created(const std::shared_ptr<Connection>& connection);
    void on_last_app_connection_closed(ProcessID process_id);
    void decrease_system_services_priorities();
    void raise_priority(std::shared_ptr<ProcessHandle> process);

    // The executable names of the background pass, lower case.
    static const std::unordered_set<std::wstring>& system_services();
    static constexpr std::chrono::milliseconds kPassInterval{15000};

    // For tests: what is remembered.
    bool has_saved_priority(ProcessID pid) const { return saved_priorities_.count(pid) != 0; }
    std::size_t saved_priority_count() const { return saved_priorities_.size(); }
    bool access_denied(ProcessID pid) const { return access_denied_pids_.count(pid) != 0; }

private:
    struct Saved {
        std::uint32_t priority_class = 0;
        std::shared_ptr<ProcessHandle> process;
    };

    DiskStorage* storage_;
    bool started_ = false;
    std::unordered_set<ProcessID> access_denied_pids_;
    std::unordered_map<ProcessID, Saved> saved_priorities_;
};

}  // namespace corvane
