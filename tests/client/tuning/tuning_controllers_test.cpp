// The tuning controllers on the application object (doubles of its
// neighbours), a settings store in a temporary folder and a system model
// of each test's own: FpsBoostController, RamOptimizer, SysMonController.

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <linux/capability.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/controllers/fps_boost_controller.h"
#include "client/controllers/ram_optimizer.h"
#include "client/controllers/sys_mon_controller.h"
#include "client/core/disk_storage.h"
#include "client/platform/model/command_runner.h"
#include "client/platform/model/model_command_runner.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/registry_hive.h"
#include "client/platform/model/registry_key.h"
#include "client/platform/model/system_model.h"
#include "client/platform/process/privileges.h"
#include "client/platform/process/process_memory.h"
#include "client/platform/system/pdh.h"
#include "client/platform/system/system_info.h"
#include "client/tuning/energy_efficient_ethernet.h"
#include "client/tuning/frame_timing_feed.h"
#include "client/tuning/power_config.h"
#include "client/tuning/process_tweaker.h"
#include "compat/frametiming/frame_timing.h"
#include "compat/frametiming/present_reporter.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/tuning/tuning_fixture.h"

using namespace corvane;
using namespace app_test;

namespace {

// Answers the model's tools, but holds every query ("... query ..." and
// "queryex") until the test lets one go.
class HeldQueries : public CommandRunner {
public:
    std::unique_ptr<RunningCommand> start(const CommandLine& command) override {
        // The size test comes first because the second argument is read. "queryex SysMain" matches
        // on its first argument and "behavior query disableLastAccess" on its second; "behavior
        // set ..." matches neither and passes straight through.
        const bool query = command.arguments.size() >= 2 &&
                           (command.arguments[0] == "queryex" || command.arguments[1] == "query");
        if (query) {
            // Counted before the wait, so a test can see that a query has arrived while it is
            // still held. The wait blocks the thread that called start(), so a query made on the
            // test's own thread would hang the test.
            ++queries;
            released.acquire();
        }
        // The model is asked only after the release, so a held query reports the state at the time
        // it is let go, not at the time it was asked.
        return model.start(command);
    }
    // Atomic because pool threads count here while the test thread reads.
    std::atomic<int> queries{0};
    // Starts with no permits: each release() lets one query through, and release(2) lets two.
    QSemaphore released;
    ModelCommandRunner model;
};

// A process that reports presents to the feed at a rate, until killed.
class Presenter {
public:
    // The feed path is worked out before the fork, so parent and child agree on it. The child
    // never leaves this constructor; the parent returns at once with the child's pid. gpu_busy_us
    // is reported with each present.
    explicit Presenter(double rate, std::uint64_t gpu_busy_us = 0) {
        const auto feed = frame_timing_feed_path().string();
        pid_ = ::fork();
        if (pid_ == 0) {
            frametiming::PresentReporter reporter(feed);
            // The period is in nanoseconds: a rate of 144 gives 6944444 and a rate of 30 gives
            // 33333333.
            const auto period = static_cast<std::int64_t>(1e9 / rate);
            auto next = frametiming::PresentReporter::monotonic_ns();
            while (true) {
                reporter.report(gpu_busy_us);
                // Moves along a fixed schedule instead of sleeping a full period after each
                // report, so the time spent reporting does not lower the rate.
                next += period;
                const auto now = frametiming::PresentReporter::monotonic_ns();
                const auto wait = next - now;
                if (wait > 0) {
                    // nanosleep wants the nanoseconds below one second, so the wait is split:
                    // 33333333 becomes 0 s and 33333333 ns.
                    timespec pause{static_cast<time_t>(wait / 1000000000), static_cast<long>(wait % 1000000000)};
                    ::nanosleep(&pause, nullptr);
                } else {
                    // Like a display's refresh, a frame missed while the
                    // machine was busy is not made up with a burst: the rate
                    // never reads above the one asked for.
                    next = now;
                }
            }
        }
    }
    // The child loops for ever, so it has to be killed. The waitpid then reaps it, and no zombie
    // stays behind for later tests that look at processes.
    ~Presenter() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    std::uint32_t pid() const { return static_cast<std::uint32_t>(pid_); }

private:
    pid_t pid_ = -1;
};

// A child that keeps one core busy.
class Spinner {
public:
    Spinner() {
        pid_ = ::fork();
        if (pid_ == 0) {
            // volatile keeps the compiler from removing a loop whose result nobody reads.
            volatile unsigned long n = 0;
            while (true) ++n;
        }
    }
    ~Spinner() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
};

// A child that waits to be killed: a process the clean-up may empty
// (where the test's user namespace hides the host's).
class Waiter {
public:
    Waiter() {
        pid_ = ::fork();
        // pause() returns once a signal handler has run, hence the loop around it.
        if (pid_ == 0) {
            while (true) ::pause();
        }
    }
    ~Waiter() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
};

// The machine's busy share over a second, as top reports it.
double top_cpu_busy() {
    // Three samples half a second apart. Each summary line overwrites idle, so the last sample
    // decides; top's first one covers the time since boot and would say little about the present
    // load.
    FILE* out = ::popen("top -b -d 0.5 -n 3", "r");
    double idle = -1;
    char line[512];
    while (out != nullptr && std::fgets(line, sizeof line, out) != nullptr) {
        if (std::strncmp(line, "%Cpu(s):", 8) == 0) {
            const char* at = std::strstr(line, " id,");
            if (at != nullptr) {
                // Walks left from " id," over digits, points and blanks to the start of the
                // number. In "0.0 ni, 98.5 id," it stops after the comma and atof skips the blank,
                // giving 98.5 idle and so 1.5 busy. "ni,100.0 id," works as well, with no blank at
                // all.
                const char* start = at;
                while (start > line && (std::isdigit(static_cast<unsigned char>(start[-1])) || start[-1] == '.' ||
                                        start[-1] == ' ')) {
                    --start;
                }
                idle = std::atof(start);
            }
        }
    }
    if (out != nullptr) ::pclose(out);
    // A result of -1 means that top could not be run or printed no idle figure; the caller checks
    // for it.
    return idle < 0 ? -1 : 100 - idle;
}

// The registry key of the core parking setting. The test below reads its ValueMax and later has
// the model refuse writes to it.
const std::wstring kParking =
    L"SYSTEM\\CurrentControlSet\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00"
    L"\\0cc5b647-c1df-4637-891a-dec35c318583";

}  // namespace

