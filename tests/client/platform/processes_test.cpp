#include "child_process.h"
#include "client/platform/base/system_api.h"
#include "client/platform/base/win_api_error.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/system_model.h"
#include "client/platform/process/process_handle.h"
#include "client/platform/process/process_list.h"
#include "client/platform/process/process_memory.h"
#include "client/platform/process/processes.h"
#include "platform_fixture.h"
#include "tests/exec_wait.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

using namespace corvane;

namespace {

namespace fs = std::filesystem;

std::wstring helper_name() {
    return fs::path(helper_path()).filename().wstring();
}

bool capability_effective(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    ::syscall(SYS_capget, &header, data);
    return (data[capability / 32].effective & (1u << (capability % 32))) != 0;
}

// The nice value of every thread of a process.
std::vector<int> thread_nice_values(pid_t pid) {
    std::vector<int> values;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream in(task.path() / "stat");
        std::string text;
        std::getline(in, text);
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int index = 3; fields >> field; ++index) {
            if (index == 19) {
                values.push_back(std::stoi(field));
                break;
            }
        }
    }
    return values;
}

class ProcessesTest : public PlatformTest {};

TEST_F(ProcessesTest, NamesLiveExitedAndIdleProcesses) {
    EXPECT_EQ(get_process_name(current_process_id()), fs::read_symlink("/proc/self/exe").filename().wstring());
    ChildProcess live({helper_path(), "wait"});
    EXPECT_EQ(get_process_name(static_cast<std::uint32_t>(live.pid())), helper_name());

    pid_t exited_pid;
    {
        ChildProcess exited({helper_path(), "wait"});
        exited_pid = exited.pid();
    }
    EXPECT_EQ(get_process_name(static_cast<std::uint32_t>(exited_pid)), L"");
    EXPECT_EQ(get_process_name(0), L"");
}

TEST_F(ProcessesTest, ProcessListChainsEveryProcessFromTheIdleOne) {
    const SystemApi api;
    ASSERT_NE(api.NtQuerySystemInformation, nullptr);
    // One walk of the whole list: whether it holds this process, and the last record's id and name.
    struct Walk {
        bool found_self = false;
        std::uint64_t last_id = 0;
        std::wstring last_name;
    };
    const auto walk = [&api]() {
        Walk result;
        std::uint32_t needed = 0;
        EXPECT_EQ(api.NtQuerySystemInformation(kSystemProcessInformation, nullptr, 0, &needed),
                  win::kStatusInfoLengthMismatch);
        EXPECT_GT(needed, 0u);
        std::vector<std::uint8_t> buffer(needed + 65536);
        EXPECT_EQ(api.NtQuerySystemInformation(kSystemProcessInformation, buffer.data(),
                                               static_cast<std::uint32_t>(buffer.size()), &needed),
                  win::kStatusSuccess);
        const auto* first = reinterpret_cast<const SystemProcessInformation*>(buffer.data());
        EXPECT_EQ(first->unique_process_id, 0u);
        EXPECT_EQ(first->image_name, nullptr);
        const SystemProcessInformation* last = first;
        for (auto* record = first;; record = reinterpret_cast<const SystemProcessInformation*>(
                                        reinterpret_cast<const std::uint8_t*>(record) + record->next_entry_offset)) {
            result.found_self = result.found_self || record->unique_process_id == current_process_id();
            last = record;
            if (record->next_entry_offset == 0) break;
        }
        const std::u16string name(last->image_name, last->image_name_length / 2);
        result.last_id = last->unique_process_id;
        result.last_name.assign(name.begin(), name.end());
        return result;
    };

    EXPECT_TRUE(walk().found_self);
    // The walk's end is reached for the last process too. The last one is often a process that was
    // just started: by the time it is looked up it may run another program, or be ending (its
    // executable gone, only its command name left). The list is walked again then; a name that
    // never matches is the fault.
    std::optional<std::pair<std::wstring, std::wstring>> mismatch;  // looked up, walked
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Walk now = walk();
        const auto name = get_process_name(static_cast<std::uint32_t>(now.last_id));
        if (!fs::exists("/proc/" + std::to_string(now.last_id))) continue;
        if (name == now.last_name) {
            mismatch.reset();
            break;
        }
        mismatch.emplace(name, now.last_name);
    }
    if (mismatch) EXPECT_EQ(mismatch->first, mismatch->second);
}

