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
//
// A window can paint its background long before its content: with
// FIRST_FRAME_CONTENT=1 it goes on reading until a pixel is bright (each
// channel at least 0xc0, as white text is) and also prints "mapped_ms <n>",
// when the window first was viewable, and "content_frame_ms <n>"
// (FIRST_FRAME_CONTENT_PPM=<file> saves that frame).
//
// Content is not yet what the user came for: the sign-in page first shows
// "Looking for updates…" where its form goes. With FIRST_FRAME_FORM=RRGGBB:N
// it goes on reading until one row of the window holds N pixels in a row of
// exactly that colour (an input field's face), and prints "form_frame_ms <n>"
// (FIRST_FRAME_FORM_PPM=<file> saves that frame).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <algorithm>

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

// What one read of a window found.
enum class Seen { nothing, mapped, painted, content, form };

// The colour and run length FIRST_FRAME_FORM asks for; run 0 when not asked.
struct FormFace {
    unsigned long colour = 0;
    int run = 0;
};

// Whether some row of `image` holds `face.run` pixels of `face.colour` in a row.
bool holds_face(XImage* image, const FormFace& face) {
    for (int y = 0; y < image->height; y += 2) {
        int run = 0;
        for (int x = 0; x < image->width; ++x) {
            run = (XGetPixel(image, x, y) & 0xffffffUL) == face.colour ? run + 1 : 0;
            if (run >= face.run) {
                return true;
            }
        }
    }
    return false;
}

// How far the window is; `grabbed` is when its pixels were read.
Seen look(Display* display, Window window, XWindowAttributes& attributes, Clock::time_point& grabbed,
          bool want_content, const FormFace& face) {
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable ||
        attributes.width < 1 || attributes.height < 1) {
        return Seen::nothing;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    grabbed = Clock::now();
    if (image == nullptr) {
        return Seen::mapped;
    }
    Seen seen = Seen::mapped;
    for (int y = 0; y < image->height && seen != Seen::content; y += 2) {
        for (int x = 0; x < image->width; x += 2) {
            const unsigned long pixel = XGetPixel(image, x, y) & 0xffffffUL;
            if (pixel == 0) {
                continue;
            }
            seen = Seen::painted;
            if (!want_content) {
                break;
            }
            if ((pixel >> 16 & 0xff) >= 0xc0 && (pixel >> 8 & 0xff) >= 0xc0 && (pixel & 0xff) >= 0xc0) {
                seen = Seen::content;
                break;
            }
        }
        if (seen == Seen::painted && !want_content) {
            break;
        }
    }
    if (seen == Seen::content && face.run > 0 && holds_face(image, face)) {
        seen = Seen::form;
    }
    const char* save_to = std::getenv(seen == Seen::form      ? "FIRST_FRAME_FORM_PPM"
                                      : seen == Seen::content ? "FIRST_FRAME_CONTENT_PPM"
                                                              : "FIRST_FRAME_PPM");
    if (seen >= Seen::painted && save_to != nullptr && *save_to != '\0') {
        save_ppm(image, save_to);
    }
    XDestroyImage(image);
    return seen;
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

    const char* content_env = std::getenv("FIRST_FRAME_CONTENT");
    FormFace face;
    if (const char* form_env = std::getenv("FIRST_FRAME_FORM"); form_env != nullptr && *form_env != '\0') {
        unsigned colour = 0;
        if (std::sscanf(form_env, "%6x:%d", &colour, &face.run) != 2 || face.run < 1) {
            std::fprintf(stderr, "first_frame: FIRST_FRAME_FORM takes RRGGBB:N\n");
            return 2;
        }
        face.colour = colour;
    }
    const bool want_content = (content_env != nullptr && std::string(content_env) == "1") || face.run > 0;
    const Seen goal = face.run > 0 ? Seen::form : want_content ? Seen::content : Seen::painted;
    const auto ms_since_start = [start](Clock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - start).count();
    };
    int status = 0;
    Seen reached = Seen::nothing;
    while (Clock::now() - start < timeout) {
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first_frame: the program ended before it showed a frame (status %d)\n", status);
            return 1;
        }
        Window root_back = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Seen seen = Seen::nothing;
        XWindowAttributes attributes{};
        Clock::time_point grabbed;
        if (XQueryTree(display, root, &root_back, &parent, &children, &count) != 0) {
            for (unsigned i = 0; i < count; ++i) {
                if (window_pid(display, children[i], pid_atom) != child) {
                    continue;
                }
                XWindowAttributes window_attributes{};
                Clock::time_point window_grabbed;
                const Seen window_seen = look(display, children[i], window_attributes, window_grabbed, want_content, face);
                if (window_seen > seen) {
                    seen = window_seen;
                    attributes = window_attributes;
                    grabbed = window_grabbed;
                }
            }
            if (children != nullptr) {
                XFree(children);
            }
        }
        if (seen >= Seen::mapped && reached < Seen::mapped && want_content) {
            std::printf("mapped_ms %.1f\n", ms_since_start(grabbed));
        }
        if (seen >= Seen::painted && reached < Seen::painted) {
            std::printf("first_frame_ms %.1f window %dx%d\n", ms_since_start(grabbed), attributes.width,
                        attributes.height);
        }
        if (seen >= Seen::content && reached < Seen::content) {
            std::printf("content_frame_ms %.1f\n", ms_since_start(grabbed));
        }
        if (seen == Seen::form && reached < Seen::form) {
            std::printf("form_frame_ms %.1f\n", ms_since_start(grabbed));
        }
        std::fflush(stdout);
        reached = std::max(reached, seen);
        if (reached >= goal) {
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
