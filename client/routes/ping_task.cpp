/*
 * Starts a route-pinging run and carries its results back to the GUI thread. start() fills the
 * options, takes the effort from plan() and hands the host a job that calls the library with a
 * Control block as user datum. Callbacks reach the task through post(), except measured pings,
 * which go into the report under a lock. on_done() releases the block's hold on itself and queues
 * complete(), which emits done and may send the report. Control::mutex guards the report pointer
 * between threads; start_mutex settles whether a late job may still start a run.
 */
#include "client/routes/ping_task.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QPointer>

#include <boost/format.hpp>

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/core/disk_storage.h"
#include "client/app/event_service.h"
#include "client/log/log.h"
#include "client/routes/ping_rule_monitor.h"
#include "client/routes/user_ping_report.h"
#include "libcorvane/api/ping_protocols.h"

namespace corvane {

// What the library's callbacks reach: shared by the task and, while a run
// lasts, by the run itself.
struct PingTask::Control : std::enable_shared_from_this<Control> {
    // GUI thread only.
    QPointer<PingTask> task;

    // Guards `report` and `self`.
    std::mutex mutex;
    // Null once the task is gone or its report has been handed off.
    UserPingReport* report = nullptr;
    // Keeps the block alive from the run's start until its last callback.
    std::shared_ptr<Control> self;