NtStatus g_fake_status = 0;
NtQuerySystemInformationFn g_real_query = nullptr;
std::vector<std::uint32_t> g_fake_lengths;

NtStatus failing_query(std::uint32_t, void*, std::uint32_t length, std::uint32_t*) {
    g_fake_lengths.push_back(length);
    return g_fake_status;
}

NtStatus growing_query(std::uint32_t info_class, void* buffer, std::uint32_t length, std::uint32_t* needed) {
    g_fake_lengths.push_back(length);
    if (g_fake_lengths.size() == 1) {
        *needed = 3u << 20;  // more than the first 1 MiB
        return win::kStatusInfoLengthMismatch;
    }
    return g_real_query(info_class, buffer, length, needed);
}

NtStatus idle_only_query(std::uint32_t, void* buffer, std::uint32_t length, std::uint32_t* needed) {
    *needed = sizeof(SystemProcessInformation);
    if (length < *needed) return win::kStatusInfoLengthMismatch;
    *static_cast<SystemProcessInformation*>(buffer) = SystemProcessInformation{0, 1, 0, 0, nullptr, 0, 0};
    return win::kStatusSuccess;
}

TEST_F(ProcessesTest, FallsBackToTheSnapshotWhenTheProcessListFails) {
    ChildProcess child({helper_path(), "wait"});
    const auto pid = static_cast<std::uint32_t>(child.pid());
    SystemApi table;

    table.NtQuerySystemInformation = nullptr;  // not offered
    SystemApi::override_for_tests(&table);
    EXPECT_EQ(get_process_name(pid), helper_name());
    EXPECT_TRUE(log().lines().empty());

    table.NtQuerySystemInformation = &failing_query;
    SystemApi::override_for_tests(&table);
    g_fake_status = static_cast<NtStatus>(0xC0000022u);
    EXPECT_EQ(get_process_name(pid), helper_name());
    EXPECT_EQ(log().at(Log::Error), std::vector<std::string>{"[Process] Cannot do fast identification, error -1073741790"});

    // A length mismatch that asks for no more room gives up without a line.
    g_fake_status = win::kStatusInfoLengthMismatch;
    EXPECT_EQ(get_process_name(pid), helper_name());
    EXPECT_EQ(log().at(Log::Error).size(), 1u);
}

TEST_F(ProcessesTest, GrowsTheProcessListBufferToWhatTheListNeedsPlusOneMebibyte) {
    ChildProcess child({helper_path(), "wait"});
    SystemApi table;
    g_real_query = table.NtQuerySystemInformation;
    table.NtQuerySystemInformation = &growing_query;
    SystemApi::override_for_tests(&table);
    g_fake_lengths.clear();
    EXPECT_EQ(get_process_name(static_cast<std::uint32_t>(child.pid())), helper_name());
    EXPECT_EQ(g_fake_lengths, (std::vector<std::uint32_t>{1u << 20, (3u << 20) + (1u << 20)}));
}

TEST_F(ProcessesTest, SnapshotAndMemoryCountersReadAChildWhoseNameHoldsBlanksAndParentheses) {
    TempFolder folder;
    // The stat line's command name ends at its last ')'.
    const auto program = folder.path() / "x) 1 (y";
    fs::copy_file(helper_path(), program);
    fs::permissions(program, fs::perms::owner_all);
    ChildProcess child({program.string(), "threads", "3"});
    ASSERT_EQ(child.read_line(), "ready");
    const auto pid = static_cast<std::uint32_t>(child.pid());

    const auto snapshot = take_process_snapshot(false);
    ASSERT_TRUE(snapshot);
    const auto entry =
        std::find_if(snapshot->begin(), snapshot->end(), [pid](const ProcessEntry& e) { return e.pid == pid; });
    ASSERT_NE(entry, snapshot->end());
    EXPECT_EQ(entry->parent_pid, static_cast<std::uint32_t>(::getpid()));
    // The helper's three threads and its main thread; a sanitizer may add a
    // thread of its own, so the count is the kernel's list of the child's
    // threads, which the idle child no longer changes.
    const auto tasks = std::distance(fs::directory_iterator("/proc/" + std::to_string(pid) + "/task"),
                                     fs::directory_iterator());
    EXPECT_GE(tasks, 4);
    EXPECT_EQ(entry->thread_count, static_cast<std::uint32_t>(tasks));
    EXPECT_EQ(entry->exe_file, L"x) 1 (y");

    // The resident set is what statm counts, the child being idle.
    const ProcessHandle process(pid, win::kProcessQueryLimitedInformation);
    ProcessMemoryCounters counters;
    ASSERT_TRUE(get_process_memory_info(process, &counters, sizeof counters));
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    std::uint64_t size = 0, resident = 0;
    statm >> size >> resident;
    EXPECT_EQ(counters.working_set_size, resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)));
    EXPECT_GE(counters.peak_working_set_size, counters.working_set_size);

    // A kernel thread (where the pid namespace shows one) has no memory
    // lines and counts nothing.
    for (const auto& other : *snapshot) {
        std::ifstream status("/proc/" + std::to_string(other.pid) + "/status");
        const std::string text{std::istreambuf_iterator<char>(status), std::istreambuf_iterator<char>()};
        if (other.pid == 0 || text.empty() || text.find("VmRSS:") != std::string::npos) {
            continue;
        }
        try {
            const ProcessHandle kernel_thread(other.pid, win::kProcessQueryLimitedInformation);
            counters.working_set_size = 1;
            ASSERT_TRUE(get_process_memory_info(kernel_thread, &counters, sizeof counters));
            EXPECT_EQ(counters.working_set_size, 0u);
            break;
        } catch (const WinApiError&) {
            // a worker thread that ended meanwhile: try the next one
        }
    }
}

