#pragma once
// The NTFS last-access tweak, through "fsutil.exe behavior" started by the
// command runner. Nothing is kept here.
//
// Threads: any; each call blocks up to 30 s.

namespace corvane {

// The tool answered "DisableLastAccess = 1" and not "= 0"; logs the state.
bool ntfs_last_access_disabled();
// The tool ended in time and echoed the requested value.
bool set_ntfs_last_access_disabled(bool disable);

}  // namespace corvane
