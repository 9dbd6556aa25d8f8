// Energy-efficient Ethernet on the system model: the adapters' "*EEE"
// keyword under the network class, WMI's advanced properties, and the
// restarts of the adapters a switch wrote.

#include "tests/client/tuning/tuning_fixture.h"
#include "tests/client/platform/sys_fixture.h"

#include "client/log/log.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/registry_key.h"
#include "client/platform/model/system_model.h"
#include "client/platform/wmi/wmi_host_classes.h"
#include "client/platform/wmi/wmi_model.h"
#include "client/platform/wmi/wmi_repository.h"
#include "client/tuning/energy_efficient_ethernet.h"

#include <gmock/gmock.h>

#include <optional>

using namespace corvane;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

const std::wstring kClassKey = L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\";

struct Adapter {
    std::wstring device_id;
    std::wstring product;
    std::wstring mac;
    std::optional<std::wstring> eee;  // the class key's value; nullopt: no value
    bool has_key = true;
};

std::optional<std::wstring> eee_value(const std::wstring& subkey) {
    RegistryKey key;
    std::wstring value;
    if (!key.open(kRegistryLocalMachine, kClassKey + subkey, false, kRegistryView64) ||
        !key.read_string(L"*EEE", value)) {
        return std::nullopt;
    }
    return value;
}

class EeeTest : public TuningTest {
protected:
    void TearDown() override {
        wait_for_adapter_restarts();
        register_host_classes(WmiModel::instance());
        TuningTest::TearDown();
    }

    // WMI lists exactly these physical adapters; their Disable and Enable
    // methods are journalled as "<method> <DeviceID>".
    void adapters(const std::vector<Adapter>& list) {
        for (const auto& adapter : list) {
            if (!adapter.has_key) {
                continue;
            }
            wchar_t subkey[16];
            const auto index = std::wcstoul(adapter.device_id.c_str(), nullptr, 10);
            std::swprintf(subkey, 16, L"%04lu", index);
            RegistryKey key;
            ASSERT_TRUE(key.create(kRegistryLocalMachine, kClassKey + subkey));
            key.delete_value(L"*EEE");
            if (adapter.eee) {
                ASSERT_TRUE(key.write_string(L"*EEE", *adapter.eee));
            }
        }
        WmiClassDefinition definition{"Win32_NetworkAdapter", {"DeviceID", "ProductName", "MACAddress", "PhysicalAdapter"},
                                      [list] {
                                          std::vector<WmiObject> rows;
                                          for (const auto& a : list) {
                                              rows.push_back(WmiObject{"Win32_NetworkAdapter",
                                                                       {{"DeviceID", a.device_id},
                                                                        {"ProductName", a.product},
                                                                        {"MACAddress", a.mac.empty() ? WmiValue{} : WmiValue{a.mac}},
                                                                        {"PhysicalAdapter", true}}});
                                          }
                                          return rows;
                                      },
                                      {}};
        for (const char* method : {"Disable", "Enable"}) {
            definition.methods[method] = [method](const WmiObject& adapter) {
                SystemModel::journal().record(std::string(method) + " " +
                                              low_bytes(std::get<std::wstring>(*adapter.get("DeviceID"))));
                return 0u;
            };
        }
        WmiModel::instance().register_class(L"ROOT\\CIMV2", std::move(definition));
    }
};

TEST_F(EeeTest, EnabledMeansOnForSomeExaminedAdapter) {
    struct Case {
        const char* what;
        std::vector<Adapter> adapters;
        bool enabled;
        std::vector<std::string> examined;  // the adapters' log lines, by product
    };
    const std::wstring mac = L"52:54:00:12:34:56";
    const Case cases[] = {
        {"no adapter", {}, false, {}},
        {"first off, second on", {{L"3", L"e1000e", mac, L"0"}, {L"4", L"igb", mac, L"1"}}, true, {"e1000e", "igb"}},
        {"\"00\" reads off", {{L"3", L"e1000e", mac, L"00"}}, false, {"e1000e"}},
        {"an empty value reads on", {{L"3", L"e1000e", mac, L""}}, true, {"e1000e"}},
        {"a missing value reads on", {{L"3", L"e1000e", mac, std::nullopt}}, true, {"e1000e"}},
        {"VPN, TAP and no MAC are not examined",
         {{L"3", L"Contoso VPN", mac, L"1"}, {L"4", L"TAP-Windows Adapter", mac, L"1"}, {L"5", L"e1000e", L"", L"1"}},
         false, {}},
        {"lower-case virtual is examined", {{L"3", L"virtual nic", mac, L"1"}}, true, {"virtual nic"}},
        {"on stops the search", {{L"3", L"first", mac, L"1"}, {L"4", L"second", mac, L"0"}}, true, {"first"}},
        {"a key that does not open is skipped", {{L"3", L"gone", mac, L"1", false}, {L"4", L"kept", mac, L"0"}}, false,
         {"gone", "kept"}},
    };
    int index = 0;
    for (const auto& c : cases) {
        SystemModel::set_root(root() / std::to_string(index++));
        adapters(c.adapters);
        const auto before = lines_starting(Log::Debug, "[EEE] Found physical network adapter").size();
        EXPECT_EQ(eee_enabled(), c.enabled) << c.what;
        const auto lines = lines_starting(Log::Debug, "[EEE] Found physical network adapter");
        ASSERT_EQ(lines.size() - before, c.examined.size()) << c.what;
        for (std::size_t i = 0; i < c.examined.size(); ++i) {
            EXPECT_THAT(lines[before + i], HasSubstr("| ProductName: " + c.examined[i])) << c.what;
        }
    }
    EXPECT_TRUE(log().contains("[EEE] Enabled at least for \"igb\""));
    EXPECT_TRUE(log().contains("[EEE] Cannot process network adapter: Cannot open registry branch for device 3"));
}

