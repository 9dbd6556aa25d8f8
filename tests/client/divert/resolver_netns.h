#pragma once
// The system resolver pointed at a DNS stand-in for tests that resolve names
// for real.

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace corvane::divert_test {

// Empty when the process resolves names through the stand-in on 127.0.0.1:53.
const std::string& resolver_netns_skip_reason();

// Moves the calling thread into a private mount namespace whose
// /etc/resolv.conf names `nameserver` with `options` (as in resolv.conf; no
// options line when empty); threads and processes started from it
// afterwards inherit it. Call it before the threads that resolve start.
// Empty on success, else why not.
inline std::string use_private_resolver(const std::string& nameserver, const std::string& options) {
    if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "cannot make mounts private";
    char path[] = "/tmp/corvane-resolv-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return "no temporary file";
    const std::string text = "nameserver " + nameserver + "\n" + (options.empty() ? "" : "options " + options + "\n");
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    const bool mounted = written && ::mount(path, "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
    ::unlink(path);  // the bind mount keeps the file
    return mounted ? std::string() : std::string("cannot bind-mount resolv.conf");
}

}  // namespace corvane::divert_test
