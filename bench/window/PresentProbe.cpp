// Counts a program's presents from outside it: loaded with LD_PRELOAD, it stands in for
// SDL_RenderPresent, writes the moment of each present (CLOCK_MONOTONIC nanoseconds, one line) to
// the file PLAYTOWN_PRESENT_LOG names, and hands the call on to SDL. The program itself is not
// changed: the window loop measured is the one a user runs. `bench/window_probe.py` reads the file.

#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using PresentFn = void (*)(SDL_Renderer*);

int logFile() {
    static const int fd = [] {
        const char* path = std::getenv("PLAYTOWN_PRESENT_LOG");
        return path != nullptr ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return fd;
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto next = reinterpret_cast<PresentFn>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    next(renderer);
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    if (const int fd = logFile(); fd >= 0) {
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%lld\n",
                                    static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
        (void)!write(fd, line, static_cast<std::size_t>(n));
    }
}
