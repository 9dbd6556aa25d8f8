#pragma once
// How long a TCP connection waits, after the application's FIN went
// upstream, for the destination's answer: its FIN or RST, or at least more
// data. The FIN travels once, so over UDP bridge sockets it can be lost, and
// so can the answer; keep-alives would then hold the connection open for
// good. A setting whose default comes from the build (CMake cache variable
// CORVANE_TUNNEL_FIN_ANSWER_TIMEOUT_S, 30 seconds).
//
// Read and written from any thread.

#include <chrono>

namespace libcorvane {

std::chrono::nanoseconds default_fin_answer_timeout() noexcept;
// The value in use: the built-in one until set_fin_answer_timeout() replaces it.
std::chrono::nanoseconds fin_answer_timeout() noexcept;
void set_fin_answer_timeout(std::chrono::nanoseconds timeout) noexcept;

}  // namespace libcorvane
