#pragma once
// The conntrack marks of the namespace it is opened in, written over
// ctnetlink: some bits of one connection's mark changed, the others kept,
// so that another program's bits stay as they were.
//
// Threads: one object per thread that uses it.

#include <cstdint>

#include "compat/flowpacer/paced_flow.h"

struct mnl_socket;

namespace corvane::flowpacer {

class ConntrackMarks {
public:
    ConntrackMarks() = default;
    ConntrackMarks(const ConntrackMarks&) = delete;
    ConntrackMarks& operator=(const ConntrackMarks&) = delete;
    ~ConntrackMarks() { close(); }

    // In the calling thread's network namespace. The first request also has
    // the kernel load its conntrack interface where that is a module.
    bool open();
    void close();

    // Sets the bits under `mask` of the mark of the connection `flow` names
    // (either side first) to those of `mark`. The kernel's error number:
    // 0 when done, ENOENT while connection tracking has no such entry (yet).
    int set(const Flow& flow, std::uint32_t mark, std::uint32_t mask);
    // The connection's mark, in `mark`; the error number as for set().
    int get(const Flow& flow, std::uint32_t& mark);

private:
    // One request about the connection, read to its acknowledgement; a get
    // fills `mark`.
    int request(std::uint16_t type, const Flow& flow, const std::uint32_t* set_mark, std::uint32_t mask,
                std::uint32_t* mark);

    mnl_socket* nl_ = nullptr;
    unsigned port_ = 0;
    std::uint32_t sequence_ = 0;
};

}  // namespace corvane::flowpacer