// A Windows program under Wine or Proton: the executable is Wine's loader,
// the Windows image is in the first argument. Such a process goes by its
// Windows image name wherever names are compared (the process list with
// and without the command-name fallback, the name lookup), and its image
// path is the image's file under the process's Wine prefix.
TEST_F(ProcessesTest, AWineProcessGoesByItsWindowsImage) {
    TempFolder folder;
    const auto prefix = folder.path() / "prefix";
    fs::create_directories(prefix / "dosdevices");
    fs::create_directories(prefix / "drive_c" / "Games");
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
    std::ofstream(prefix / "drive_c" / "Games" / "TL.exe") << "MZ";
    struct Case {
        const char* loader;
        std::string first_argument;
        std::wstring name;
        std::wstring path;  // empty: the loader's own
    };
    const Case cases[] = {
        {"wine64-preloader", "C:\\Games\\TL.exe", L"TL.exe", (prefix / "drive_c" / "Games" / "TL.exe").wstring()},
        {"wine-preloader", "C:/Games/TL.exe", L"TL.exe", (prefix / "drive_c" / "Games" / "TL.exe").wstring()},
        {"wine", "C:\\Games\\Missing.exe", L"Missing.exe", L""},
        // Not a loader: a process does not choose its name by its argument.
        {"not-wine", "C:\\Games\\TL.exe", L"not-wine", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loader);
        const auto loader = folder.path() / c.loader;
        fs::copy_file(helper_path(), loader, fs::copy_options::overwrite_existing);
        fs::permissions(loader, fs::perms::owner_all);
        ChildProcess child(loader.string(), {c.first_argument, "wait"}, {"WINEPREFIX=" + prefix.string()});
        const auto pid = static_cast<std::uint32_t>(child.pid());
        ASSERT_TRUE(corvane_tests::wait_until_executed(child.pid(), loader, {c.first_argument, "wait"}));
        for (const bool fallback : {true, false}) {
            const auto snapshot = take_process_snapshot(fallback);
            ASSERT_TRUE(snapshot);
            const auto entry = std::find_if(snapshot->begin(), snapshot->end(),
                                            [pid](const ProcessEntry& e) { return e.pid == pid; });
            ASSERT_NE(entry, snapshot->end());
            EXPECT_EQ(entry->exe_file, c.name);
        }
        EXPECT_EQ(get_process_name(pid), c.name);
        EXPECT_EQ(read_process_image_path(pid, 64, nullptr), c.path.empty() ? loader.wstring() : c.path);
    }
}

TEST_F(ProcessesTest, LongImagePathIsReadAfterDoublingTheBuffer) {
    TempFolder folder;
    fs::path deep = folder.path();
    while (deep.string().size() < 2600) {
        deep /= std::string(200, 'd');
    }
    fs::create_directories(deep);
    const auto program = deep / "long-path-helper";
    fs::copy_file(helper_path(), program);
    fs::permissions(program, fs::perms::owner_all);
    ChildProcess child({program.string(), "wait"});

    // A process list without the process sends the lookup to the image path.
    SystemApi table;
    table.NtQuerySystemInformation = &idle_only_query;
    SystemApi::override_for_tests(&table);
    EXPECT_EQ(get_process_name(static_cast<std::uint32_t>(child.pid())), L"long-path-helper");
    const auto lines = log().at(Log::Debug);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[Process] Buffer for saving full name of process " + std::to_string(child.pid()) +
                            " will be extended up to 4096 bytes...");
}

