// Times a program from its exec to the first frame its window shows on an
// X display: first_frame <timeout-ms> <program> [args...]
//
// The clock starts just before the fork that execs the program. The program's
// windows are found by the _NET_WM_PID Qt sets on them; a window counts as
// shown once it is viewable and holds a pixel that is not black (the display
// is meant to run with a black root, "Xvfb -br", so an unpainted window reads
// all black). The window is read every 2 ms. Prints "first_frame_ms <n>" on
// success (with the window's size), sends the program SIGTERM and waits for it; exits 1 on a time-out
// or if the program ends first. With FIRST_FRAME_PPM=<file> set, the frame
// that counted is saved there (PPM), to see what was measured.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int on_x_error(Display*, XErrorEvent*) {
    // Windows come and go while they are read; a vanished window is no fault.
    return 0;
}

long window_pid(Display* display, Window window, Atom pid_atom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && count == 1) {
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

void save_ppm(XImage* image, const char* path) {
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::perror("first_frame: FIRST_FRAME_PPM");
        return;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                          static_cast<unsigned char>(pixel)};
            std::fwrite(rgb, 1, 3, file);
        }
    }
    std::fclose(file);
}

// Whether the window shows a frame; `grabbed` is when its pixels were read.
bool painted(Display* display, Window window, XWindowAttributes& attributes, Clock::time_point& grabbed) {
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable ||
        attributes.width < 1 || attributes.height < 1) {
        return false;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    grabbed = Clock::now();
    if (image == nullptr) {
        return false;
    }
    bool any = false;
    for (int y = 0; y < image->height && !any; y += 2) {
        for (int x = 0; x < image->width; x += 2) {
            if ((XGetPixel(image, x, y) & 0xffffffUL) != 0) {
                any = true;
                break;
            }
        }
    }
    const char* save_to = std::getenv("FIRST_FRAME_PPM");
    if (any && save_to != nullptr && *save_to != '\0') {
        save_ppm(image, save_to);
    }
    XDestroyImage(image);
    return any;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_frame <timeout-ms> <program> [args...]\n");
        return 2;
    }
    const auto timeout = std::chrono::milliseconds(std::atol(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_frame: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(&on_x_error);
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    const Window root = DefaultRootWindow(display);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_frame: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("first_frame: exec");
        _exit(127);
    }

    int status = 0;
    while (Clock::now() - start < timeout) {
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first_frame: the program ended before it showed a frame (status %d)\n", status);
            return 1;
        }
        Window root_back = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        bool shown = false;
        XWindowAttributes attributes{};
        Clock::time_point grabbed;
        if (XQueryTree(display, root, &root_back, &parent, &children, &count) != 0) {
            for (unsigned i = 0; i < count && !shown; ++i) {
                shown = window_pid(display, children[i], pid_atom) == child && painted(display, children[i], attributes, grabbed);
            }
            if (children != nullptr) {
                XFree(children);
            }
        }
        if (shown) {
            const auto elapsed = std::chrono::duration<double, std::milli>(grabbed - start).count();
            std::printf("first_frame_ms %.1f window %dx%d\n", elapsed, attributes.width, attributes.height);
            std::fflush(stdout);
            kill(child, SIGTERM);
            waitpid(child, &status, 0);
            XCloseDisplay(display);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::fprintf(stderr, "first_frame: no frame within %ld ms\n", static_cast<long>(timeout.count()));
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    return 1;
}