    // Guards the decision whether the start job still starts a run.
    std::mutex start_mutex;
    // Set by start() when the job had not run by the time waiting ended; the job checks it before
    // anything else.
    bool abandoned = false;
    // Separates a job that ran and failed from one that never ran; only the latter still has to be
    // stopped.
    bool job_ran = false;
    bool job_succeeded = false;
};

namespace {

// Expects lo <= hi; for a reversed pair the result would depend on which bound is tested first.
std::int64_t clamp(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return v > hi ? hi : v < lo ? lo : v;
}

}  // namespace

// More accuracy means fewer parallel streams. Without an accuracy, streams stays 0 and the
// protocol is not checked; an unknown protocol gives an empty result only when the built-in ranges
// are needed.
std::optional<PingTask::Plan> PingTask::plan(int protocol, std::optional<std::int64_t> accuracy,
                                             std::optional<std::int32_t> threads_min,
                                             std::optional<std::int32_t> threads_max, bool quick) {
    using Upper = libcorvane::UpperPingProtocols;
    Plan plan;
    if (accuracy) {
        // 64-bit arithmetic: no setting or rule value overflows it.
        const std::int64_t p = *accuracy;
        std::optional<std::int64_t> streams;
        if (threads_min && threads_max && *threads_min <= *threads_max) {
            const std::int64_t lo = *threads_min;
            const std::int64_t hi = *threads_max;
            // Accuracy 0 gives the upper end and 100 the lower. For a rule of 10..50 and accuracy
            // 25 this is 50 - 40 * 25 / 100 = 40; accuracy 150 gives -10, which is raised to 10.
            const std::int64_t from_rule = clamp(hi - (hi - lo) * p / 100, lo, hi);
            // A rule of 0..8 at accuracy 100 yields 0, which would read as the library's default,
            // so the built-in ranges take over.
            if (from_rule >= 1) {
                streams = from_rule;
            }
        }
        if (!streams) {
            switch (protocol) {
                // Accuracy 50 gives 45 streams for ICMP, 40 for TCP and 15 for UDP. The division
                // drops fractions: UDP at 25 is 20 - 2 = 18.
                case Upper::kIcmp: streams = clamp(60 - 30 * p / 100, 30, 60); break;
                case Upper::kTcp:
                case Upper::kTcpAndUdp: streams = clamp(60 - 40 * p / 100, 20, 60); break;
                case Upper::kUdp: streams = clamp(20 - 10 * p / 100, 10, 20); break;
                default: return std::nullopt;
            }
        }
        plan.streams = static_cast<std::uint64_t>(*streams);
    }
    if (protocol == Upper::kTcp || protocol == Upper::kUdp || protocol == Upper::kTcpAndUdp) {
        plan.experiments = 1;
        plan.pings_per_connection = 3;
    } else {
        // Quick mode makes a difference only here: the TCP and UDP protocols get one experiment
        // either way. pings_per_connection stays 0 in this branch.
        plan.experiments = quick ? 1 : 3;
    }
    return plan;
}

PingTask::PingTask(std::shared_ptr<ClientBase> host, bool quick, bool sendReport, QObject* parent,
                   PingRoutes ping_routes)
    : QObject(parent),
      host_(std::move(host)),
      report_(new UserPingReport(this)),
      quick_(quick),
      sendReport_(sendReport),
      ping_routes_(std::move(ping_routes)),
      control_(std::make_shared<Control>()) {
    // Set after construction of the block, which knows the task only through a QPointer and so
    // does not keep it alive.
    control_->task = this;
    control_->report = report_;
}

PingTask::~PingTask() {
    // A run that goes on writes into no report of ours from now on.
    std::lock_guard lock(control_->mutex);
    control_->report = nullptr;
}

bool PingTask::fail() {
    // A slot may delete the task during this signal, so nothing here or in start() touches a
    // member afterwards.
    emit done(false);
    return false;
}

bool PingTask::start() {
    report_->start_time = std::chrono::steady_clock::now();
    if (!report_->finalization_started) {
        report_->body.insert(QStringLiteral("smart_optimization"), options.continents != 0);
    }
    // A raw pointer, which holds no reference; the job sets `self` to keep the block alive for the
    // callbacks.
    options.user_data.pointer = control_.get();
    options.on_ranges_defined = &PingTask::on_ranges_defined;
    options.on_continents_defined = &PingTask::on_continents_defined;
    options.on_ping_measured = &PingTask::on_ping_measured;
    options.on_route_analyzed = &PingTask::on_route_analyzed;
    options.on_ping_limit_reached = &PingTask::on_ping_limit_reached;
    options.on_done = &PingTask::on_done;

    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        Log::error("Core application is not created");
        return fail();
    }
    auto* monitor = qobject_cast<PingRuleMonitor*>(CorvaneApp::pingRuleMonitor());
    if (monitor == nullptr) {
        Log::error("Remote rule updater is not created");
        return fail();
    }
    if (const auto limit = monitor->rateLimit()) {
        // The monitor stores no negative limit, so the conversion to unsigned keeps the value.
        options.rate_limit_threshold = static_cast<std::uint64_t>(static_cast<std::int64_t>(*limit));
        options.has_rate_limit_threshold = true;
    }
    using Upper = libcorvane::UpperPingProtocols;
    // The user's choice comes first, then the service's rule, then ICMP. With no user choice and a
    // remote code of kTcp, the plan is made for TCP.
    int protocol = Upper::m_user_protocols.load();
    if (protocol == Upper::kNotSet) protocol = Upper::m_remote_protocols.load();
    if (protocol == Upper::kNotSet) protocol = Upper::kIcmp;

    std::optional<std::int64_t> accuracy;
    if (DiskStorage* storage = app->storage()) {
        bool ok = false;
        const qlonglong value = storage->optimization_accuracy.value().toLongLong(&ok);
        // Text that is not an integer leaves the accuracy empty, and plan() then leaves the number
        // of streams to the library.
        if (ok) accuracy = value;
    }
    const auto chosen = plan(protocol, accuracy, monitor->threadsMin(), monitor->threadsMax(), quick_);
    if (!chosen) {
        Log::error("Cannot compute streams number because protocol is undefined");
        return fail();
    }
    options.streams = chosen->streams;
    options.experiments = chosen->experiments;
    options.pings_per_connection = chosen->pings_per_connection;

