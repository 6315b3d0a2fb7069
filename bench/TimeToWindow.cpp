// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and prints the seconds from its exec until the X server
// maps its first top-level window, and the processor time its threads had
// used by then (less disturbed by other work on a busy machine), then ends it.
//
// usage: time-to-window [-l SECONDS] PROGRAM [ARGUMENT...]   (DISPLAY must be set)
//   -l lets the program run that long after its window shows, before it is
//      ended (for its peak memory after the first drawing).
#include <X11/Xlib.h>

#include <dirent.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Seconds on a processor so far, all threads of `process` together.
double ProcessorSeconds(pid_t process) {
    char folder[64];
    std::snprintf(folder, sizeof folder, "/proc/%d/task", static_cast<int>(process));
    DIR* tasks = opendir(folder);
    if (!tasks) return -1;
    double total = 0;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        char path[sizeof folder + sizeof task->d_name + 16];
        std::snprintf(path, sizeof path, "%s/%s/schedstat", folder, task->d_name);
        if (FILE* file = std::fopen(path, "r")) {
            unsigned long long nanoseconds = 0;
            if (std::fscanf(file, "%llu", &nanoseconds) == 1) total += static_cast<double>(nanoseconds) / 1e9;
            std::fclose(file);
        }
    }
    closedir(tasks);
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    double linger = 0;
    if (argc > 2 && std::strcmp(argv[1], "-l") == 0) {
        linger = std::atof(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: time-to-window [-l SECONDS] PROGRAM [ARGUMENT...]\n");
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "time-to-window: cannot open the display\n");
        return 69;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double started = Now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    const double deadline = started + 30;
    double mapped = -1;
    double processor = -1;
    pollfd wake{ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0 && Now() < deadline) {
        while (mapped < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
                mapped = Now();
                processor = ProcessorSeconds(child);
            }
        }
        if (mapped < 0) poll(&wake, 1, 100);
        int status = 0;
        if (mapped < 0 && waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "time-to-window: %s ended before showing a window\n", argv[1]);
            return 1;
        }
    }
    if (mapped >= 0 && linger > 0) usleep(static_cast<useconds_t>(linger * 1e6));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (mapped < 0) {
        std::fprintf(stderr, "time-to-window: no window within 30 s\n");
        return 1;
    }
    std::printf("%.4f %.4f\n", mapped - started, processor);
    return 0;
}
