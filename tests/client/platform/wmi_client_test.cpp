#include "client/platform/base/com.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/platform/wmi/wmi_client.h"
#include "client/platform/wmi/wmi_model.h"
#include "platform_fixture.h"
#include "sys_fixture.h"

#include <thread>

using namespace corvane;

namespace {

constexpr const wchar_t* kTestNamespace = L"ROOT\\CorvaneTest";

void register_test_classes() {
    static const bool registered = [] {
        WmiModel::instance().register_class(
            kTestNamespace,
            WmiClassDefinition{"Test_Values",
                               {"Text", "Number", "Flag", "Missing", "Empty"},
                               [] {
                                   return std::vector<WmiObject>{
                                       WmiObject{"Test_Values",
                                                 {{"Text", std::wstring(L"first")}, {"Number", std::int32_t{-42}}, {"Flag", false},
                                                  {"Missing", {}}, {"Empty", std::wstring()}}},
                                       WmiObject{"Test_Values",
                                                 {{"Text", std::wstring(L"second")}, {"Number", std::int32_t{7}},
                                                  {"Flag", true}, {"Missing", {}}, {"Empty", std::wstring(L"late")}}},
                                   };
                               },
                               {}});
        WmiModel::instance().register_class(
            kTestNamespace, WmiClassDefinition{"Test_Nothing", {"Name"}, [] { return std::vector<WmiObject>{}; }, {}});
        return true;
    }();
    (void)registered;
}

class WmiClientTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        register_test_classes();
        sys_.add_interface("lo", 1, "00:00:00:00:00:00");
        sys_.add_interface("eth0", 2, "02:fc:00:00:00:01", "e1000e");
        sys_.add_interface("veth7", 7, "aa:bb:cc:dd:ee:ff");
        sys_.add_interface("wlan0", 3, "0a:0b:0c:0d:0e:0f", "iwlwifi", false);
        SystemModel::set_sys_root(sys_.root());
    }
    SysFixture sys_;
};

TEST_F(WmiClientTest, QueryGivesOneTextPerRequestedColumnInOrder) {
    WmiClient wmi(L"ROOT\\CIMV2");
    const auto rows = wmi.query({L"NetConnectionID", L"PhysicalAdapter", L"InterfaceIndex", L"MACAddress", L"NoSuchColumn"},
                                L"Win32_NetworkAdapter WHERE PhysicalAdapter=1");
    const std::vector<std::vector<std::wstring>> expected{
        {L"eth0", L"1", L"2", L"02:FC:00:00:00:01", L""},
        {L"wlan0", L"1", L"3", L"0A:0B:0C:0D:0E:0F", L""},
    };
    EXPECT_EQ(rows, expected);

    const auto all = wmi.query({L"NetConnectionID", L"ProductName", L"MACAddress", L"NetEnabled"}, L"Win32_NetworkAdapter");
    const std::vector<std::vector<std::wstring>> every{
        {L"lo", L"lo", L"", L"1"},
        {L"eth0", L"e1000e", L"02:FC:00:00:00:01", L"1"},
        {L"wlan0", L"iwlwifi", L"0A:0B:0C:0D:0E:0F", L"0"},
        {L"veth7", L"veth7", L"AA:BB:CC:DD:EE:FF", L"1"},
    };
    EXPECT_EQ(all, every);
}

TEST_F(WmiClientTest, ValuesBecomeTextsByType) {
    WmiClient wmi(kTestNamespace);
    const auto rows = wmi.query({L"Number", L"Flag", L"Missing", L"Text"}, L"Test_Values");
    const std::vector<std::vector<std::wstring>> expected{{L"-42", L"0", L"", L"first"}, {L"7", L"1", L"", L"second"}};
    EXPECT_EQ(rows, expected);

    // The first value of the wanted type ends the walk, even an empty text.
    EXPECT_EQ(wmi.query_string(L"SELECT * FROM Test_Values", L"Empty"), L"");
    EXPECT_EQ(wmi.query_string(std::string("SELECT * FROM Test_Values WHERE Flag=1"), L"Text"), L"second");
    EXPECT_EQ(wmi.query_int(std::string("SELECT * FROM Test_Values"), L"Number"), -42);
    EXPECT_EQ(wmi.query_int(L"SELECT * FROM Test_Values", L"Text"), 0) << "no integer value";
    EXPECT_EQ(wmi.query_string(L"SELECT * FROM Test_Values", L"Number"), L"") << "no text value";
}

