/*
 * Serves GPU engine load as performance counters, computed from cumulative busy times. A query is
 * opened, given counters by path, and collected at least twice; each collection asks every source
 * for a sample and keeps the one before it, and the formatter divides the growth in busy time by
 * the time elapsed. Queries and sources live in one process-wide registry whose mutex guards their
 * lists, while the samples inside a query rely on its being used by one thread at a time. Reading
 * never samples, so figures change only through a collection.
 */
#include "client/platform/system/pdh.h"

#include "client/platform/base/wide_text.h"
#include "client/platform/model/registry_key.h"
#include "client/platform/model/system_model.h"

#include <QString>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

namespace corvane {

struct PdhCounterObject {
    PdhQueryObject* query = nullptr;
    std::wstring instance_pattern;
    // The last two samples of one source; count tells how many were taken, and below two there is
    // no rate.
    struct Samples {
        PdhRawSample previous;
        PdhRawSample current;
        int count = 0;
    };
    // Kept apart because each source has its own clock, and times of different sources cannot be
    // subtracted.
    std::map<int, Samples> samples;  // by source token
};

struct PdhQueryObject {
    std::vector<std::unique_ptr<PdhCounterObject>> counters;
};

namespace {

constexpr wchar_t kGpuEngineObject[] = L"GPU Engine";
constexpr wchar_t kUtilizationCounter[] = L"Utilization Percentage";

PdhRawSample host_gpu_engines(const std::wstring& pattern);

struct Registry {
    // The members are ready when the constructor body runs, so the built-in source gets token 1
    // and added ones start at 2.
    Registry() { sources[next_token++] = &host_gpu_engines; }