// Qt Test runs initTestCase() once, and then init() and cleanup() around each of the other private
// slots. The application, its services and the settings store are made in main() and shared by all
// tests, so init() erases the settings that a test may have left. The model's folder, the log
// recorder and the sys tree are new for each test.
class TuningControllersTest : public QObject {
    Q_OBJECT
public:
    TuningControllersTest(std::shared_ptr<TestServices> services, TempStorage& store)
        : services_(std::move(services)), store_(store) {}

private:
    CorvaneApp* app() const { return CorvaneApp::instance(); }

    // A controller made by the test and gone at its end.
    template <typename T, typename... Args>
    T* make(Args&&... args) {
        auto* made = new T(std::forward<Args>(args)...);
        // Kept as QObject, whose virtual destructor makes the deletion right for each controller
        // type. cleanup() empties the list before it takes down what the controllers use.
        owned_.emplace_back(made);
        return made;
    }

    // A physical adapter under a sys tree of the test's own, not a VM.
    void machine_fixture() {
        // Assigning a new folder also removes the tree of the test before.
        sys_ = std::make_unique<QTemporaryDir>();
        const std::filesystem::path sys = sys_->path().toStdString();
        const auto net = sys / "class" / "net" / "corveth5";
        std::filesystem::create_directories(net);
        std::ofstream(net / "ifindex") << "5\n";
        std::ofstream(net / "address") << "52:54:00:aa:bb:cc\n";
        std::ofstream(net / "addr_len") << "6\n";
        std::ofstream(net / "flags") << "0x1003\n";
        std::filesystem::create_directories(sys / "devices" / "dev5");
        std::filesystem::create_directories(sys / "drivers" / "e1000e");
        // The chain the sysfs reader can follow is net/corveth5/device to devices/dev5, and from
        // there driver to drivers/e1000e. An interface with a device link is what sets hardware
        // apart from a virtual interface on Linux.
        std::filesystem::create_symlink(sys / "drivers" / "e1000e", sys / "devices" / "dev5" / "driver");
        std::filesystem::create_symlink(sys / "devices" / "dev5", net / "device");
        std::filesystem::create_directories(sys / "class" / "dmi" / "id");
        std::ofstream(sys / "class" / "dmi" / "id" / "sys_vendor") << "Corvane Labs\n";
        std::ofstream(sys / "class" / "dmi" / "id" / "product_name") << "Bench Box\n";
        // The root is switched only when the tree is complete, so nobody reads a half-built
        // adapter.
        SystemModel::set_sys_root(sys);
        // Replaces the processor's own answer. Without it, a run inside a virtual machine would
        // make SysMonController unavailable, as the "virtual machine" case below shows on purpose
        // through the same hook.
        set_hypervisor_signature_reader([] { return std::string(12, '\0'); });
    }

private slots:
    void initTestCase() {
        app()->init(&store_.storage);
        // The core comes up asynchronously, so the event loop has to run until it reports that it
        // has started.
        QTRY_VERIFY_WITH_TIMEOUT(app()->coreStarted(), 10000);
    }

    void init() {
        model_ = std::make_unique<QTemporaryDir>();
        SystemModel::set_root(model_->path().toStdString());
        // Done after the root has moved, so that no power plan state kept from the previous test's
        // model is carried into this one.
        PowerConfig::forget_for_tests();
        log_ = app_test::LogRecorder::install();
        services_->questions.clear();
        store_.storage.user_asked_to_disabled_eee.erase();
        store_.storage.prioritize_games.erase();
        store_.storage.ram_optimizer_exceptions_json.erase();
        store_.storage.sys_monitor_enabled.erase();
        machine_fixture();
        // Made new for each test, so the requests it lists are those of the running test only.
        cleanup_scope_ = std::make_unique<CleanUpScope>();
    }

    // The order matters. Controllers go first, then the pool is drained, because a query still
    // running there uses the command runner and the model. Only after that are the process-wide
    // hooks put back, since the next test would otherwise inherit them.
    // machinesThatCannotBeMeasuredAreUnavailable() also calls this by hand between its cases.
    void cleanup() {
        owned_.clear();
        QThreadPool::globalInstance()->waitForDone();
        cleanup_scope_.reset();
        set_file_cache_source_for_tests({});
        // Waits before the sys root changes back, so that no restart still under way finds the
        // real /sys in place of the test's tree.
        wait_for_adapter_restarts();
        CommandRunner::install(nullptr);
        set_memory_status_source_for_tests({});
        set_hypervisor_signature_reader({});
        set_frame_timing_proc_root_for_tests({});
        // Injected failures belong to the process and not to a controller; setting success clears
        // them for the next test.
        for (const char* call : {"pmConsumeFrames", "pmPollDynamicQuery", "pmOpenSession"}) {
            frametiming::fail_call(call, kPmSuccess);
        }
        SystemModel::set_sys_root("/sys");
        Log::reset_for_tests();
    }

    // ---- FpsBoostController ----

    void aQueryRunsOnceAndItsResultComesBackAsANotify() {
        auto runner = std::make_shared<HeldQueries>();
        CommandRunner::install(runner);
        auto* controller = make<FpsBoostController>(app());
        QSignalSpy changed(controller, &FpsBoostController::disableNtfsLastAccessChanged);
        // The first read answers from the cache, which is still false, and starts the query in the
        // background.
        QVERIFY(!controller->property("disableNtfsLastAccess").toBool());
        QTRY_COMPARE(runner->queries.load(), 1);
        QVERIFY(controller->cache(FpsBoostController::NtfsLastAccess).queryPending);
        // Reads made while a query is pending answer from the cache and start nothing. The short
        // wait gives a wrongly started query time to be counted.
        controller->property("disableNtfsLastAccess");
        controller->property("disableNtfsLastAccess");
        QTest::qWait(50);
        QCOMPARE(runner->queries.load(), 1);

        // Changes the model while the query is held, so the query finds a value other than the
        // cached false and has something to notify.
        QVERIFY(set_ntfs_through_model(true));
        runner->released.release();
        // The result comes back to the controller through the event loop, which QTRY_COMPARE keeps
        // running.
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QVERIFY(!controller->cache(FpsBoostController::NtfsLastAccess).queryPending);
        // The page reads again on the notify: one more query, which finds no change.
        QVERIFY(controller->property("disableNtfsLastAccess").toBool());
        // This permit is for the query begun by the read just above; without it, that query would
        // stay pending.
        runner->released.release();
        QTRY_VERIFY(!controller->cache(FpsBoostController::NtfsLastAccess).queryPending);
        QCOMPARE(changed.size(), 1);
    }