TEST_F(ProcessesTest, PriorityClassRoundTripsOnEveryThreadOfAChild) {
    ChildProcess child({helper_path(), "threads", "2"});
    ASSERT_EQ(child.read_line(), "ready");
    ProcessHandle handle(static_cast<std::uint32_t>(child.pid()),
                         win::kProcessSetInformation | win::kProcessQueryInformation);
    // The child starts at the suite's own nice value: 0 normally, more when
    // the tests run under nice (then another class).
    const int start = thread_nice_values(child.pid()).front();
    if (start == 0) {
        EXPECT_EQ(handle.priority_class(), win::kNormalPriorityClass);
    }

    struct Step {
        std::uint32_t priority_class;
        int nice;
    };
    const Step steps[] = {
        {win::kBelowNormalPriorityClass, 10}, {win::kIdlePriorityClass, 19}, {win::kNormalPriorityClass, 0},
        {win::kHighPriorityClass, -10},       {win::kAboveNormalPriorityClass, -5},
    };
    // Raising a priority takes CAP_SYS_NICE, as it takes a privilege on Windows.
    const bool may_raise = capability_effective(CAP_SYS_NICE);
    int current = start;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.priority_class);
        if (step.nice < current && !may_raise) {
            EXPECT_FALSE(handle.set_priority_class(step.priority_class));
            continue;
        }
        current = step.nice;
        ASSERT_TRUE(handle.set_priority_class(step.priority_class));
        EXPECT_EQ(handle.priority_class(), step.priority_class);
        const auto values = thread_nice_values(child.pid());
        // The helper's two threads and its main thread; a sanitizer may add
        // a thread of its own, which must follow all the same.
        EXPECT_GE(values.size(), 3u);
        for (const int value : values) {
            EXPECT_EQ(value, step.nice);
        }
    }
    EXPECT_FALSE(handle.set_priority_class(0x12345)) << "not a priority class";
}

TEST_F(ProcessesTest, OpeningAMissingProcessThrowsWithTheSystemsCode) {
    struct Case {
        std::uint32_t pid;
        std::string text;
        std::uint32_t code;
    };
    const Case cases[] = {
        {0, "Cannot open process 0 with access rights 1024 (error 87)", win::kErrorInvalidParameter},
        {0x7FFFFFF0u, "Cannot open process 2147483632 with access rights 1024 (error 3)", 3},
    };
    for (const auto& c : cases) {
        try {
            ProcessHandle handle(c.pid, win::kProcessQueryInformation);
            ADD_FAILURE() << "opened " << c.pid;
        } catch (const WinApiError& error) {
            EXPECT_EQ(error.what(), c.text);
            EXPECT_EQ(error.code(), c.code);
        }
    }
}

TEST_F(ProcessesTest, ShellExecutePassesParametersAsWordsAndNoneWhenEmpty) {
    TempFolder folder;
    const auto script = folder.path() / "record-args.sh";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$0.tmp.$$\" && mv \"$0.tmp.$$\" \"$0.out.$#\"\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    auto wait_for = [](const fs::path& file) {
        for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file);
        std::string text;
        std::getline(in, text);
        return text;
    };

    ASSERT_TRUE(shell_execute(QString::fromStdString(script.string()), "", false));
    EXPECT_EQ(wait_for(script.string() + ".out.0"), "0|");
    ASSERT_TRUE(shell_execute(QString::fromStdString(script.string()), "/SILENT \"two words\"", false));
    EXPECT_EQ(wait_for(script.string() + ".out.2"), "2|/SILENT|two words|");

    EXPECT_FALSE(shell_execute(QString::fromStdString((folder.path() / "missing").string()), "", false));
    if (::geteuid() != 0) {
        EXPECT_FALSE(shell_execute(QString::fromStdString(script.string()), "", true));
    }
}

TEST_F(ProcessesTest, ForegroundProcessIsWhatTheModelWasTold) {
    EXPECT_EQ(foreground_process_id(), 0u);
    SystemModel::set_foreground_process_id(4242);
    EXPECT_EQ(foreground_process_id(), 4242u);
    SystemModel::set_foreground_process_id(0);
}

}  // namespace
