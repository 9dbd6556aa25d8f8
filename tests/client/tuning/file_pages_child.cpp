// A child of the memory clean-up tests: keeps a file's pages resident in a
// private read-only mapping of its own, then waits until its input ends.
// Those are clean file pages that no other process maps, so a page-out
// drops them even on a machine without swap.
//
//   file_pages_child <file> [locked]
//
// Prints "ready" once every page of the file has been read, and reads them
// all again for each line of its input ("ready" again after each). With
// "locked" the pages are also locked in memory, so that no reclaim takes
// them and the resident set holds still.
//
// The pages are read (and locked) by a thread that then ends: kernels before
// 6.2 keep a thread's fault counts to themselves until it has had 64 faults
// or ends, so a resident set read while the reader lives falls megabytes
// short of the pages it holds.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    const bool locked = argc == 3 && std::strcmp(argv[2], "locked") == 0;
    if (argc != 2 && !locked) {
        std::fprintf(stderr, "usage: file_pages_child <file> [locked]\n");
        return 2;
    }
    const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (in < 0 || ::fstat(in, &info) != 0 || info.st_size <= 0) {
        std::perror("file_pages_child");
        return 1;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, in, 0);
    if (mapped == MAP_FAILED) {
        std::perror("file_pages_child: mmap");
        return 1;
    }
    if (locked) {
        int failed = 0;
        std::thread([&] { failed = ::mlock(mapped, size) != 0 ? errno : 0; }).join();
        if (failed != 0) {
            errno = failed;
            std::perror("file_pages_child: mlock");
            return 1;
        }
    }
    const auto* bytes = static_cast<const volatile unsigned char*>(mapped);
    const auto touch = [&] {
        unsigned sum = 0;
        std::thread([&] {
            for (std::size_t at = 0; at < size; at += 4096) {
                sum += bytes[at];
            }
        }).join();
        std::printf("ready %u\n", sum & 1u);
        std::fflush(stdout);
    };
    touch();
    char byte = 0;
    while (::read(0, &byte, 1) > 0) {
        if (byte == '\n') {
            touch();
        }
    }
    return 0;
}
