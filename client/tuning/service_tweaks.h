#pragma once
// The SysMain (SuperFetch) and Windows Search tweaks: queries through
// "sc.exe queryex" and switches through "cmd.exe /C sc.exe ... && sc.exe ...",
// both started through the command runner. Nothing is kept here.
//
// Threads: any; a query blocks up to 30 s, a switch as long as the tools run.

namespace corvane {

// The service's state line names RUNNING or START_PENDING and not STOP_PENDING.
bool superfetch_running();
bool windows_search_running();
// true: stop, then disable; false: set the start type, then start. The
// exit status is logged; the caller reads the state back.
void set_superfetch_disabled(bool disable);
void set_windows_search_disabled(bool disable);
// The model's Windows is 8 or later.
bool is_windows8_or_later();

}  // namespace corvane