    std::mutex mutex;
    std::set<PdhQueryObject*> queries;
    std::map<int, PdhGpuEngineSource> sources;
    int next_token = 1;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool same_text(const std::wstring& a, const wchar_t* b) {
    return QString::fromStdWString(a).compare(QString::fromWCharArray(b), Qt::CaseInsensitive) == 0;
}

// A missing key or value leaves the counters on; only the exact value 1 turns them off.
bool counters_disabled() {
    RegistryKey key;
    std::uint32_t value = 0;
    return key.open(kRegistryLocalMachine, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib", false,
                    kRegistryView64) &&
           key.read_dword(L"Disable Performance Counters", value) && value == 1;
}

// "\Object(Instance)\Counter" or "\Object\Counter".
bool parse_path(const std::wstring& path, std::wstring* object, std::wstring* instance, std::wstring* counter) {
    if (path.size() < 4 || path[0] != L'\\') {
        return false;
    }
    const auto open = path.find(L'(', 1);
    const auto separator = path.find(L'\\', 1);
    if (separator == std::wstring::npos) {
        return false;
    }
    // A parenthesis behind the separator belongs to the counter name. In \GPU
    // Engine(pid_42_*)\Utilization Percentage the parenthesis is at 11 and the separator at 21, so
    // the instance is the 8 characters from 12.
    if (open != std::wstring::npos && open < separator) {
        const auto close = path.find(L')', open);
        if (close == std::wstring::npos || close + 1 >= path.size() || path[close + 1] != L'\\') {
            return false;
        }
        *object = path.substr(1, open - 1);
        *instance = path.substr(open + 1, close - open - 1);
        *counter = path.substr(close + 2);
    } else {
        *object = path.substr(1, separator - 1);
        *instance = L"*";
        *counter = path.substr(separator + 1);
    }
    // Also refuses a path with a machine name in front: \\host\Object\Counter has its second
    // backslash at 1, which leaves the object empty.
    return !object->empty() && !counter->empty() && counter->find(L'\\') == std::wstring::npos;
}

// Compares addresses only, so the handle of a closed query is not read through.
bool valid_query_locked(const Registry& r, PdhQueryHandle query) {
    return query != nullptr && r.queries.count(query) != 0;
}

bool valid_counter_locked(const Registry& r, PdhCounterHandle counter) {
    if (counter == nullptr || !valid_query_locked(r, counter->query)) {
        return false;
    }
    for (const auto& owned : counter->query->counters) {
        if (owned.get() == counter) {
            return true;
        }
    }
    return false;
}

// Exact names go first, then parts of names: enc_1 becomes VideoEncode. A name that fits no rule,
// such as video-enhance, stays as it is.
std::string engine_type(const std::string& engine) {
    if (engine == "render" || engine == "gfx" || engine == "3d") return "3D";
    if (engine == "copy" || engine == "dma" || engine == "sdma") return "Copy";
    if (engine == "compute") return "Compute";
    if (engine.find("dec") != std::string::npos || engine == "video") return "VideoDecode";
    if (engine.find("enc") != std::string::npos) return "VideoEncode";
    return engine;
}

// Adds one instance per engine of a process, its busy time summed over the process's DRM clients.
// The clients set is shared by the whole scan, so a client open in two processes counts only for
// the first one read. Descriptors that report no client id cannot be told apart and are all added.
void scan_process(const std::string& proc_root, const std::string& pid, std::set<std::string>* clients,
                  std::vector<PdhRawInstance>* instances) {
    const auto fd_folder = proc_root + "/" + pid + "/fd";
    DIR* dir = ::opendir(fd_folder.c_str());
    // The process may have ended or belong to another user; it then adds nothing.
    if (dir == nullptr) {
        return;
    }
    std::map<std::string, double> busy;  // engine -> ns, in first-seen order below
    std::vector<std::string> order;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        char target[256];
        const auto length = ::readlink((fd_folder + "/" + entry->d_name).c_str(), target, sizeof target - 1);
        if (length <= 0 || std::strncmp(target, "/dev/dri/", 9) != 0) {
            continue;
        }
        std::ifstream info(proc_root + "/" + pid + "/fdinfo/" + entry->d_name);
        std::string line;
        std::string client;
        std::vector<std::pair<std::string, double>> engines;
        while (std::getline(info, line)) {
            if (line.rfind("drm-client-id:", 0) == 0) {
                client = line.substr(14);
                client.erase(0, client.find_first_not_of(" \t"));
            } else if (line.rfind("drm-engine-", 0) == 0 && line.rfind("drm-engine-capacity-", 0) != 0) {
                const auto colon = line.find(':');
                if (colon == std::string::npos) {
                    continue;
                }
                // From "drm-engine-render: 5000 ns" this takes the name render and 5000, as strtod
                // skips the blanks and stops at the unit.
                engines.emplace_back(line.substr(11, colon - 11), std::strtod(line.c_str() + colon + 1, nullptr));
            }
        }
        // A client shared by several descriptors counts once.
        if (!client.empty() && !clients->insert(client).second) {
            continue;
        }
        for (const auto& [engine, ns] : engines) {
            if (busy.count(engine) == 0) {
                order.push_back(engine);
            }
            busy[engine] += ns;
        }
    }
    ::closedir(dir);
    for (std::size_t n = 0; n < order.size(); ++n) {
        // The number is the engine's place in first-seen order: process 42 with render, then copy,
        // gives names ending in eng_0_engtype_3D and eng_1_engtype_Copy. The formatter pairs
        // samples by the whole name, so an instance whose name changes loses the link to its
        // previous sample.
        const auto name = "pid_" + pid + "_luid_0x00000000_0x00000000_phys_0_eng_" + std::to_string(n) + "_engtype_" +
                          engine_type(order[n]);
        instances->push_back({to_wide(name), busy[order[n]]});
    }
}

// The built-in source: DRM clients of the host's processes, when the host
// has a GPU (a DRM card under the model's sys root).
PdhRawSample host_gpu_engines(const std::wstring& pattern) {
    // With the error code a missing folder gives an empty loop instead of an exception, and so no
    // card.
    std::error_code ec;
    bool has_card = false;
    for (const auto& entry : std::filesystem::directory_iterator(SystemModel::sys_root() / "class" / "drm", ec)) {
        const auto name = entry.path().filename().string();
        // Connectors such as card0-HDMI-A-1 contain a dash and do not count.
        has_card = has_card || (name.rfind("card", 0) == 0 && name.find('-') == std::string::npos);
    }
    if (!has_card) {
        return PdhRawSample{now_ns(), {}};
    }
    return drm_fdinfo_gpu_engines("/proc", pattern);
}

}  // namespace

bool pdh_instance_matches(const std::wstring& pattern, const std::wstring& name) {
    // Iterative glob over '*' with backtracking to the last star.
    std::size_t p = 0, n = 0, star = std::wstring::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == L'*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::wstring::npos) {
            // The last star takes one more character and matching resumes behind it. For *_3D and
            // x_a_3D the underscore at 1 matches, the a at 2 does not, and the retry from 2 finds
            // the ending at 3.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*') {
        ++p;
    }
    return p == pattern.size();
}

