#pragma once
// The process's privileges and identity. A Windows privilege stands for the
// Linux capability that grants the same power (SeShutdownPrivilege is
// CAP_SYS_BOOT; SeIncreaseQuotaPrivilege, which lets a process trim another
// one's memory, is CAP_SYS_NICE, which process_madvise asks for ...). A held but
// disabled privilege is a permitted capability outside the effective set;
// enabling one moves it in. As capsets are per thread on Linux, the change
// covers the calling thread, which is the one that goes on to use it.

#include <string>

namespace corvane {

// True when the privilege now has the requested state; false, with an error
// line, when it cannot be looked up, adjusted or is not held at all.
bool enable_privilege(const std::wstring& name, bool enable);

// Whether this process's capabilities reach the machine: the kernel honours
// some of them (CAP_SYS_NICE for another process's memory) only in the
// initial user namespace, while root of a namespace of its own holds them
// all on paper.
bool capabilities_act_on_host();

// Enables the shutdown privilege and asks for a restart, which the model
// records and never carries out. False without the privilege.
bool restart_system();

// The process user's security identifier in text form. On Linux the user is
// the effective uid, written in the Unix-user form S-1-22-1-<uid>.
std::wstring current_user_sid();

}  // namespace corvane
