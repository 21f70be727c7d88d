// Starts a program and prints, on one line, the milliseconds from launch until its first
// window is mapped, the processor time the program had used by then (milliseconds; it
// varies far less than the wall time on a busy machine) and the peak resident memory in
// kilobytes a settling time later:
//   launch_timer SETTLE_MS PROGRAM [ARGS...]   ->   "61.8 48.2 43412"
// The program runs on $DISPLAY and is ended once measured.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long windowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// Watches every top-level window for its own map notice, even once a window manager has
// put it into a frame.
void watch(Display* display, Window window) {
    XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
}

bool isMappedWindowOf(Display* display, Window window, pid_t pid) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) &&
           attributes.map_state != IsUnmapped && windowPid(display, window) == pid;
}

long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

int ignoreXErrors(Display*, XErrorEvent*) {
    return 0; // windows may vanish while they are looked at
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "launch_timer: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    bool mapped = false;
    while (!mapped) {
        if (!XPending(display)) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "launch_timer: %s ended before mapping a window\n", argv[2]);
                return 1;
            }
            pollfd wait{ConnectionNumber(display), POLLIN, 0};
            poll(&wait, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case CreateNotify:
            watch(display, event.xcreatewindow.window);
            // It may have been mapped before the watch began.
            mapped = isMappedWindowOf(display, event.xcreatewindow.window, pid);
            break;
        case MapNotify:
            mapped = isMappedWindowOf(display, event.xmap.window, pid);
            break;
        case PropertyNotify:
            // _NET_WM_PID may come after the map on some toolkits.
            mapped = isMappedWindowOf(display, event.xproperty.window, pid);
            break;
        default:
            break;
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    double cpuMs = -1;
    clockid_t cpuClock;
    timespec cpu{};
    if (clock_getcpuclockid(pid, &cpuClock) == 0 && clock_gettime(cpuClock, &cpu) == 0)
        cpuMs = cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6;

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long peakKb = peakResidentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld\n", ms, cpuMs, peakKb);
    return 0;
}
