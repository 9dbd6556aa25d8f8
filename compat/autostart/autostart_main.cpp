// The program the user's autostart entry runs: it starts Corvane, which lies
// beside it, with the arguments it was given, and ends. A separate helper so
// that the entry keeps working when the program's own start-up changes.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length <= 0) {
        std::fprintf(stderr, "corvane_autostart: cannot find its own folder: %s\n", std::strerror(errno));
        return 1;
    }
    std::string path(self, static_cast<std::size_t>(length));
    path = path.substr(0, path.rfind('/') + 1) + "Corvane";

    std::vector<char*> arguments;
    arguments.push_back(path.data());
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(argv[i]);
    }
    arguments.push_back(nullptr);
    ::execv(path.c_str(), arguments.data());
    std::fprintf(stderr, "corvane_autostart: cannot start %s: %s\n", path.c_str(), std::strerror(errno));
    return 1;
}
