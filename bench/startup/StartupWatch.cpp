// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and watches the X display from outside it: how long until
// a normal window with a given title is mapped, how long until its first
// window of any kind is (a splash screen, say), and the program's peak
// resident memory once it has settled. A normal window is one whose window
// type is _NET_WM_WINDOW_TYPE_NORMAL or unset: Qt gives a splash screen with
// an empty title the application's name as its X title, and the splash type.
//
//   startup-watch TITLE SETTLE-MS PROGRAM [ARGUMENT...]
//
// Prints one line, "TITLE-MS FIRST-MS PEAK-KB", and ends the program. Run it
// on a display without a window manager, where top-level windows are the root
// window's own children and their mapping is seen there.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string windowTitle(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

bool isNormalWindow(Display* display, Window window)
{
    const Atom typeProperty = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom normal = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, typeProperty, 0, 32, False, XA_ATOM, &type, &format, &count, &after,
                           &data) != Success ||
        !data)
        return true;
    // The first type listed is the one the window prefers.
    const bool isNormal = count == 0 || reinterpret_cast<const Atom*>(data)[0] == normal;
    XFree(data);
    return isNormal;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0; // a window may be gone by the time it is asked for its title
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE SETTLE-MS PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const int settleMs = std::atoi(argv[2]);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }

    double firstMs = -1, titleMs = -1;
    std::map<Window, double> mapped; // mapped windows whose title did not match (yet)
    while (titleMs < 0) {
        if (millisecondsSince(start) > 30000) {
            std::fprintf(stderr, "no window titled \"%s\" within 30 s\n", wanted.c_str());
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before showing \"%s\"\n", argv[3], wanted.c_str());
            return 1;
        }
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const double now = millisecondsSince(start);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
            if (firstMs < 0)
                firstMs = now;
            const Window window = event.xmap.window;
            if (!isNormalWindow(display, window))
                continue;
            if (windowTitle(display, window) == wanted) {
                titleMs = now;
            } else {
                // A title set after the mapping counts from when it is set.
                mapped[window] = now;
                XSelectInput(display, window, PropertyChangeMask);
            }
        } else if (event.type == PropertyNotify && mapped.count(event.xproperty.window) &&
                   windowTitle(display, event.xproperty.window) == wanted) {
            titleMs = now;
        } else if (event.type == UnmapNotify) {
            mapped.erase(event.xunmap.window);
        }
    }

    usleep(static_cast<useconds_t>(settleMs) * 1000);
    kill(child, SIGKILL);
    rusage usage{};
    int status = 0;
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld\n", titleMs, firstMs, usage.ru_maxrss);
    return 0;
}