    void aWriteDuringAQueryWins() {
        auto runner = std::make_shared<HeldQueries>();
        CommandRunner::install(runner);
        auto* controller = make<FpsBoostController>(app());
        QSignalSpy changed(controller, &FpsBoostController::disableNtfsLastAccessChanged);
        controller->property("disableNtfsLastAccess");
        QTRY_COMPARE(runner->queries.load(), 1);
        // A write runs "behavior set", which HeldQueries does not hold, so it completes and
        // notifies while the earlier query is still waiting.
        QVERIFY(controller->setProperty("disableNtfsLastAccess", true));
        // The flag tells the pending query's result that a newer write has overtaken it. It is
        // cleared when that result arrives and is dropped.
        QVERIFY(controller->cache(FpsBoostController::NtfsLastAccess).setDuringQuery);
        QCOMPARE(changed.size(), 1);
        runner->released.release();  // the stale query reads "disabled" as well, but is dropped
        QTRY_VERIFY(!controller->cache(FpsBoostController::NtfsLastAccess).queryPending);
        QVERIFY(!controller->cache(FpsBoostController::NtfsLastAccess).setDuringQuery);
        // Still one notify, the one from the write: the dropped result sends none.
        QCOMPARE(changed.size(), 1);
        QVERIFY(controller->cache(FpsBoostController::NtfsLastAccess).value);
    }

    void coreParkingSwitchesAndAFailureShowsTheDialog() {
        auto* controller = make<FpsBoostController>(app());
        QSignalSpy changed(controller, &FpsBoostController::disableCoreParkingChanged);
        QVERIFY(controller->setProperty("disableCoreParking", true));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        RegistryKey key;
        // Starts at a value other than 0, so a read that stored nothing could not pass for the
        // expected 0.
        std::uint32_t value = 7;
        QVERIFY(key.open(kRegistryLocalMachine, kParking, false, kRegistryView64) && key.read_dword(L"ValueMax", value));
        QCOMPARE(value, 0u);

        // Reset: in effect, so it writes false, which enables parking again.
        controller->resetDisableCoreParking();
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        // Parking is enabled by now, so a second reset has nothing to undo and sends no notify.
        controller->resetDisableCoreParking();
        QCOMPARE(changed.size(), 2);

        // From here on the model refuses writes to the key, which makes the next switch fail.
        SystemModel::registry().refuse_writes(RegistryHiveRoot::LocalMachine, kParking, true);
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        QVERIFY(controller->setProperty("disableCoreParking", true));
        QCOMPARE(changed.size(), 2);
        QVERIFY(log_->contains("0 Error: Cannot switch state - Failed to switch state of Core Parking"));
        // After the refused write the cache holds the requested value, although no notify was
        // sent. hasDisableCoreParkingChanged() is measured against that cache: false differs from
        // it and true does not.
        QVERIFY(controller->cache(FpsBoostController::CoreParking).value);
        QVERIFY(controller->hasDisableCoreParkingChanged(false));
        QVERIFY(!controller->hasDisableCoreParkingChanged(true));
    }

    void servicesNotifyTheStateReadBack() {
        // ScriptedCmd lets each cmd call succeed but has sc report RUNNING, so the request and the
        // state read back disagree.
        auto runner = std::make_shared<ScriptedCmd>();
        CommandRunner::install(runner);
        auto* controller = make<FpsBoostController>(app());
        QSignalSpy superfetch(controller, &FpsBoostController::disableSuperFetchChanged);
        QSignalSpy search(controller, &FpsBoostController::disableWindowsSearchChanged);
        // cmd ends, but the service still runs.
        controller->setDisableSuperFetch(true);
        // The notify carries the state read back, false, and not the true that was asked for.
        QCOMPARE(superfetch.size(), 1);
        QCOMPARE(superfetch.at(0).at(0).toBool(), false);
        controller->setDisableWindowsSearch(true);
        QCOMPARE(search.at(0).at(0).toBool(), false);
    }

    void prioritySwitchesWriteAndNotifyEveryTime() {
        auto* controller = make<FpsBoostController>(app());
        QSignalSpy changed(controller, &FpsBoostController::maxGamesPriorityChanged);
        controller->setMaxGamesPriority(false);
        controller->setMaxGamesPriority(false);
        // Two writes of the same value give two notifies: this setter does not compare with the
        // old value. The property write and the reset below bring the count to four.
        QCOMPARE(changed.size(), 2);
        controller->setProperty("maxGamesPriority", true);
        QVERIFY(store_.storage.prioritize_games.value().toBool());
        controller->resetMaxGamesPriority();
        QVERIFY(!controller->maxGamesPriority());
        QCOMPARE(changed.size(), 4);
        // The tweaker is a child object of the controller and is deleted along with it.
        QCOMPARE(controller->tweaker()->parent(), controller);
        QVERIFY(log_->contains("4 Starting ProcessTweaker"));
    }

    void thePowerPlanReadsBackFromTheSystem() {
        auto* controller = make<FpsBoostController>(app());
        QSignalSpy changed(controller, &FpsBoostController::enableUltimatePerfPlanChanged);
        QVERIFY(controller->isPowerConfigAvailable());
        QVERIFY(!controller->enableUltimatePerfPlan());
        controller->setProperty("enableUltimatePerfPlan", true);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QVERIFY(controller->enableUltimatePerfPlan());
        controller->resetEnableUltimatePerfPlan();
        // The reset of a plan that is on sends a second notify, this time with false.
        QCOMPARE(changed.at(1).at(0).toBool(), false);

        // Without a readable active scheme the plan reads off.
        RegistryKey schemes;
        QVERIFY(schemes.open(kRegistryLocalMachine, L"SYSTEM\\CurrentControlSet\\Control\\Power\\User\\PowerSchemes",
                             true, kRegistryView64));
        // Availability rests on this value alone here: the rest of the PowerSchemes key is left as
        // it was.
        QVERIFY(schemes.delete_value(L"ActivePowerScheme"));
        QVERIFY(!controller->isPowerConfigAvailable());
        QVERIFY(!controller->enableUltimatePerfPlan());
    }

