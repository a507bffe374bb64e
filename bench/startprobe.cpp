// SPDX-License-Identifier: GPL-3.0-or-later
// startprobe: starts a program and reports, from outside it, how long its
// top-level window took to appear and how much memory it had needed.
//
//   startprobe [-t SECONDS] [-s] PROGRAM [ARG...]
//
// With -s the program is ended with SIGINT instead of SIGKILL, and waited
// for: a profiler it runs under (valgrind --tool=callgrind, say) then
// writes its figures of the start-up up to the first frame. (Not SIGTERM,
// after which Glyphic closes in order: its closing would be counted too.)
//
// prints one line on standard output:
//
//   mapped_ms=… painted_ms=… peak_rss_kb=… cpu_ms=…
//
// How it measures, without any help from the program:
//  - Before starting the program it asks the X server for every change to
//    the root window's children (SubstructureNotify). Without a window
//    manager a program's top-level windows are those children, so the
//    server sends this probe a CreateNotify when the window is created and a
//    MapNotify the moment it is mapped. The clock starts just before fork()
//    (the monotonic clock); mapped_ms is when the MapNotify of a window whose
//    _NET_WM_PID is the program's arrives. The events come on a socket the
//    probe sleeps on in poll(), so the figure is exact to the event's
//    delivery (microseconds), not to a polling interval.
//  - Every window the probe sees created gets a DAMAGE object, so the
//    server also tells it when something is first drawn into the mapped
//    window: painted_ms is that first drawing, i.e. the first frame.
//  - Right after the first frame (or after the time-out if nothing is
//    drawn), it reads the program's VmHWM from /proc (the peak resident
//    memory of the program's own address space, not of the probe's fork),
//    kills it and collects its user+system CPU time (cpu_ms).
// Exit status: 0 measured, 1 error, 2 the window did not appear in time.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The monotonic clock (CLOCK_MONOTONIC on Linux).
double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long peakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

uint32_t windowPid(xcb_connection_t *conn, xcb_window_t window, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        conn, xcb_get_property(conn, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    uint32_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) >= 4)
        std::memcpy(&pid, xcb_get_property_value(reply), 4);
    std::free(reply);
    return pid;
}

int fail(const char *what)
{
    std::fprintf(stderr, "startprobe: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    double timeoutMs = 30000;
    int first = 1;
    if (argc > first + 1 && std::strcmp(argv[first], "-t") == 0) {
        timeoutMs = std::atof(argv[first + 1]) * 1000;
        first += 2;
    }
    int endSignal = SIGKILL;
    if (argc > first && std::strcmp(argv[first], "-s") == 0) {
        endSignal = SIGINT;
        ++first;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startprobe [-t SECONDS] [-s] PROGRAM [ARG...]\n");
        return 1;
    }

    // Xvfb now and then refuses a connection (EAGAIN, reset): try again,
    // before the clock starts.
    xcb_connection_t *conn = xcb_connect(nullptr, nullptr);
    for (int attempt = 0; xcb_connection_has_error(conn) && attempt < 50; ++attempt) {
        xcb_disconnect(conn);
        usleep(20000);
        conn = xcb_connect(nullptr, nullptr);
    }
    if (xcb_connection_has_error(conn))
        return fail("cannot connect to the X display");
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(conn, &xcb_damage_id);
    if (!damage || !damage->present)
        return fail("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(conn, xcb_damage_query_version(conn, 1, 1), nullptr));
    const uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;

    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, 11, "_NET_WM_PID"), nullptr);
    if (!atom)
        return fail("cannot intern _NET_WM_PID");
    const xcb_atom_t pidAtom = atom->atom;
    std::free(atom);

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t *error =
            xcb_request_check(conn, xcb_change_window_attributes_checked(conn, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        return fail("cannot watch the root window");
    }
    const int fd = xcb_get_file_descriptor(conn);
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0)
        return fail("fork failed");
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "startprobe: cannot run %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }

    xcb_window_t mapped = XCB_NONE;
    double mappedAt = -1;
    double paintedAt = -1;
    bool exited = false;
    int status = 0;
    rusage usage{};
    const double deadline = start + timeoutMs;

    while (paintedAt < 0) {
        xcb_generic_event_t *event = xcb_poll_for_event(conn);
        if (!event) {
            if (xcb_connection_has_error(conn))
                break;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                break;
            }
            const double left = deadline - nowMs();
            if (left <= 0)
                break;
            pollfd p{fd, POLLIN, 0};
            // Wake up now and then to notice a program that died early.
            poll(&p, 1, static_cast<int>(left < 50 ? left + 1 : 50));
            continue;
        }
        const double at = nowMs();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (!created->override_redirect)
                xcb_damage_create(conn, xcb_generate_id(conn), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(conn);
        } else if (type == XCB_MAP_NOTIFY && mapped == XCB_NONE) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (!map->override_redirect && windowPid(conn, map->window, pidAtom) == static_cast<uint32_t>(pid)) {
                mapped = map->window;
                mappedAt = at;
            }
        } else if (type == damageNotify && mapped != XCB_NONE) {
            const auto *drawn = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            if (drawn->drawable == mapped)
                paintedAt = at;
        }
        // Errors (type 0), e.g. a window destroyed before its DAMAGE object
        // was made, are of no interest.
        std::free(event);
    }

    const long rss = exited ? -1 : peakRssKb(pid);
    if (!exited) {
        kill(pid, endSignal);
        wait4(pid, &status, 0, &usage);
    } else {
        getrusage(RUSAGE_CHILDREN, &usage);
    }
    xcb_disconnect(conn);

    if (exited) {
        std::fprintf(stderr, "startprobe: %s ended before its window was %s\n", argv[first],
                     mappedAt < 0 ? "mapped" : "drawn");
        return 1;
    }
    if (mappedAt < 0) {
        std::fprintf(stderr, "startprobe: no window of %s was mapped in time\n", argv[first]);
        return 2;
    }
    const double cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                         + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("mapped_ms=%.2f painted_ms=", mappedAt - start);
    if (paintedAt < 0)
        std::printf("NA");
    else
        std::printf("%.2f", paintedAt - start);
    std::printf(" peak_rss_kb=%ld cpu_ms=%.1f\n", rss, cpuMs);
    return 0;
}
