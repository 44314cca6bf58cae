/*
 * Keeps the current seed and step in atomics and writes them to standard error, as a command for
 * replaying, when a fatal signal or the address sanitizer ends the run. WatchForCrashes has to be
 * called once for this to happen. SetCrashContext must be called as the run advances, since Say
 * reports what was stored last.
 */
#include "robot_crash.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace robot {

namespace {

std::atomic<std::uint64_t> gSeed{0};
std::atomic<std::int64_t> gStep{0};
std::atomic<bool> gWatching{false};

// Only async-signal-safe calls from here on: the message is made by hand.
void Say() {
    char line[160];
    int n = std::snprintf(
        line, sizeof line,
        "\nrobot: DIED seed %llu step %lld; replay with --seed %llu --until "
        "%lld\n",
        static_cast<unsigned long long>(gSeed.load()), static_cast<long long>(gStep.load()),
        static_cast<unsigned long long>(gSeed.load()), static_cast<long long>(gStep.load()));
    if (n > 0)
        (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(n));
}

void OnSignal(int signal) {
    Say();
    ::signal(signal, SIG_DFL);
    // The default action is back in place, so raising again ends the process by the signal.
    raise(signal);
}

}  // namespace

void WatchForCrashes() {
    if (gWatching.exchange(true))
        return;
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        ::signal(s, OnSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(Say);
#endif
}

void SetCrashContext(std::uint64_t seed, std::int64_t step) {
    gSeed = seed;
    gStep = step;
}

}  // namespace robot