PdhRawSample drm_fdinfo_gpu_engines(const std::string& proc_root, const std::wstring& instance_pattern) {
    PdhRawSample sample{now_ns(), {}};
    std::set<std::string> clients;
    // "pid_<n>_..." names one process: only that one is looked at.
    const auto text = to_utf8(instance_pattern);
    if (text.rfind("pid_", 0) == 0) {
        const auto end = text.find_first_not_of("0123456789", 4);
        // For pid_42_* the digits end at 6 and process 42 is read alone. For pid_4* a star follows
        // the digits, so 40 or 41 could match too and the whole tree is read.
        if (end != 4 && end != std::string::npos && text[end] == '_') {
            scan_process(proc_root, text.substr(4, end - 4), &clients, &sample.instances);
            return sample;
        }
    }
    DIR* proc = ::opendir(proc_root.c_str());
    if (proc == nullptr) {
        return sample;
    }
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        std::strtoul(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0') {
            scan_process(proc_root, entry->d_name, &clients, &sample.instances);
        }
    }
    ::closedir(proc);
    return sample;
}

int pdh_add_gpu_engine_source(PdhGpuEngineSource source) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    const int token = r.next_token++;
    r.sources[token] = std::move(source);
    return token;
}

// A collection works on its own copy of the sources, so one already running may still call the
// removed source; what that source refers to must last until then.
void pdh_remove_gpu_engine_source(int token) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.sources.erase(token);
}

PdhStatus pdh_open_query(const wchar_t* data_source, std::uintptr_t, PdhQueryHandle* query) {
    if (data_source != nullptr || query == nullptr) {
        return pdh::kInvalidArgument;
    }
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto* made = new PdhQueryObject;
    r.queries.insert(made);
    *query = made;
    return pdh::kOk;
}

// After the null checks come handle, path, object and counter name, and the first failure decides
// the status; the new handle is written only when all have passed. The lock is dropped while the
// path is parsed and the registry read, so the query must not be closed meanwhile.
PdhStatus pdh_add_english_counter(PdhQueryHandle query, const wchar_t* path, std::uintptr_t,
                                  PdhCounterHandle* counter) {
    if (path == nullptr || counter == nullptr) {
        return pdh::kInvalidArgument;
    }
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        if (!valid_query_locked(r, query)) {
            return pdh::kInvalidHandle;
        }
    }
    std::wstring object, instance, counter_name;
    if (!parse_path(path, &object, &instance, &counter_name)) {
        return pdh::kCstatusBadCountername;
    }
    if (counters_disabled() || !same_text(object, kGpuEngineObject)) {
        return pdh::kCstatusNoObject;
    }
    if (!same_text(counter_name, kUtilizationCounter)) {
        return pdh::kCstatusNoCounter;
    }
    auto made = std::make_unique<PdhCounterObject>();
    made->query = query;
    made->instance_pattern = instance;
    *counter = made.get();
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Moving the unique_ptr leaves the object where it is, so the handle given out above stays
    // valid.
    query->counters.push_back(std::move(made));
    return pdh::kOk;
}

PdhStatus pdh_collect_query_data(PdhQueryHandle query) {
    std::map<int, PdhGpuEngineSource> sources;
    std::vector<PdhCounterObject*> counters;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        if (!valid_query_locked(r, query)) {
            return pdh::kInvalidHandle;
        }
        sources = r.sources;
        for (const auto& counter : query->counters) {
            counters.push_back(counter.get());
        }
    }
    if (counters.empty()) {
        return pdh::kNoData;
    }
    // Sources are called without the lock: they read /proc or a feed.
    for (auto* counter : counters) {
        // Filled from the present sources only, which drops the samples of removed ones; a new
        // source starts with a count of 1 and no rate yet.
        std::map<int, PdhCounterObject::Samples> next;
        for (const auto& [token, source] : sources) {
            auto& samples = next[token];
            if (const auto it = counter->samples.find(token); it != counter->samples.end()) {
                samples = std::move(it->second);
            }
            samples.previous = std::move(samples.current);
            samples.current = source(counter->instance_pattern);
            ++samples.count;
        }
        counter->samples = std::move(next);
    }
    return pdh::kOk;
}

