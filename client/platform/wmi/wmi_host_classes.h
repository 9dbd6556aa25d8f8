#pragma once

namespace corvane {

// The WMI classes the model fills from the host:
//   ROOT\CIMV2
//     Win32_NetworkAdapter (from <sys>/class/net; an adapter backed by a bus
//       device is physical; DeviceID and InterfaceIndex are the ifindex; its
//       Disable and Enable methods act on the model and are recorded),
//     Win32_ComputerSystem (DMI names from <sys>/class/dmi/id, /proc),
//     Win32_LogicalDiskRootDirectory (the model's C: drive),
//     Win32_PhysicalMemory (SMBIOS memory devices, <sys>/firmware/dmi/entries/17-*),
//     Win32_VideoController (<sys>/class/drm cards and their connected outputs),
//     Win32_QuickFixEngineering (no hotfixes on Linux);
//   ROOT\StandardCimv2
//     MSFT_NetAdapterAdvancedPropertySettingData (the "*EEE" keyword of each
//       key under the network adapter class; the model makes a physical
//       adapter's key, with the driver's EEE state where it has one, when it
//       first lists the adapter);
//   ROOT\SecurityCenter2
//     AntiVirusProduct, FirewallProduct (no security-centre products).

class WmiModel;

void register_host_classes(WmiModel& model);

}  // namespace corvane