TEST_F(EeeTest, DeviceIdsNameTheirClassKeysPaddedToFourDigits) {
    const std::wstring mac = L"52:54:00:12:34:56";
    adapters({{L"3", L"short", mac, L"1"}, {L"10234", L"long", mac, L"1"}, {L"", L"empty", mac, L"1", false}});
    EXPECT_TRUE(set_eee_enabled(false));
    wait_for_adapter_restarts();
    EXPECT_EQ(eee_value(L"0003"), L"0");
    EXPECT_EQ(eee_value(L"10234"), L"0");
    const auto errors = log().at(Log::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("[EEE] Cannot process network adapter: "));
    EXPECT_THAT(lines_starting(Log::Debug, "[EEE] Restart network adapter "),
                ElementsAre("[EEE] Restart network adapter 3...", "[EEE] Restart network adapter 10234..."));
    // Each written adapter is switched off and on again, on a thread of its own.
    EXPECT_THAT(SystemModel::journal().entries(),
                UnorderedElementsAre("Disable 3", "Enable 3", "Disable 10234", "Enable 10234"));
    EXPECT_THAT(lines_starting(Log::Debug, "[EEE] Restarted network adapter "),
                UnorderedElementsAre("[EEE] Restarted network adapter 3", "[EEE] Restarted network adapter 10234"));
}

TEST_F(EeeTest, TheSwitchWritesExcludedAdaptersAndCreatesMissingValues) {
    const std::wstring mac = L"52:54:00:12:34:56";
    adapters({{L"3", L"Contoso VPN", mac, L"0"}, {L"4", L"e1000e", L"", std::nullopt}});
    EXPECT_TRUE(set_eee_enabled(true));
    wait_for_adapter_restarts();
    EXPECT_EQ(eee_value(L"0003"), L"1");
    EXPECT_EQ(eee_value(L"0004"), L"1");
    EXPECT_THAT(SystemModel::journal().entries(), UnorderedElementsAre("Disable 3", "Enable 3", "Disable 4", "Enable 4"));
}

TEST_F(EeeTest, WithoutAdaptersTheSwitchReportsFalseQuietly) {
    adapters({});
    EXPECT_FALSE(set_eee_enabled(false));
    EXPECT_THAT(log().at(Log::Error), IsEmpty());
}

TEST_F(EeeTest, AValueThatCannotBeWrittenIsLoggedAndNotRestarted) {
    const std::wstring mac = L"52:54:00:12:34:56";
    adapters({{L"3", L"locked", mac, L"1"}, {L"4", L"open", mac, L"1"}});
    SystemModel::registry().refuse_writes(RegistryHiveRoot::LocalMachine, kClassKey + L"0003", true);
    EXPECT_TRUE(set_eee_enabled(false));
    wait_for_adapter_restarts();
    EXPECT_TRUE(log().contains("[EEE] Cannot process network adapter: Cannot set registry key for device 3"));
    EXPECT_THAT(SystemModel::journal().entries(), UnorderedElementsAre("Disable 4", "Enable 4"));
}

TEST_F(EeeTest, TheModelMakesAPhysicalAdaptersKeyAndListsItsKeyword) {
    SysFixture sys;
    sys.add_interface("corvlo9", 1, "");
    sys.add_interface("corveth3", 3, "52:54:00:aa:bb:cc", "e1000e");
    SystemModel::set_sys_root(sys.root());

    EXPECT_FALSE(eee_supported());
    EXPECT_TRUE(log().contains("[EEE] Not supported by any adapter"));
    EXPECT_TRUE(eee_enabled()) << "the host's driver has no EEE: the missing value reads on";
    RegistryKey key;
    std::wstring description;
    ASSERT_TRUE(key.open(kRegistryLocalMachine, kClassKey + L"0003", false, kRegistryView64));
    EXPECT_TRUE(key.read_string(L"DriverDesc", description));
    EXPECT_EQ(description, L"e1000e");

    EXPECT_TRUE(set_eee_enabled(false));
    wait_for_adapter_restarts();
    EXPECT_FALSE(eee_enabled());
    EXPECT_TRUE(eee_supported()) << "the key now holds the keyword";
    EXPECT_TRUE(log().contains("[EEE] Supported at least by corveth3"));
    EXPECT_THAT(SystemModel::journal().entries(),
                ElementsAre("Network adapter disabled: 3 (corveth3)", "Network adapter enabled: 3 (corveth3)"));
}

TEST_F(EeeTest, SupportErrorsReachTheCaller) {
    SystemModel::wmi_repository().set_state(WmiRepositoryState::Corrupt);
    EXPECT_THROW(eee_supported(), std::runtime_error);
    EXPECT_FALSE(eee_enabled()) << "the adapter list logs its own failure";
    EXPECT_EQ(lines_starting(Log::Error, "Cannot get adapters via WMI: ").size(), 1u);
}

}  // namespace
