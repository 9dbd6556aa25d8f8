// The diagnostics server as a program, for tests of the whole client:
//   diagnostics_server <frames> <seconds>
// prints "port <n>", then, once <frames> frames came or the time is up, one
// line per frame: type, a tab, the payload with line feeds written as \n.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/standins/diagnostics_server.h"

#ifndef CORVANE_DIAGNOSTICS_PROTOCOL_WORD
#error "CORVANE_DIAGNOSTICS_PROTOCOL_WORD must be defined by the build"
#endif

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: diagnostics_server <frames> <seconds>\n");
        return 2;
    }
    DiagnosticsServer server({std::string(CORVANE_DIAGNOSTICS_PROTOCOL_WORD) + " v1\n"});
    std::printf("port %u\n", unsigned(server.port()));
    std::fflush(stdout);
    const auto frames = server.wait_for_frames(std::strtoul(argv[1], nullptr, 10),
                                               std::chrono::seconds(std::strtoul(argv[2], nullptr, 10)));
    for (const auto& frame : frames) {
        std::string payload;
        for (char c : frame.payload) payload += c == '\n' ? std::string("\\n") : std::string(1, c);
        std::printf("%llu\t%s\t%s\n", static_cast<unsigned long long>(frame.sequence), frame.type.c_str(),
                    payload.c_str());
    }
    return server.protocol_error().empty() ? 0 : 1;
}