    if (!host_) {
        Log::error("Posted function failed");
        return fail();
    }
    std::vector<libcorvane::BridgeServerID> ids;
    ids.reserve(bridgeIds.size());
    for (const auto id : bridgeIds) ids.push_back(libcorvane::BridgeServerID{id});
    bridgeIds.clear();
    // The job owns copies of the options and ids and a reference to the block, not the task, so it
    // stays valid if it runs after start() has returned or the task is gone.
    auto job = [control = control_, ping_routes = ping_routes_, run = options, ids = std::move(ids)]() mutable {
        // Held until the job ends, including the library call, so start() cannot read the flags
        // halfway through. The callbacks do not take this mutex.
        std::lock_guard start_lock(control->start_mutex);
        if (control->abandoned) {
            return;  // start() has given up and reported done(false) already
        }
        control->job_ran = true;
        // Taken inside the job so that it points into the ids of the very job object that runs. An
        // empty list becomes null with count 0.
        run.bridge_ids = ids.empty() ? nullptr : ids.data();
        run.bridge_count = ids.size();
        {
            std::lock_guard lock(control->mutex);
            // Must precede the library call, since callbacks may arrive before it returns. The
            // lock is released before that call because on_ping_measured() and on_done() take the
            // same mutex.
            control->self = control;
        }
        const libcorvane::Error error = ping_routes(&run);
        if (error) {
            {
                std::lock_guard lock(control->mutex);
                // No run started, so no on_done() will release the block; without this it would
                // hold itself forever.
                control->self.reset();
            }
            Log::error(std::string("Cannot start network map update task: ") + error.message());
            return;
        }
        Log::debug("NetworkMap task started");
        control->job_succeeded = true;
    };
    try {
        host_->post_and_wait(std::move(job));
    } catch (const std::exception& e) {
        // Not a return: the job may have run, or be running, despite the exception. The flags
        // below decide.
        Log::error(std::string("Cannot start network map update task: ") + e.what());
    }
    bool started = false;
    {
        // If the job is running, this waits for it to finish. If it has not begun, setting
        // `abandoned` under this lock guarantees that it will start no run later.
        std::lock_guard start_lock(control_->start_mutex);
        started = control_->job_ran && control_->job_succeeded && !host_->stopping();
        if (!control_->job_ran) {
            control_->abandoned = true;
        }
    }
    if (!started) {
        Log::error("Posted function failed");
        return fail();
    }
    return true;
}

void PingTask::post(CORVANE_USER_DATA user_data, const char* error_text, std::function<void(PingTask&)> work) {
    auto* control = static_cast<Control*>(user_data.pointer);
    try {
        // Turns the raw user datum into a shared reference, so the block outlives the queued work
        // even if the run ends first.
        auto keep = control->shared_from_this();
        CorvaneApp::postToMainThread(QCoreApplication::instance(), [keep, work = std::move(work)] {
            // Checked on the GUI thread when the work runs, not when it is queued; the task may
            // have been deleted in between.
            if (PingTask* task = keep->task) {
                work(*task);
            }
        });
    } catch (const std::exception& e) {
        Log::error(std::string(error_text) + e.what());
    }
}

void PingTask::on_continents_defined(std::uint8_t continents, CORVANE_USER_DATA user_data) {
    post(user_data, "Cannot handle defined continents: ",
         [continents](PingTask& task) { emit task.continent_defined(continents); });
}

void PingTask::on_ranges_defined(std::uint64_t routes, std::uint64_t experiments, std::uint64_t threads,
                                 CORVANE_USER_DATA user_data) {
    post(user_data, "Cannot handle defined ranges: ", [routes, experiments, threads](PingTask& task) {
        // Once finalization has begun the body is left as it is; the signal below still goes out.
        if (task.report_ && !task.report_->finalization_started) {
            task.report_->body.insert(QStringLiteral("threads"), static_cast<std::int32_t>(threads));
            task.report_->body.insert(QStringLiteral("pings_per_bridge"), static_cast<std::int32_t>(experiments));
        }
        emit task.ranges_defined(static_cast<int>(routes), static_cast<int>(experiments));
    });
}