TEST_F(WmiClientTest, AClassWithoutInstancesGivesNothing) {
    WmiClient wmi(kTestNamespace);
    EXPECT_TRUE(wmi.query({L"Name"}, L"Test_Nothing").empty());
    EXPECT_EQ(wmi.query_string(L"SELECT Name FROM Test_Nothing", L"Name"), L"");
    EXPECT_EQ(wmi.query_int(L"SELECT Name FROM Test_Nothing", L"Name"), 0);
}

TEST_F(WmiClientTest, ClassPropertiesKeepsNonEmptyFirstTexts) {
    WmiClient wmi(kTestNamespace);
    const auto properties = wmi.class_properties(L"Test_Values");
    // Number and Flag have no text value; Missing none, and Empty's first is empty.
    EXPECT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties.at("Text"), L"first");
    try {
        wmi.class_properties(L"Test_Unknown");
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "IWbemServices::GetObject() failed with error -2147217406");
    }
}

TEST_F(WmiClientTest, FailuresThrowWithTheirCodes) {
    try {
        WmiClient wmi(L"ROOT\\NoSuchNamespace");
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "IWbemLocator::ConnectServer() returned error 0x8004100E");
    }
    WmiClient wmi(L"root\\cimv2");
    for (const auto& [query, text] : std::vector<std::pair<std::wstring, std::string>>{
             {L"SELECT * FROM Win32_NoSuchClass", "IWbemServices::ExecQuery() returned error -2147217392"},
             {L"SELECT * FROM Win32_NetworkAdapter WHERE NoSuchProperty=1",
              "IWbemServices::ExecQuery() returned error -2147217385"},
             {L"SELECT * FROM", "IWbemServices::ExecQuery() returned error -2147217385"},
         }) {
        try {
            wmi.query_string(query, L"Name");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), text);
        }
    }
}

TEST_F(WmiClientTest, AdapterMethodsActOnTheModelOnly) {
    WmiClient wmi(L"ROOT\\CIMV2");
    std::uint32_t result = 99;
    EXPECT_EQ(wmi.services().exec_method("Win32_NetworkAdapter.DeviceID=\"2\"", "Disable", &result), win::kSOk);
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(wmi.query_string(L"SELECT NetEnabled,NetConnectionID FROM Win32_NetworkAdapter WHERE NetEnabled=FALSE AND DeviceID='2'",
                               L"NetConnectionID"),
              L"eth0");
    EXPECT_EQ(wmi.services().exec_method("Win32_NetworkAdapter.DeviceID=\"2\"", "Enable", nullptr), win::kSOk);
    EXPECT_EQ(SystemModel::journal().entries(),
              (std::vector<std::string>{"Network adapter disabled: 2 (eth0)", "Network adapter enabled: 2 (eth0)"}));

    EXPECT_EQ(wmi.services().exec_method("Win32_NetworkAdapter.DeviceID=\"99\"", "Disable", nullptr), win::kWbemENotFound);
    EXPECT_EQ(wmi.services().exec_method("Win32_NetworkAdapter.DeviceID=\"2\"", "Reset", nullptr), win::kWbemEInvalidMethod);
}

int g_com_calls = 0;
HResult g_com_result = win::kSOk;
HResult counting_initializer() {
    ++g_com_calls;
    return g_com_result;
}

TEST(ComTest, InitialisesOncePerThreadAndRetriesAfterAFailure) {
    set_com_initializer_for_tests(&counting_initializer);
    auto on_new_thread = [](HResult result) {
        std::string error;
        std::thread([&] {
            g_com_calls = 0;
            g_com_result = result;
            try {
                initialize_com();
            } catch (const std::runtime_error& e) {
                error = e.what();
            }
            g_com_result = win::kSOk;
            initialize_com();  // after a failure the next call tries again
            initialize_com();
        }).join();
        return error;
    };
    EXPECT_EQ(on_new_thread(win::kSOk), "");
    EXPECT_EQ(g_com_calls, 1);
    EXPECT_EQ(on_new_thread(win::kRpcEChangedMode), "");
    EXPECT_EQ(g_com_calls, 1);
    EXPECT_EQ(on_new_thread(win::kSFalse), "");
    EXPECT_EQ(on_new_thread(static_cast<HResult>(0x80004005u)), "Cannot initialize COM-library (error -2147467259)");
    EXPECT_EQ(g_com_calls, 2);
    set_com_initializer_for_tests(nullptr);
}

TEST(ComTest, HresultsPrintAsEightUpperCaseHexDigits) {
    EXPECT_EQ(hresult_to_hex(0), "0x00000000");
    EXPECT_EQ(hresult_to_hex(win::kWbemEInvalidNamespace), "0x8004100E");
    EXPECT_EQ(hresult_to_hex(0x1A), "0x0000001A");
}

}  // namespace