    // The adapter here has EEE on in its driver key, but no adapter offers
    // the tweak: the check only turns the support flag off and asks
    // nothing (the page asks when the user turns an available tweak on).
    void eeeCheckAsksNothing() {
        auto* controller = make<FpsBoostController>(app());
        QSignalSpy supported(controller, &FpsBoostController::energyEffEthernetSupportedChanged);
        QSignalSpy changed(controller, &FpsBoostController::disableEnergyEffEthernetChanged);
        // Sets the scene: EEE is on and the support flag is still true, so the change to false
        // below comes from the check.
        QVERIFY(eee_enabled());
        QVERIFY(controller->energyEffEthernetSupported());
        controller->checkEnergyEfficientEthernet();
        // Called twice on purpose. Whatever the second check does, the support flag may change and
        // be signalled only once.
        controller->checkEnergyEfficientEthernet();
        QTRY_COMPARE(supported.size(), 1);
        QVERIFY(!controller->energyEffEthernetSupported());
        // Lets the remaining work end and its queued results arrive. The checks that nothing else
        // happened would otherwise run too early to mean anything.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(supported.size(), 1);
        QVERIFY(services_->questions.empty());
        QCOMPARE(changed.size(), 0);
        QVERIFY(!store_.storage.user_asked_to_disabled_eee.value().toBool());
        QVERIFY(SystemModel::journal().entries().empty());
    }

    void aRestartWithoutTheShutdownCapabilityFails() {
        if (::geteuid() != 0) {
            QSKIP("the restart's capability is root's");
        }
        auto* controller = make<FpsBoostController>(app());
        controller->restartComputer();
        // With the capability, the restart goes no further than the model's journal, so the
        // machine that runs the test stays up.
        QCOMPARE(SystemModel::journal().entries(), (std::vector<std::string>{"Restart requested: system restart"}));
        // Capabilities are per thread: this one gives CAP_SYS_BOOT up for good.
        std::thread([controller] {
            // A pid of 0 in the header means the calling thread, and the raw system calls change
            // only that thread. The test's main thread keeps its capabilities for the tests that
            // follow.
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
            ::syscall(SYS_capget, &header, data);
            // Capabilities are spread over 32-bit words. CAP_SYS_BOOT is 22, so this clears bit 22
            // of word 0. It goes from the permitted set as well, since a capability left there
            // could be raised again.
            data[CAP_SYS_BOOT / 32].permitted &= ~(1u << (CAP_SYS_BOOT % 32));
            data[CAP_SYS_BOOT / 32].effective &= ~(1u << (CAP_SYS_BOOT % 32));
            ::syscall(SYS_capset, &header, data);
            controller->restartComputer();
        }).join();
        QVERIFY(log_->contains("0 Error: Failed - Could not restart computer"));
        // The journal still holds only the first request; the refused one leaves no entry.
        QCOMPARE(SystemModel::journal().entries().size(), std::size_t{1});
    }

    void aControllerGoneBeforeItsQueryEndsIsLeftAlone() {
        auto runner = std::make_shared<HeldQueries>();
        CommandRunner::install(runner);
        {
            // A local object in a block of its own, so that it is destroyed while both of its
            // queries are still held on the pool.
            FpsBoostController controller(app());
            controller.property("disableNtfsLastAccess");
            controller.property("disableSuperFetch");
            QTRY_COMPARE(runner->queries.load(), 2);
        }
        // One permit for each held query. Their results are then posted with the controller
        // already gone, and processEvents() gives a wrong delivery the chance to show itself.
        runner->released.release(2);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();  // the queued results find no controller
    }

    // ---- SysMonController ----

    void usersHoldTheWorkerAndTheSettingStopsIt() {
        auto* monitor = make<SysMonController>(services_->overlay, &store_.storage);
        QVERIFY(monitor->available());
        QVERIFY(!monitor->cpuName().isEmpty());
        // Each start() adds a user and each stop() takes one away. The worker runs from the first
        // user until the last one leaves, so the first of the two stops changes only the count.
        monitor->start();
        monitor->start();
        QVERIFY(monitor->worker_running());
        monitor->stop();
        QCOMPARE(monitor->users(), 1);
        monitor->stop();
        QVERIFY(!monitor->worker_running());
        // One stop too many leaves the count at 0. If it went to -1, the next start() would bring
        // it only to 0.
        monitor->stop();
        QCOMPARE(monitor->users(), 0);

        QSignalSpy enabled(monitor, &SysMonController::enabledChanged);
        monitor->start();
        // Turning the setting off drops all users at once, however many there are, and stops the
        // worker. While it is off, start() does not count its caller.
        monitor->setEnabled(false);
        QCOMPARE(monitor->users(), 0);
        QVERIFY(!monitor->worker_running());
        monitor->start();
        QCOMPARE(monitor->users(), 0);
        QVERIFY(log_->contains("[SystemMonitor] Won't be started because it's disabled"));
        monitor->setEnabled(true);
        monitor->setEnabled(true);
        // One signal for the switch to false and two for the repeated true: setEnabled() signals
        // even without a change. resetEnabled() below finds the setting on already and adds none.
        QCOMPARE(enabled.size(), 3);
        // Turning the setting on again does not bring back the users dropped before; they have to
        // call start() themselves.
        QVERIFY(!monitor->worker_running());
        monitor->resetEnabled();
        QCOMPARE(enabled.size(), 3);
    }

