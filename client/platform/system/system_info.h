#pragma once
// Facts about the machine: security products, virtual-machine signs and the
// physical network adapters (which can be switched off and on, in the model).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvane {

// The first product name the security centre lists; empty when none. WMI
// errors reach the caller as std::runtime_error.
std::wstring get_antivirus_product_name();
std::wstring get_firewall_product_name();
bool has_hotfix(const std::string& identifier);
bool is_windows_7();
// The program is built for 64-bit systems only.
bool is_64bit_os();

// The number of the test that found a virtual machine: 2 the processor's
// hypervisor signature, 3 a VirtualBox model, 4 a Microsoft virtual machine
// or a VMware manufacturer; 0 when none did.
std::int32_t detect_virtual_machine();

struct PhysicalAdapter {
    std::wstring device_id;
    std::wstring product_name;
    std::wstring mac_address;

    // Runs the adapter's Disable (true) or Enable (false) method; throws
    // std::runtime_error when a WMI step fails.
    void set_disabled(bool disabled) const;
};

// In WMI order; never throws (failures are logged).
std::vector<PhysicalAdapter> get_physical_network_adapters();

// Tests only: replaces the processor's 12-character hypervisor signature
// (an empty function restores the processor's).
void set_hypervisor_signature_reader(std::function<std::string()> reader);

}  // namespace corvane
