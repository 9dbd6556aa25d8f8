#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/platform/system/system_info.h"
#include "client/platform/wmi/wmi_repository.h"
#include "platform_fixture.h"
#include "sys_fixture.h"

using namespace corvane;

namespace {

class SystemInfoTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        SystemModel::set_sys_root(sys_.root());
        set_hypervisor_signature_reader([] { return std::string("KVMKVMKVM\0\0\0", 12); });
    }
    void TearDown() override {
        set_hypervisor_signature_reader({});
        PlatformTest::TearDown();
    }
    SysFixture sys_;
};

TEST_F(SystemInfoTest, NoSecurityCentreProductsOnLinux) {
    EXPECT_EQ(get_antivirus_product_name(), L"");
    EXPECT_EQ(get_firewall_product_name(), L"");
    EXPECT_FALSE(has_hotfix("KB4562830"));
    EXPECT_TRUE(is_64bit_os());
    EXPECT_FALSE(is_windows_7());
}

TEST_F(SystemInfoTest, VirtualMachineSignsAreTestedInOrder) {
    struct Case {
        std::string signature;
        std::string vendor;
        std::string product;
        std::int32_t result;
    };
    const Case cases[] = {
        {"VMwareVMware", "", "", 2},
        {"XenVMMXenVMM", "", "", 2},
        {std::string("KVMKVMKVM\0\0\0", 12), "innotek GmbH", "VirtualBox", 3},
        {std::string("KVMKVMKVM\0\0\0", 12), "Microsoft Corporation", "Virtual Machine", 4},
        {std::string("KVMKVMKVM\0\0\0", 12), "Microsoft Corporation", "Surface Laptop", 0},
        {std::string("KVMKVMKVM\0\0\0", 12), "VMware, Inc.", "VMware7,1", 4},
        {std::string("KVMKVMKVM\0\0\0", 12), "QEMU", "Standard PC (Q35 + ICH9, 2009)", 0},
        {"", "", "", 0},  // no DMI names at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vendor + "/" + c.product);
        set_hypervisor_signature_reader([&] { return c.signature; });
        if (!c.vendor.empty()) {
            sys_.set_dmi(c.vendor, c.product);
        }
        EXPECT_EQ(detect_virtual_machine(), c.result);
    }
}

TEST_F(SystemInfoTest, AKnownHypervisorNeedsNoWmi) {
    set_hypervisor_signature_reader([] { return std::string("Microsoft Hv"); });
    SystemModel::wmi_repository().set_service_damaged(true);  // any WMI query would throw
    EXPECT_EQ(detect_virtual_machine(), 2);
    set_hypervisor_signature_reader([] { return std::string("none"); });
    EXPECT_THROW(detect_virtual_machine(), std::runtime_error);
}

TEST_F(SystemInfoTest, PhysicalAdaptersComeInWmiOrder) {
    sys_.add_interface("lo", 1, "00:00:00:00:00:00");
    sys_.add_interface("enp3s0", 4, "10:7b:44:00:00:02", "r8169");
    sys_.add_interface("docker0", 5, "02:42:00:00:00:01");
    sys_.add_interface("eth0", 2, "02:fc:00:00:00:01", "virtio_net");
    const auto adapters = get_physical_network_adapters();
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_EQ(adapters[0].device_id, L"2");
    EXPECT_EQ(adapters[0].product_name, L"virtio_net");
    EXPECT_EQ(adapters[0].mac_address, L"02:FC:00:00:00:01");
    EXPECT_EQ(adapters[1].device_id, L"4");
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(SystemInfoTest, NoPhysicalAdaptersGiveAnEmptyListQuietly) {
    sys_.add_interface("lo", 1, "00:00:00:00:00:00");
    EXPECT_TRUE(get_physical_network_adapters().empty());
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(SystemInfoTest, AdaptersWithoutWmiAreLoggedNotThrown) {
    SystemModel::wmi_repository().set_service_damaged(true);
    EXPECT_TRUE(get_physical_network_adapters().empty());
    EXPECT_EQ(log().at(Log::Error),
              std::vector<std::string>{"Cannot get adapters via WMI: IWbemLocator::ConnectServer() returned error 0x80080005"});
}

TEST_F(SystemInfoTest, SwitchingAnAdapterIsRecordedNotDone) {
    sys_.add_interface("eth0", 2, "02:fc:00:00:00:01", "virtio_net");
    const auto adapters = get_physical_network_adapters();
    ASSERT_EQ(adapters.size(), 1u);
    adapters[0].set_disabled(true);
    adapters[0].set_disabled(false);
    EXPECT_EQ(SystemModel::journal().entries(),
              (std::vector<std::string>{"Network adapter disabled: 2 (eth0)", "Network adapter enabled: 2 (eth0)"}));

    const PhysicalAdapter gone{L"99", L"x", L""};
    try {
        gone.set_disabled(true);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot execute method: 0x80041002");
    }
}

}  // namespace