PdhStatus pdh_get_formatted_counter_array(PdhCounterHandle counter, std::uint32_t format,
                                          std::uint32_t* buffer_size, std::uint32_t* item_count,
                                          PdhFormattedItem* items) {
    if (buffer_size == nullptr || item_count == nullptr) {
        return pdh::kInvalidArgument;
    }
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        if (!valid_counter_locked(r, counter)) {
            return pdh::kInvalidHandle;
        }
    }
    struct Item {
        std::wstring name;
        PdhFormattedValue value;
    };
    std::vector<Item> values;
    for (const auto& [token, samples] : counter->samples) {
        for (const auto& instance : samples.current.instances) {
            if (!pdh_instance_matches(counter->instance_pattern, instance.name)) {
                continue;
            }
            Item item{instance.name, {}};
            item.value.status = static_cast<std::uint32_t>(pdh::kCstatusInvalidData);
            double figure = 0;
            const auto elapsed = static_cast<double>(samples.current.time_ns - samples.previous.time_ns);
            if (samples.count >= 2 && elapsed > 0) {
                for (const auto& before : samples.previous.instances) {
                    if (before.name == instance.name) {
                        // Busy time growing from 2 ms to 7 ms within 10 ms gives 50. The sum can
                        // fall when a client closes, which the floor of 0 covers; several clients
                        // on one engine can add up to more than 100, which the cap covers.
                        figure = std::max(0.0, (instance.busy_ns - before.busy_ns) / elapsed * 100.0);
                        if ((format & pdh::kFmtNoCap100) == 0) {
                            figure = std::min(figure, 100.0);
                        }
                        item.value.status = pdh::kOk;
                        break;
                    }
                }
            }
            // Long wins over large when both bits are set, and double is the default; integers
            // drop the fraction, so 50.9 reads 50.
            if ((format & pdh::kFmtLong) != 0) {
                item.value.long_value = static_cast<std::int32_t>(figure);
            } else if ((format & pdh::kFmtLarge) != 0) {
                item.value.large_value = static_cast<std::int64_t>(figure);
            } else {
                item.value.double_value = figure;
            }
            values.push_back(std::move(item));
        }
    }
    // One buffer holds the array, then the names with their terminators. With 24-byte items and a
    // 4-byte wchar_t, two names of 10 and 12 characters need 48 + 44 + 52 = 144 bytes.
    std::size_t bytes = values.size() * sizeof(PdhFormattedItem);
    for (const auto& item : values) {
        bytes += (item.name.size() + 1) * sizeof(wchar_t);
    }
    if (values.empty()) {
        *buffer_size = 0;
        *item_count = 0;
        return pdh::kOk;
    }
    if (items == nullptr || *buffer_size < bytes) {
        *buffer_size = static_cast<std::uint32_t>(bytes);
        *item_count = static_cast<std::uint32_t>(values.size());
        return pdh::kMoreData;
    }
    auto* names = reinterpret_cast<wchar_t*>(items + values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::memcpy(names, values[i].name.c_str(), (values[i].name.size() + 1) * sizeof(wchar_t));
        // Points into the caller's buffer, so the items are valid only while that buffer stays in
        // place.
        items[i].name = names;
        items[i].value = values[i].value;
        names += values[i].name.size() + 1;
    }
    *buffer_size = static_cast<std::uint32_t>(bytes);
    *item_count = static_cast<std::uint32_t>(values.size());
    return pdh::kOk;
}

PdhStatus pdh_remove_counter(PdhCounterHandle counter) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (!valid_counter_locked(r, counter)) {
        return pdh::kInvalidHandle;
    }
    auto& owned = counter->query->counters;
    std::erase_if(owned, [counter](const auto& entry) { return entry.get() == counter; });
    return pdh::kOk;
}

PdhStatus pdh_close_query(PdhQueryHandle query) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (!valid_query_locked(r, query)) {
        return pdh::kInvalidHandle;
    }
    r.queries.erase(query);
    // Frees the counters still in the query as well, so they need no removal first.
    delete query;
    return pdh::kOk;
}

}  // namespace corvane