void PingTask::on_ping_measured(libcorvane::BridgeServerID bridge, std::uint32_t protocol, std::uint8_t ip_version,
                                libcorvane::Ping value, CORVANE_USER_DATA user_data) {
    auto* control = static_cast<Control*>(user_data.pointer);
    try {
        // Held while the sample is added, so neither the destructor nor the hand-off in complete()
        // can take the report away in the middle of it.
        std::lock_guard lock(control->mutex);
        if (control->report != nullptr) {
            control->report->add_sample(static_cast<std::int32_t>(bridge.value), static_cast<std::int32_t>(protocol),
                                        ip_version, value);
        }
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot handle measured ping: ") + e.what());
    }
}

void PingTask::on_route_analyzed(std::uint8_t continent, CORVANE_USER_DATA user_data) {
    post(user_data, "Cannot handle analyzed route: ",
         [continent](PingTask& task) { emit task.route_analyzed(continent); });
}

void PingTask::on_ping_limit_reached(CORVANE_USER_DATA user_data) {
    post(user_data, "Cannot handle detected ping limit: ", [](PingTask& task) {
        // complete() reads this flag, so this work has to run before the one on_done() queues.
        task.pingLimitReached_ = true;
        emit task.ping_limit_reached();
    });
}

void PingTask::on_done(int status, const CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                       CORVANE_USER_DATA user_data) {
    auto* control = static_cast<Control*>(user_data.pointer);
    std::shared_ptr<Control> keep;
    {
        std::lock_guard lock(control->mutex);
        // The block stops owning itself here, and `keep` holds it until post() has taken its own
        // reference.
        keep = std::move(control->self);
    }
    // Copied because complete() runs later on the GUI thread, when the library's pointer may no
    // longer be valid.
    const CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC copy =
        statistic != nullptr ? *statistic : CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC{};
    post(user_data, "Cannot handle completed task: ", [status, copy](PingTask& task) { task.complete(status, copy); });
}

void PingTask::complete(int status, const CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC& statistic) {
    Log::debug("NetworkMap task done");
    if (status != 0) {
        Log::error(std::string("Task to update network map completed with error: ") + corvane_error_to_string(status));
    }
    // A slot connected to done may delete the task; `alive` is therefore tested before any member
    // is read again.
    QPointer<PingTask> alive(this);
    // A run that hit the ping limit is reported as unsuccessful even with status 0. Its samples
    // can still be sent below, as can those of a run that ended with an error.
    emit done(status == 0 && !pingLimitReached_);
    if (!alive || !sendReport_ || !report_->has_samples()) {
        return;
    }
    if (!report_->finalization_started && statistic.total != 0) {
        report_->body.insert(QStringLiteral("ping_attempts__total"), static_cast<qint64>(statistic.total));
        report_->body.insert(QStringLiteral("ping_attempts__success"), static_cast<qint64>(statistic.answered));
        if (statistic.limit_reached_after) {
            report_->body.insert(QStringLiteral("ratelimit_at"), static_cast<qint64>(*statistic.limit_reached_after));
        }
    }
    EventService* events = CorvaneApp::eventService();
    if (events == nullptr) {
        Log::error("Cannot send the report because event service is not defined");
        return;
    }
    {
        // The run has ended; the report now lives on its own.
        std::lock_guard lock(control_->mutex);
        control_->report = nullptr;
    }
    UserPingReport* report = report_;
    // Connected before sending, so a report that finishes at once is deleted too.
    connect(report, &UserPingReport::finished, report, &QObject::deleteLater);
    report->finalize_and_send(events);
    // Moves the report out of the task's ownership; otherwise deleting the task would delete a
    // report still being sent.
    report->setParent(CorvaneApp::instance());
}

}  // namespace corvane
