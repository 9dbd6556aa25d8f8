// Performance-counter queries over the model's PDH, the DRM fdinfo source
// of its GPU engines, and the hardware names from the frame-timing service
// and WMI over fixture trees.

#include "tests/client/tuning/tuning_fixture.h"

#include "client/log/log.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/model/registry_key.h"
#include "client/platform/model/system_model.h"
#include "client/platform/system/pdh.h"
#include "client/platform/wmi/wmi_repository.h"
#include "client/tuning/hardware_names.h"
#include "client/tuning/pdh_query.h"

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <mutex>
#include <tuple>

using namespace corvane;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A scripted GPU-engine source: its instances and their busy time move as the test says.
struct ScriptedEngines {
    ScriptedEngines() {
        token = pdh_add_gpu_engine_source([this](const std::wstring&) {
            std::lock_guard lock(mutex);
            return sample;
        });
    }
    ~ScriptedEngines() { pdh_remove_gpu_engine_source(token); }
    // Advances the clock by one second with the busy percent each instance had.
    void advance(const std::vector<std::pair<std::wstring, double>>& percent) {
        std::lock_guard lock(mutex);
        sample.time_ns += 1'000'000'000;
        for (const auto& [name, value] : percent) {
            bool found = false;
            for (auto& instance : sample.instances) {
                if (instance.name == name) {
                    instance.busy_ns += value * 1e7;
                    found = true;
                }
            }
            if (!found) {
                sample.instances.push_back({name, 0});
            }
        }
    }
    std::mutex mutex;
    PdhRawSample sample;
    int token = 0;
};

const std::wstring kEngine1 = L"pid_100_luid_0x00000000_0x00000000_phys_0_eng_0_engtype_3D";
const std::wstring kEngine2 = L"pid_100_luid_0x00000000_0x00000000_phys_0_eng_1_engtype_Copy";
const std::wstring kEngine3 = L"pid_200_luid_0x00000000_0x00000000_phys_0_eng_0_engtype_3D";

class CountersTest : public TuningTest {};

TEST_F(CountersTest, CountersAreKeptByPathAndTheQueryClosesWithTheLast) {
    PdhQuery query;
    const auto first = query.add_counter(L"\\GPU Engine(*)\\Utilization Percentage");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(query.add_counter(L"\\GPU Engine(*)\\Utilization Percentage"), first);
    const auto second = query.add_counter(L"\\GPU Engine(pid_1_*)\\Utilization Percentage");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(query.remove_counter(reinterpret_cast<PdhCounterHandle>(&query)));
    EXPECT_TRUE(query.remove_counter(first));
    EXPECT_FALSE(query.remove_counter(first));
    EXPECT_TRUE(query.remove_counter(second));
    EXPECT_FALSE(query.remove_counter(second)) << "no query is open any more";
    EXPECT_NE(query.add_counter(L"\\GPU Engine(*)\\Utilization Percentage"), nullptr) << "a new query opens";
    EXPECT_TRUE(query.counter_values(nullptr, pdh::kFmtDouble).empty());
    EXPECT_THAT(log().at(Log::Error), IsEmpty());
}

TEST_F(CountersTest, AddFailuresAreLoggedWithTheirPath) {
    struct Case {
        const wchar_t* path;
        const char* line;
    };
    const Case cases[] = {
        {L"\\Processor(_Total)\\% Processor Time",
         "Can't open Windows Performance counter \\Processor(_Total)\\% Processor Time with error: PdhAddCounter "
         "failed with 0x0xc0000bb8"},
        {L"\\GPU Engine(*)\\Dedicated Usage",
         "Can't open Windows Performance counter \\GPU Engine(*)\\Dedicated Usage with error: PdhAddCounter failed "
         "with 0x0xc0000bb9"},
        {L"GPU Engine", "Can't open Windows Performance counter GPU Engine with error: PdhAddCounter failed with 0x0xc0000bc0"},
    };
    PdhQuery query;
    for (const auto& c : cases) {
        EXPECT_EQ(query.add_counter(c.path), nullptr);
        EXPECT_EQ(log().at(Log::Error).back(), c.line);
    }
}

