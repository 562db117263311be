// Watches one desktop program from outside, as a player's desktop sees it:
// starts it on the current X display and reports how many windows it mapped
// and destroyed at start-up, when it first painted, how often it paints
// while left alone, its CPU (every thread) and its memory. Any program: the
// game, or a peer to compare it with, on the same display.
//
//   window_probe [--settle S] [--idle S] [--label NAME] -- PROGRAM [ARGS...]
//
// The program runs for S seconds of start-up (default 6), then for the idle
// stretch (default 10) with nobody touching it, and is then stopped with
// SIGTERM. One line of results, `key=value` separated by spaces:
//   maps, destroys          top-level windows mapped and destroyed in all
//   first_map_ms            launch to the first top-level window mapped
//   first_paint_ms          launch to the first drawing that put something into a window
//                           still there at the end: more than one colour (the server
//                           clearing a new window to its background does not count,
//                           nor does a window made and dropped)
//   idle_paints_per_s       paints while idle (drawing less than 4 ms apart is one)
//   idle_cpu_pct            CPU of all its threads while idle, percent of one core
//   rss_mb, pss_mb          resident and proportional memory at the end of the idle stretch
// It needs the X DAMAGE extension (Xvfb and Xorg have it).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Clock ticks of CPU the process used, all threads.
long long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::vector<std::string> fields;
    std::string field;
    for (char c : all.substr(close + 2)) {
        if (c == ' ') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // Fields 14 and 15 of the file (user, system) are 12 and 13 after the name.
    return fields.size() > 12 ? std::atoll(fields[11].c_str()) + std::atoll(fields[12].c_str())
                              : -1;
}

// A "Name:   123 kB" line of a /proc file, in megabytes; -1 when missing.
double KilobytesLine(const std::string& path, const std::string& name) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name, 0) == 0) {
            return std::atof(line.c_str() + name.size()) / 1024.0;
        }
    }
    return -1;
}

struct Probe {
    Display* display = nullptr;
    int damageEvent = 0;
    std::map<Window, double> mapped;  // the time of its first paint, -1 before it
    int maps = 0;
    int destroys = 0;
    double firstMap = -1;
    double lastPaint = -1;
    bool counting = false;
    int idlePaints = 0;

    // More than one colour along sixteen rows of the window.
    bool HasContent(Window w) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, w, &a) || a.width <= 0 || a.height <= 0) {
            return false;
        }
        unsigned long first = 0;
        bool any = false;
        for (int row = 0; row < 16; ++row) {
            const int y = (2 * row + 1) * a.height / 32;
            XImage* line =
                XGetImage(display, w, 0, y, static_cast<unsigned>(a.width), 1, AllPlanes, ZPixmap);
            if (line == nullptr) {
                return false;
            }
            for (int x = 0; x < a.width; ++x) {
                const unsigned long pixel = XGetPixel(line, x, 0) & 0xFFFFFF;
                if (!any) {
                    first = pixel;
                    any = true;
                } else if (pixel != first) {
                    XDestroyImage(line);
                    return true;
                }
            }
            XDestroyImage(line);
        }
        return false;
    }

    // One top-level window went on screen: watch what is drawn into it.
    void Watch(Window w) {
        if (mapped.emplace(w, -1.0).second) {
            XDamageCreate(display, w, XDamageReportNonEmpty);
        }
    }

    void Handle(const XEvent& e, double launched) {
        const double t = Now() - launched;
        if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(display)) {
            ++maps;
            if (firstMap < 0) {
                firstMap = t;
            }
            Watch(e.xmap.window);
        } else if (e.type == DestroyNotify &&
                   e.xdestroywindow.event == DefaultRootWindow(display)) {
            if (mapped.erase(e.xdestroywindow.window) > 0) {
                ++destroys;
            }
        } else if (e.type == damageEvent + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            XDamageSubtract(display, d.damage, None, None);
            if (auto it = mapped.find(d.drawable);
                it != mapped.end() && it->second < 0 && HasContent(d.drawable)) {
                it->second = t;
            }
            if (counting && (lastPaint < 0 || t - lastPaint > 0.004)) {
                ++idlePaints;
            }
            lastPaint = t;
        }
    }

    // Handles events until `until` (monotonic seconds).
    // The first paint of the windows still there; -1 when none painted.
    double FirstPaint() const {
        double first = -1;
        for (const auto& [window, painted] : mapped) {
            if (painted >= 0 && (first < 0 || painted < first)) {
                first = painted;
            }
        }
        return first;
    }

    void Pump(double until, double launched) {
        const int fd = ConnectionNumber(display);
        for (;;) {
            while (XPending(display) > 0) {
                XEvent e;
                XNextEvent(display, &e);
                Handle(e, launched);
            }
            const double left = until - Now();
            if (left <= 0) {
                return;
            }
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval tv{static_cast<time_t>(left),
                       static_cast<suseconds_t>((left - static_cast<long>(left)) * 1e6)};
            select(fd + 1, &fds, nullptr, nullptr, &tv);
        }
    }
};

// A window may be gone before its map is handled: such errors are expected.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: window_probe [--settle S] [--idle S] [--label NAME] -- PROGRAM [ARGS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double settle = 6;
    double idle = 10;
    std::string label;
    int first = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            first = i + 1;
            break;
        }
        if (i + 1 >= argc) {
            return Usage();
        }
        if (arg == "--settle") {
            settle = std::atof(argv[++i]);
        } else if (arg == "--idle") {
            idle = std::atof(argv[++i]);
        } else if (arg == "--label") {
            label = argv[++i];
        } else {
            return Usage();
        }
    }
    if (first < 0 || first >= argc || idle <= 0) {
        return Usage();
    }

    Probe probe;
    probe.display = XOpenDisplay(nullptr);
    if (probe.display == nullptr) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 1;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(probe.display, &probe.damageEvent, &damageError)) {
        std::fprintf(stderr, "window_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(probe.display, DefaultRootWindow(probe.display), SubstructureNotifyMask);
    XSync(probe.display, False);

    const double launched = Now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::fprintf(stderr, "window_probe: cannot start %s\n", argv[first]);
        return 1;
    }
    probe.Pump(launched + settle, launched);

    probe.counting = true;
    const long long cpuBefore = CpuTicks(pid);
    const double idleBegan = Now();
    probe.Pump(idleBegan + idle, launched);
    const long long cpuAfter = CpuTicks(pid);
    const double idleSeconds = Now() - idleBegan;
    const std::string proc = "/proc/" + std::to_string(pid);
    const double rss = KilobytesLine(proc + "/status", "VmRSS:");
    const double pss = KilobytesLine(proc + "/smaps_rollup", "Pss:");

    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(probe.display);

    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::printf(
        "%s%smaps=%d destroys=%d first_map_ms=%.1f first_paint_ms=%.1f "
        "idle_paints_per_s=%.2f idle_cpu_pct=%.2f rss_mb=%.1f pss_mb=%.1f\n",
        label.c_str(), label.empty() ? "" : " ", probe.maps, probe.destroys, probe.firstMap * 1000,
        probe.FirstPaint() * 1000, static_cast<double>(probe.idlePaints) / idleSeconds,
        cpuBefore < 0 || cpuAfter < 0
            ? -1.0
            : 100.0 * static_cast<double>(cpuAfter - cpuBefore) / ticks / idleSeconds,
        rss, pss);
    return 0;
}