    void machinesThatCannotBeMeasuredAreUnavailable() {
        struct Case {
            const char* what;
            // Puts one obstacle in place. It runs before the monitor is made, because the monitor
            // is asked for its availability straight after construction.
            std::function<void()> arrange;
            const char* line;
        };
        const Case cases[] = {
            {"counters off",
             [] {
                 // Goes to the model's registry, whose folder init() renews, so the value is gone
                 // in the next case.
                 RegistryKey key;
                 key.create(kRegistryLocalMachine, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib");
                 key.write_dword(L"Disable Performance Counters", 1);
             },
             "1 [SystemMonitor] Not available, because performance counters are disabled"},
            {"virtual machine", [] { set_hypervisor_signature_reader([] { return std::string("VMwareVMware"); }); },
             "1 [SystemMonitor] Not available, because virtual machine detected"},
            {"no service", [] { frametiming::fail_call("pmOpenSession", kPmServiceUnavailable); },
             "1 [SystemMonitor] Not available: status=3"},
            {"placeholder CPU",
             [this] {
                 // Kept in a member because the folder has to outlive this lambda: the monitor
                 // reads cpuinfo from it later.
                 proc_ = std::make_unique<QTemporaryDir>();
                 std::ofstream(proc_->filePath(QStringLiteral("cpuinfo")).toStdString()) << "model name\t: UNKNOWN_CPU\n";
                 set_frame_timing_proc_root_for_tests(proc_->path().toStdString());
             },
             "1 [SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)"},
        };
        for (const auto& c : cases) {
            // The cases change process-wide hooks, so each one gets the full tear-down and set-up
            // that Qt Test would give to a test. Without it, the counters turned off in the first
            // case would hide the reasons of the later ones.
            cleanup();
            init();
            c.arrange();
            // A local object, so it is gone before the next round's cleanup() takes its
            // surroundings away.
            SysMonController monitor(services_->overlay, &store_.storage);
            QVERIFY2(!monitor.available(), c.what);
            QVERIFY2(log_->contains(c.line), c.what);
            QSignalSpy shown(&monitor, &SysMonController::showOverlay);
            // An unavailable monitor does not pass the overlay's show on, and start() does not
            // count its caller.
            emit services_->overlay->show();
            QCOMPARE(shown.size(), 0);
            monitor.start();
            QCOMPARE(monitor.users(), 0);
        }
    }

    void theFrameRateFollowsTheGameTheOverlayReports() {
        auto* monitor = make<SysMonController>(services_->overlay, &store_.storage);
        Presenter fast(144);
        Presenter slow(30);
        // Sent before start(): the monitor has to remember the pid and measure it once the worker
        // runs.
        emit services_->overlay->appPidChanged(fast.pid());
        monitor->start();
        // A presenter starved of CPU on a loaded machine presents less often
        // than asked, never more: the figure lies between four fifths of
        // the asked rate and a rounding above it.
        const auto at_rate = [&](int rate) { return monitor->fps() <= rate + 3 && monitor->fps() * 5 >= rate * 4; };
        // For 144 the accepted figures are 116 to 147, as 116 * 5 = 580 reaches 144 * 4 = 576 and
        // 115 * 5 = 575 does not. For 30 they are 24 to 33, so one game's rate can't pass for the
        // other's.
        QTRY_VERIFY_WITH_TIMEOUT(at_rate(144), 5000);
        // The check above passes on the first good figure; this wait shows that the figure stays
        // in range as sampling goes on.
        QTest::qWait(1200);
        QVERIFY2(at_rate(144), qPrintable(QString::number(monitor->fps())));
        emit services_->overlay->appPidChanged(slow.pid());
        QTRY_COMPARE_WITH_TIMEOUT(monitor->tracked_pid(), slow.pid(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(at_rate(30), 3000);
        QVERIFY(log_->contains("[SystemMonitor] now monitoring PID " + std::to_string(slow.pid())));
        QVERIFY(monitor->ramTotal() > 0 && monitor->ramUsed() > 0 && monitor->ramUsage() > 0);
        QVERIFY(monitor->fpsReported());

        // A game that reports no presents (a real Linux game): the rate is
        // not known, which is not a rate of 0.
        QSignalSpy reported(monitor, &SysMonController::fpsReportedChanged);
        // The test's own process runs but writes nothing to the feed. Only fpsReported can tell
        // that apart from a game standing still.
        emit services_->overlay->appPidChanged(static_cast<std::uint32_t>(::getpid()));
        QTRY_VERIFY_WITH_TIMEOUT(!monitor->fpsReported(), 3000);
        QCOMPARE(reported.size(), 1);
    }

    void gpuUsageAddsTheEnginesCapsAndRounds() {
        // The engines' shares are added, capped at 100 and rounded with halves going up: 40 + 59.5
        // = 99.5 gives 100, and 0.5 gives 1. An empty list gives -1, which keeps "no figure" apart
        // from an idle 0.
        const std::pair<std::vector<double>, int> cases[] = {
            {{99.5}, 100}, {{99.4}, 99}, {{250}, 100}, {{40, 59.5}, 100}, {{0.5}, 1}, {{}, -1}};
        for (const auto& [values, usage] : cases) {
            QCOMPARE(SysMonController::gpu_usage_of(values), usage);
        }
        // Through the counters: the busy time the game reports to the feed.
        auto* monitor = make<SysMonController>(services_->overlay, &store_.storage);
        Presenter game(100, 5000);  // 5 ms of GPU time per frame, 100 frames a second
        emit services_->overlay->appPidChanged(game.pid());
        monitor->start();
        // 100 frames of 5 ms make 500 ms of work a second, so about 50 percent; the range leaves
        // ten points either way for a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(monitor->gpuUsage() >= 40 && monitor->gpuUsage() <= 60, 5000);
    }

    void cpuUsageAgreesWithTop() {
        auto* monitor = make<SysMonController>(services_->overlay, &store_.storage);
        Spinner spinner;
        monitor->start();
        // Gives the monitor time for a reading before the first one is taken into seen.
        QTest::qWait(1500);
        // top samples while the monitor goes on sampling: on a machine whose
        // load moves, the two agree only over the same moments, so top's
        // figure is held against every reading the monitor gave meanwhile
        // (and the one after, which covers top's last interval).
        std::vector<int> seen{monitor->cpuUsage()};
        // With this as the context object, the lambda runs on the test's thread, so seen needs no
        // lock.
        connect(monitor, &SysMonController::cpuUsageChanged, this, [&seen](int value) { seen.push_back(value); });
        std::atomic<bool> done{false};
        double top = -1;
        std::thread runner([&] {
            top = top_cpu_busy();
            done = true;
        });
        // Waits with the event loop running, because the monitor's signals reach seen only through
        // it. A plain join here would block them for as long as top samples.
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 15000);
        // top is an ordinary double written by the other thread; it is read only after this join.
        runner.join();
        QTest::qWait(1100);
        seen.push_back(monitor->cpuUsage());
        QVERIFY(top >= 0);
        const auto [low, high] = std::minmax_element(seen.begin(), seen.end());
        // Ten points of tolerance on either side: readings between 30 and 45 accept a figure from
        // top between 20 and 55.
        QVERIFY2(top >= *low - 10 && top <= *high + 10,
                 qPrintable(QStringLiteral("monitor %1 to %2, top %3").arg(*low).arg(*high).arg(top)));
        QVERIFY(monitor->cpuFreq() >= 0);
    }

    void sampleFailuresAreLoggedOnce() {
        // Both failures are in place before the monitor exists, so its first sample already fails.
        frametiming::fail_call("pmConsumeFrames", kPmFailure);
        frametiming::fail_call("pmPollDynamicQuery", kPmFailure);
        auto* monitor = make<SysMonController>(services_->overlay, &store_.storage);
        monitor->start();
        // The worker samples for 1.3 seconds, and the failures of that time have to end up as one
        // line for each of the two calls.
        QTest::qWait(1300);
        monitor->stop();
        QCOMPARE(log_->count("[SystemMonitor] Could not get frame data: 1 (0 / 32)"), std::size_t{1});
        QCOMPARE(log_->count("[SystemMonitor] Could not get dynamic data: 1"), std::size_t{1});
    }

    void theOverlayIsRelayed() {
        emit services_->overlay->screenXChanged(1920);
        auto* monitor = make<SysMonController>(services_->overlay, &store_.storage);
        QSignalSpy shown(monitor, &SysMonController::showOverlay);
        QSignalSpy hidden(monitor, &SysMonController::hideOverlay);
        emit services_->overlay->show();
        emit services_->overlay->appPingChanged(42);
        emit services_->overlay->screenYChanged(10);
        emit services_->overlay->hide();
        // show and hide are passed on as signals of the monitor's own, while ping and position are
        // kept as values to be read from it.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(monitor->overlayPing(), 42);
        QCOMPARE(monitor->overlayScreenY(), 10);
    }

    // ---- RamOptimizer ----

    void exceptionsAreKeptInOrderAndStoredAsJson() {
        auto* optimizer = make<RamOptimizer>(&store_.storage);
        QSignalSpy published(optimizer, &RamOptimizer::exceptionsChanged);
        QVERIFY(!optimizer->addExceptions({}));
        // Three paths, one of them twice, make two entries and one signal. The call answers true
        // if anything was added, so the empty list before it and the known path after it both give
        // false.
        QVERIFY(optimizer->addExceptions({QStringLiteral("C:\\Games\\game.exe"), QStringLiteral("/opt/tool"),
                                          QStringLiteral("/opt/tool")}));
        QVERIFY(!optimizer->addExceptions({QStringLiteral("/opt/tool")}));
        QCOMPARE(published.size(), 1);
        const auto list = optimizer->exceptions();
        QCOMPARE(list.size(), 2);
        // With no stored name, the name shown is the part after the last "/". This path has none,
        // only backslashes, so it is shown whole, while "/opt/tool" becomes "tool".
        QCOMPARE(list[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("C:\\Games\\game.exe"));
        QCOMPARE(list[1].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("tool"));
        QCOMPARE(list[1].toObject().value(QStringLiteral("icon")).toString(), QStringLiteral("image://icon//opt/tool"));
        // The stored name stays empty: the name shown is worked out on reading and not saved. The
        // keys come out as name, path because QJsonObject sorts them.
        QCOMPARE(store_.storage.ram_optimizer_exceptions_json.value().toString(),
                 QStringLiteral(R"([{"name":"","path":"C:\\Games\\game.exe"},{"name":"","path":"/opt/tool"}])"));

        // Paths are compared with regard to case, so this removes nothing and sends no signal.
        QVERIFY(!optimizer->removeExceptions({QStringLiteral("/OPT/TOOL")}));
        QVERIFY(optimizer->removeExceptions({QStringLiteral("/opt/tool")}));
        QCOMPARE(optimizer->exceptions().size(), 1);
        optimizer->clearExceptions();
        // One signal each for the addition, the removal and the clearing. Clearing a list that is
        // already empty adds none.
        QCOMPARE(published.size(), 3);
        optimizer->clearExceptions();
        QCOMPARE(published.size(), 3);
        QCOMPARE(store_.storage.ram_optimizer_exceptions_json.value().toString(), QStringLiteral("[]"));
    }

    void storedExceptionsAreLoadedAsTheyWereSaved() {
        struct Case {
            const char* stored;
            int entries;
            bool warning;
        };
        // The first row keeps "/a" and "/b" and skips an empty path, an object without a path and
        // a number. Only valid JSON that is not an array brings the warning; text that does not
        // parse, or none at all, gives an empty list without one.
        const Case cases[] = {
            {R"([{"path":"/a","name":"A"},{"path":""},{"name":"no path"},7,{"path":"/b"}])", 2, false},
            {R"({"path":"/a"})", 0, true},
            {"not json", 0, false},
            {"", 0, false},
        };
        for (const auto& c : cases) {
            log_->clear();
            // Stored before the optimizer is made, because the list is read when it is
            // constructed. The log was emptied first, so a warning found below belongs to this
            // row.
            store_.storage.ram_optimizer_exceptions_json.set_value(QString::fromUtf8(c.stored));
            RamOptimizer optimizer(&store_.storage);
            QCOMPARE(optimizer.exceptions().size(), c.entries);
            QCOMPARE(log_->contains("1 [RamCleanup] invalid exceptions data"), c.warning);
        }
        store_.storage.ram_optimizer_exceptions_json.set_value(QStringLiteral(R"([{"path":"/a","name":"A"}])"));
        RamOptimizer optimizer(&store_.storage);
        // A stored name that is not empty is used as it is, instead of the "a" that the path would
        // give.
        QCOMPARE(optimizer.exceptions()[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("A"));
    }

    void statsMatchFree() {
        auto* optimizer = make<RamOptimizer>(&store_.storage);
        if (!optimizer->isAvailable()) {
            QSKIP("the clean-up's capabilities need root");
        }
        const auto [total, used] = free_total_used();
        optimizer->updateStats();
        const double mib = 1 << 20;
        // Both figures may be off by one percent of the total, as memory in use moves between the
        // two readings. With 16384 MiB that is about 164 MiB.
        QVERIFY(std::abs(optimizer->ramTotal() - total / mib) <= total / mib * 0.01);
        QVERIFY(std::abs(optimizer->ramUsed() - used / mib) <= total / mib * 0.01);
        // The flag has to agree with the percentage, with 45 itself counting as needed.
        QCOMPARE(optimizer->ramOptimizationNeeded(), optimizer->workingSetSizePerc() >= 45);
    }

    // Run by client_tuning_controllers_pidns_tests as the first process of a
    // PID namespace of its own, where ps and the engine read the same
    // processes: the test and a child whose locked pages hold still.
    void theWorkingSetIsWhatPsReports() {
        if (!first_of_own_pid_namespace()) {
            QSKIP("runs in a PID namespace of its own");
        }
        auto* optimizer = make<RamOptimizer>(&store_.storage);
        if (!optimizer->isAvailable()) {
            QSKIP("the clean-up's capabilities need root");
        }
        optimizer->updateStats();
        // The figure before the child exists. The child's 32 MiB must raise it by at least that
        // much, whatever the test itself uses.
        const int alone = optimizer->workingSetSize();
        TempFolder folder;
        // Locked pages can't be paged out, so the child's resident set holds still between the ps
        // reading and the engine's.
        FilePagesChild child(folder.path(), "held-child", 32, 0, FilePagesChild::Pages::Locked);
        ps_rss_sum();  // the pages the readers use in the test itself are then resident
        const auto ps = ps_rss_sum();
        optimizer->updateStats();
        const int ours = optimizer->workingSetSize();
        QVERIFY2(ours >= alone + 32, qPrintable(QStringLiteral("%1 MiB, %2 MiB alone").arg(ours).arg(alone)));
        // The figure is in whole MiB, rounded down.
        const auto lowest = static_cast<int>((ps - kPidNamespaceRssSlack) >> 20);
        // The slack is applied in bytes on both sides before the shift cuts down to whole MiB, so
        // each limit is rounded the same way as the figure under test.
        const auto highest = static_cast<int>((ps + kPidNamespaceRssSlack) >> 20);
        QVERIFY2(ours >= lowest && ours <= highest,
                 qPrintable(QStringLiteral("%1 MiB vs ps %2 MiB").arg(ours).arg(ps / double(1 << 20))));
    }

    // The saving reported is what the clean-up freed: here the fall of a
    // child's resident set (its file pages, paged out) and of the file
    // cache across its drop, whatever the machine's memory in use did.
    void aCleanUpReportsWhatItFreed() {
        auto* optimizer = make<RamOptimizer>(&store_.storage);
        if (!optimizer->isAvailable()) {
            QSKIP("the clean-up's capabilities need root of the machine");
        }
        // Shortens the wait between the emptying of processes and the final count, which the test
        // would otherwise sit through twice.
        optimizer->setFinalizeDelay(std::chrono::milliseconds(50));
        TempFolder folder;
        FilePagesChild child(folder.path(), "cleaned-child", 64);
        cleanup_scope_->touch(child.pid());
        const auto resident = child.resident();
        // At least 62 of the 64 MiB have to be resident at first, or there would be too little for
        // the clean-up to free.
        QVERIFY(resident >= (62u << 20));
        int reads = 0;
        // The first reading is 500 MiB and each later one 400, so the cache always falls by
        // exactly 100 MiB however often it is read after the first time.
        set_file_cache_source_for_tests([&reads] { return std::optional<std::uint64_t>((reads++ == 0 ? 500ull : 400ull) << 20); });
        // Memory in use rises meanwhile: it is not the figure.
        set_memory_status_source_for_tests([] {
            MemoryStatus status;
            status.total_phys = 4096ull << 20;
            status.avail_phys = 1000ull << 20;
            return std::optional<MemoryStatus>(status);
        });
        QSignalSpy running(optimizer, &RamOptimizer::optimizationRunningChanged);
        QSignalSpy done(optimizer, &RamOptimizer::ramOptimizationDone);
        QVERIFY(optimizer->optimizeRam());
        // The first run is still going, so a second request is turned away and leaves the running
        // one as it is.
        QVERIFY(!optimizer->optimizeRam());
        QVERIFY(log_->contains("1 [RamCleanup] Already in progress"));
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
        QVERIFY2(done.at(0).at(0).toBool(), qPrintable(ram_log()));
        const int fell = static_cast<int>((resident - child.resident()) >> 20);
        QVERIFY2(fell >= 56, qPrintable(QString::number(fell) + QStringLiteral("\n") + ram_log()));
        const int reported = done.at(0).at(1).toInt();
        // The expected saving is the child's fall plus the 100 MiB of cache. A child that fell by
        // 62 allows 160 to 164; the margin covers rounding and pages that move between the two
        // readings.
        QVERIFY2(std::abs(reported - (fell + 100)) <= 2, qPrintable(QStringLiteral("%1 MB for %2 + 100").arg(reported).arg(fell)));
        // One change to running and one back.
        QCOMPARE(running.size(), 2);
        QVERIFY(log_->contains(QStringLiteral("4 [RamCleanup] Completed: success=1, %1 MB saved").arg(reported).toStdString()));
        QCOMPARE(cleanup_scope_->requests().size(), std::size_t{3});

        // With the child on the allow list and the cache left as it was,
        // nothing is freed: that is reported as a failure with 0 MB.
        QVERIFY(optimizer->addExceptions({QString::fromStdString(child.path().string())}));
        // The same figure before and after makes the cache's part 0, and the child, now on the
        // list of exceptions, adds nothing either.
        set_file_cache_source_for_tests([] { return std::optional<std::uint64_t>(400ull << 20); });
        QVERIFY(optimizer->optimizeRam());
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 20000);
        QCOMPARE(done.at(1).at(0).toBool(), false);
        QCOMPARE(done.at(1).at(1).toInt(), 0);
        QVERIFY(log_->contains("4 [RamCleanup] Completed: success=0, 0 MB saved"));
        set_memory_status_source_for_tests({});
    }

    void anAbortEndsTheCycleWithoutAResult() {
        auto* optimizer = make<RamOptimizer>(&store_.storage);
        if (!optimizer->isAvailable()) {
            QSKIP("the clean-up's capabilities need root of the machine");
        }
        // With nothing running, an abort does nothing and does not even log its line.
        optimizer->abortOptimization();
        QVERIFY(!log_->contains("Stop the running optimization"));
        // A full second before the final count gives the test time to place its abort inside that
        // wait.
        optimizer->setFinalizeDelay(std::chrono::milliseconds(1000));
        QSignalSpy running(optimizer, &RamOptimizer::optimizationRunningChanged);
        QSignalSpy done(optimizer, &RamOptimizer::ramOptimizationDone);
        QVERIFY(optimizer->optimizeRam());
        // This line in the log shows that the wait has begun, so the abort below hits the wait and
        // not the work before it.
        QTRY_VERIFY_WITH_TIMEOUT(log_->contains("[RamCleanup] Finalizing"), 20000);
        optimizer->abortOptimization();  // during the wait
        QTRY_COMPARE_WITH_TIMEOUT(running.size(), 2, 5000);
        // Leaves time for a late ramOptimizationDone; the count of 0 would otherwise say little.
        QTest::qWait(100);
        QCOMPARE(done.size(), 0);
        QVERIFY(log_->contains("4 [RamCleanup] Stop the running optimization"));

        // Aborted at once: the engine stops before its first process and
        // the system-wide requests are not made.
        TempFolder folder;
        FilePagesChild child(folder.path(), "kept-child", 16);
        cleanup_scope_->touch(child.pid());
        // The first cycle was aborted only during its wait, so its requests may be listed already.
        // The second cycle is measured against this count.
        const auto requests_before = cleanup_scope_->requests().size();
        QVERIFY(optimizer->optimizeRam());
        optimizer->abortOptimization();
        // Four changes in all, on and off for each of the two cycles, tell that the second one has
        // ended.
        QTRY_COMPARE_WITH_TIMEOUT(running.size(), 4, 20000);
        QCOMPARE(done.size(), 0);
        // 14 of the child's 16 MiB allow for a few pages lost for other reasons; an emptied child
        // would be far below that.
        QVERIFY(child.resident() >= (14u << 20));
        QCOMPARE(cleanup_scope_->requests().size(), requests_before);
    }

    void aControllerGoneDuringACleanUpWaitsForIt() {
        // Held here and not through make(), because the test has to destroy it halfway.
        auto optimizer = std::make_unique<RamOptimizer>(&store_.storage);
        if (!optimizer->isAvailable()) {
            QSKIP("the clean-up's capabilities need root of the machine");
        }
        QVERIFY(optimizer->optimizeRam());
        // Destroys the optimizer while its clean-up is under way, so the destructor has to wait
        // for the work to end. processEvents() then delivers whatever was still queued, with its
        // receiver gone.
        optimizer.reset();
        QCoreApplication::processEvents();
    }

    // Without CAP_SYS_NICE (a user's client) the cleaner is blocked: no
    // clean-up starts and the figures stay as they were.
    void withoutTheCapabilityTheCleanerIsBlocked() {
        // Each starts at a value the checks below reject, so a thread that never got as far as
        // asking could not pass.
        bool available = true;
        bool started = true;
        int total = -1;
        std::thread([&] {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
            ::syscall(SYS_capget, &header, data);
            // CAP_SYS_NICE is 23, so this clears bit 23 of word 0. The drop is final for this
            // thread, which is why it is not done on the test's main thread.
            data[CAP_SYS_NICE / 32].permitted &= ~(1u << (CAP_SYS_NICE % 32));
            data[CAP_SYS_NICE / 32].effective &= ~(1u << (CAP_SYS_NICE % 32));
            ::syscall(SYS_capset, &header, data);
            // Made and used on this thread, since the kernel judges a capability by the thread
            // that makes the call.
            RamOptimizer optimizer(&store_.storage);
            available = optimizer.isAvailable();
            started = optimizer.optimizeRam();
            optimizer.updateStats();
            total = optimizer.ramTotal();
        }).join();
        // Checked after the join and not in the lambda: QVERIFY returns from the function it
        // stands in, which there would end only the thread's work.
        QVERIFY(!available);
        QVERIFY(!started);
        // updateStats() left the total at the 0 it began with.
        QCOMPARE(total, 0);
        QVERIFY(log_->contains("1 [RamCleanup] Quota privilege unavailable"));
        QVERIFY(log_->contains("0 [RamCleanup] Unavailable"));
        QVERIFY(cleanup_scope_->requests().empty());
    }

private:
    // cmd answers 0, sc says the service runs.
    class ScriptedCmd : public CommandRunner {
    public:
        // Each command starts, ends within any time limit and exits with 0. Only sc.exe prints
        // something, so a service reads as running whatever cmd.exe was told to do before.
        std::unique_ptr<RunningCommand> start(const CommandLine& command) override {
            struct Done : RunningCommand {
                std::string text;
                bool wait_for(std::chrono::milliseconds) override { return true; }
                std::optional<int> exit_code() const override { return 0; }
                std::string output() const override { return text; }
            };
            auto done = std::make_unique<Done>();
            if (command.program == "sc.exe") done->text = "STATE : 4  RUNNING";
            return done;
        }
    };

    // The clean-up's lines, for a failure's message.
    QString ram_log() const {
        // Picks out the optimizer's own lines, so that a failed check shows what the clean-up did
        // without the rest of the log.
        QStringList lines;
        for (const auto& line : log_->lines()) {
            if (line.find("RamCleanup") != std::string::npos) lines << QString::fromStdString(line);
        }
        return lines.join(QLatin1Char('\n'));
    }

    static bool set_ntfs_through_model(bool disable) {
        // Uses a runner of its own and not the installed one. The change reaches the model
        // directly, without the controller learning of it and without touching the count of held
        // queries.
        return ModelCommandRunner()
                   .run({"fsutil", {"behavior", "set", "disableLastAccess", disable ? "1" : "0"}},
                        std::chrono::seconds(1))
                   .exit_code == 0;
    }

    std::shared_ptr<TestServices> services_;
    std::unique_ptr<CleanUpScope> cleanup_scope_;
    // Only a reference: main() makes the store before this object, so it outlives it.
    TempStorage& store_;
    std::unique_ptr<QTemporaryDir> model_;
    std::unique_ptr<QTemporaryDir> sys_;
    std::unique_ptr<QTemporaryDir> proc_;
    std::shared_ptr<app_test::LogRecorder> log_;
    // Declared last and so destroyed first, while the members above are still there for the
    // controllers.
    std::vector<std::unique_ptr<QObject>> owned_;
};

int main(int argc, char** argv) {
    // Set in the environment before the application exists, so that configuration files go to this
    // folder and not to the user's own.
    QTemporaryDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QTemporaryDir model;
    // Gives the application a model to start with. init() points it at a fresh folder for each
    // test.
    SystemModel::set_root(model.path().toStdString());
    auto cli = parse_command_line({"--skip-update"});
    int result = 0;
    {
        // The inner block ends the application before the two temporary folders above are removed.
        // Within it, test, services and store are destroyed before app, in reverse order of their
        // making.
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
        TempStorage store;
        auto services = std::make_shared<TestServices>();
        // The application and the test share one services object, so that a test can send the
        // overlay's signals and read the questions the application asked.
        app.setServices(services);
        TuningControllersTest test(services, store);
        // qExec returns the number of failed tests, which becomes the exit status, so 0 means that
        // all passed.
        result = QTest::qExec(&test, argc, argv);
        // Cleared while app is still alive, so that instance() does not hand out an object under
        // destruction.
        CorvaneApp::set_instance(nullptr);
    }
    return result;
}

#include "tuning_controllers_test.moc"