TEST_F(CountersTest, CountersCannotBeAddedWhilePerflibDisablesThem) {
    RegistryKey key;
    ASSERT_TRUE(key.create(kRegistryLocalMachine, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib"));
    ASSERT_TRUE(key.write_dword(L"Disable Performance Counters", 1));
    PdhQuery query;
    EXPECT_EQ(query.add_counter(L"\\GPU Engine(*)\\Utilization Percentage"), nullptr);
    ASSERT_TRUE(key.write_dword(L"Disable Performance Counters", 0));
    EXPECT_NE(query.add_counter(L"\\GPU Engine(*)\\Utilization Percentage"), nullptr);
}

TEST_F(CountersTest, RatesComeFromTwoSamplesAndWildcardsPickInstances) {
    ScriptedEngines engines;
    engines.advance({{kEngine1, 0}, {kEngine2, 0}, {kEngine3, 0}});
    PdhQuery query;
    const auto all = query.add_counter(L"\\GPU Engine(*)\\Utilization Percentage");
    const auto game = query.add_counter(L"\\GPU Engine(pid_100_*engtype_3D)\\Utilization Percentage");
    engines.advance({{kEngine1, 99.5}, {kEngine2, 40}, {kEngine3, 250}});
    // Each read samples the query once more.
    EXPECT_THAT(query.counter_values(all, pdh::kFmtDouble | pdh::kFmtNoCap100),
                ElementsAre(DoubleNear(99.5, 1e-9), DoubleNear(40, 1e-9), DoubleNear(250, 1e-9)));
    engines.advance({{kEngine1, 30}, {kEngine3, 150}});
    EXPECT_THAT(query.counter_values(game, pdh::kFmtDouble | pdh::kFmtNoCap100), ElementsAre(DoubleNear(30, 1e-9)));
    engines.advance({{kEngine3, 150}});
    EXPECT_THAT(query.counter_values(all, pdh::kFmtDouble), ElementsAre(0.0, 0.0, DoubleNear(100, 1e-9)))
        << "capped without NOCAP100";
}

TEST_F(CountersTest, AnEmptyArrayIsAFailureLoggedOnEveryRead) {
    PdhQuery query;
    const auto nothing = query.add_counter(L"\\GPU Engine(pid_999999_*)\\Utilization Percentage");
    ASSERT_NE(nothing, nullptr);
    EXPECT_TRUE(query.counter_values(nothing, pdh::kFmtDouble).empty());
    EXPECT_TRUE(query.counter_values(nothing, pdh::kFmtDouble).empty());
    EXPECT_THAT(log().at(Log::Error),
                ElementsAre("Can't get Windows Performance counter values with error: PdhGetFormattedCounterArray "
                            "failed with 0x0",
                            "Can't get Windows Performance counter values with error: PdhGetFormattedCounterArray "
                            "failed with 0x0"));
}

TEST_F(CountersTest, WildcardsMatchRunsOfAnyCharacters) {
    const std::tuple<const wchar_t*, const wchar_t*, bool> cases[] = {
        {L"*", L"anything", true},
        {L"pid_100_*engtype_3D", L"pid_100_luid_0x0_eng_0_engtype_3D", true},
        {L"pid_100_*engtype_3D", L"pid_1000_luid_0x0_eng_0_engtype_3D", false},
        {L"pid_100_*engtype_3D", L"pid_100_luid_0x0_eng_0_engtype_3DCopy", false},
        {L"a*b*c", L"aXXbYYc", true},
        {L"a*b*c", L"aXXcYYb", false},
        {L"exact", L"exact", true},
        {L"exact", L"Exact", false},
    };
    for (const auto& [pattern, name, matches] : cases) {
        EXPECT_EQ(pdh_instance_matches(pattern, name), matches) << low_bytes(pattern) << " " << low_bytes(name);
    }
}

TEST_F(CountersTest, DrmClientsCountOncePerClientAndOnlyNamedProcessesAreRead) {
    TempFolder proc;
    const auto client = [&](const std::string& pid, const std::string& fd, const std::string& id, long render,
                            long copy) {
        const auto folder = proc.path() / pid;
        std::filesystem::create_directories(folder / "fd");
        std::filesystem::create_symlink("/dev/dri/renderD128", folder / "fd" / fd);
        write_file(folder / "fdinfo" / fd, "pos:\t0\ndrm-driver:\ti915\ndrm-client-id:\t" + id +
                                               "\ndrm-engine-render:\t" + std::to_string(render) +
                                               " ns\ndrm-engine-copy:\t" + std::to_string(copy) +
                                               " ns\ndrm-engine-capacity-video:\t2\n");
    };
    client("100", "5", "7", 1000, 20);
    client("100", "6", "7", 1000, 20);  // the same client through a second descriptor
    client("100", "7", "8", 500, 0);
    client("200", "3", "9", 42, 0);
    std::filesystem::create_directories(proc.path() / "300" / "fd");
    std::filesystem::create_symlink("/tmp", proc.path() / "300" / "fd" / "1");

    const auto all = drm_fdinfo_gpu_engines(proc.path().string(), L"*");
    ASSERT_EQ(all.instances.size(), 4u);
    std::map<std::wstring, double> busy;
    for (const auto& instance : all.instances) busy[instance.name] = instance.busy_ns;
    EXPECT_EQ(busy[L"pid_100_luid_0x00000000_0x00000000_phys_0_eng_0_engtype_3D"], 1500);
    EXPECT_EQ(busy[L"pid_100_luid_0x00000000_0x00000000_phys_0_eng_1_engtype_Copy"], 20);
    EXPECT_EQ(busy[L"pid_200_luid_0x00000000_0x00000000_phys_0_eng_0_engtype_3D"], 42);
    EXPECT_EQ(busy.count(L"pid_200_luid_0x00000000_0x00000000_phys_0_eng_1_engtype_Copy"), 1u) << "idle engines count";

    // A pattern that names a process reads that process only.
    const auto one = drm_fdinfo_gpu_engines(proc.path().string(), L"pid_200_*engtype_3D");
    ASSERT_EQ(one.instances.size(), 2u);
    EXPECT_EQ(one.instances[0].busy_ns, 42);
}

// ---- Hardware names ----

class HardwareNamesTest : public TuningTest {
protected:
    void SetUp() override {
        TuningTest::SetUp();
        sys_ = std::make_unique<TempFolder>();
        proc_ = std::make_unique<TempFolder>();
        SystemModel::set_sys_root(sys_->path());
        frametiming::configure({(root() / "feed.sock").string(), proc_->path().string(), sys_->path().string()});
        ASSERT_EQ(pmOpenSession(&session_), kPmSuccess);
    }
    void TearDown() override {
        pmCloseSession(session_);
        TuningTest::TearDown();
    }
    void cpuinfo(const std::string& text) { write_file(proc_->path() / "cpuinfo", text); }
    void card(int n, const std::string& vendor, const std::string& product, const std::string& mode = {}) {
        const auto folder = sys_->path() / "class" / "drm" / ("card" + std::to_string(n));
        write_file(folder / "device" / "vendor", vendor + "\n");
        write_file(folder / "device" / "device", "0x1234\n");
        if (!product.empty()) write_file(folder / "device" / "product_name", product + "\n");
        if (!mode.empty()) {
            const auto output = sys_->path() / "class" / "drm" / ("card" + std::to_string(n) + "-HDMI-A-1");
            write_file(output / "status", "connected\n");
            write_file(output / "modes", mode + "\n");
        }
    }
    // An SMBIOS memory device with its strings.
    void memory_device(int n, std::uint16_t size_mb, const std::string& manufacturer, const std::string& part) {
        std::string raw(0x28, '\0');
        raw[0] = 17;
        raw[1] = 0x28;
        raw[0x0C] = static_cast<char>(size_mb & 0xFF);
        raw[0x0D] = static_cast<char>(size_mb >> 8);
        raw[0x10] = 1;  // device locator
        raw[0x17] = manufacturer.empty() ? 0 : 2;
        raw[0x1A] = part.empty() ? 0 : (manufacturer.empty() ? 2 : 3);
        raw += std::string("DIMM ") + std::to_string(n);
        raw.push_back('\0');
        if (!manufacturer.empty()) raw += manufacturer + '\0';
        if (!part.empty()) raw += part + '\0';
        raw.push_back('\0');
        write_file(sys_->path() / "firmware" / "dmi" / "entries" / ("17-" + std::to_string(n)) / "raw", raw);
    }

    std::unique_ptr<TempFolder> sys_;
    std::unique_ptr<TempFolder> proc_;
    PmSession session_ = nullptr;
};

TEST_F(HardwareNamesTest, TheCpuNameIsTrimmedAndPlaceholdersAreNoName) {
    const std::pair<const char*, const char*> cases[] = {
        {"model name\t:   AMD EPYC 7B13  \n", "AMD EPYC 7B13"},
        {"processor\t: 0\nmodel name\t: UNKNOWN_CPU\n", ""},
        {"model name\t: UNKOWN_CPU\n", ""},
        {"model name\t: unknown_cpu\n", "unknown_cpu"},
        {"Hardware\t: BCM2835\n", "BCM2835"},
        {"processor\t: 0\n", ""},
    };
    for (const auto& [text, name] : cases) {
        cpuinfo(text);
        EXPECT_EQ(cpu_name(session_).toStdString(), name) << text;
    }
    EXPECT_EQ(lines_starting(Log::Warning, "[SystemMonitor] Could not get the cpu name").size(), 0u)
        << "the placeholders come back as text, which is no failure of the query";
}

TEST_F(HardwareNamesTest, TheFirstNamedGraphicsAdapterWinsAndGpuAsksWmi) {
    EXPECT_EQ(gpu_name(session_), QString()) << "no card";
    card(0, "0x1002", "Radeon RX 6600");
    card(1, "0x8086", "Iris Xe");
    EXPECT_EQ(gpu_name(session_), QStringLiteral("Radeon RX 6600"));
    EXPECT_THAT(lines_starting(Log::Debug, "[SystemMonitor] Gpu #"),
                ElementsAre("[SystemMonitor] Gpu #1: Radeon RX 6600 (4098 / 1)",
                            "[SystemMonitor] Gpu #2: Iris Xe (32902 / 2)"))
        << "the device-independent device counts in the positions";

    std::filesystem::remove_all(sys_->path() / "class" / "drm");
    card(0, "0x8086", "");
    EXPECT_EQ(gpu_name(session_), QString()) << "\"GPU\" and no video controller with a mode";
    std::filesystem::remove_all(sys_->path() / "class" / "drm");
    card(0, "0x8086", "", "1920x1080");
    EXPECT_EQ(gpu_name(session_), QStringLiteral("Intel (0x1234)"));

    SystemModel::wmi_repository().set_state(WmiRepositoryState::Corrupt);
    EXPECT_EQ(gpu_name(session_), QStringLiteral("GPU"));
    EXPECT_TRUE(log().contains("[SystemMonitor] GPU name is unavailable"));
}

TEST_F(HardwareNamesTest, RamNamesComeFromTheFirstInstalledMemoryDevice) {
    EXPECT_EQ(ram_name(), QStringLiteral(" ")) << "no memory devices: a single blank";
    memory_device(0, 0, "Empty", "Slot");  // an empty slot is not installed
    memory_device(1, 8192, "Samsung", "M471A1K43DB1-CWE ");
    memory_device(2, 8192, "Kingston", "KF432");
    EXPECT_EQ(ram_name(), QStringLiteral("Samsung M471A1K43DB1-CWE ")) << "nothing trimmed";
    SystemModel::wmi_repository().set_state(WmiRepositoryState::Corrupt);
    EXPECT_THROW(ram_name(), std::runtime_error);
}

}  // namespace
