#pragma once

namespace corvane {

// The outside signal that a reboot is pending. Windows has a named mutex
// "Global\Corvane_IsRebootRequired" for it; here it is a marker file in the
// platform layer's model of the machine, which the client only reads.

// Whether the marker exists now.
bool reboot_marker_present();
// Places or removes the marker (installers and tests).
void set_reboot_marker(bool present);

}  // namespace corvane
