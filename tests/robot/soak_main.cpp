// robot_soak: the robot player from the command line, for long soaks and for replays.
//
//   robot_soak --seed 7 --seeds 20 --steps 3000        twenty runs, seeds 7 to 26
//   robot_soak --seed 7 --total-turns 10000            seeds from 7 on until 10000 cards are placed
//   robot_soak --seed 7 --until 1234 --trace           replays seed 7 up to its step 1234
//
// Each run starts on its own data folder under --data (default: a temporary folder). The
// summary gives steps, turns, games, relaunches, faults, peak memory and wall time; the exit
// status is 1 when a fault was found.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/base/log.h"
#include "robot_player.h"

namespace {

// The defaults describe one run of 500 steps with seed 1. turns is handed to each run, whereas
// totalTurns is counted across runs in main, where 0 means there is no such goal.
struct Arguments {
    std::uint64_t seed = 1;
    int seeds = 1;
    std::int64_t steps = 500;
    std::int64_t turns = 0;
    std::int64_t until = 0;
    std::int64_t totalTurns = 0;
    bool trace = false;
    bool stopAtFault = false;
    bool keepData = false;
    double relaunch = 0.15;
    // Left empty when no folder was named, which main takes as the sign to make a temporary one.
    std::filesystem::path data;
    std::vector<std::pair<std::string, double>> weights;
};

// Goes to stderr, so stdout carries nothing but the lines that start with "robot:".
void Usage() {
    std::fprintf(
        stderr,
        "usage: robot_soak [--seed N] [--seeds K] [--steps N] [--turns N] [--until STEP]\n"
        "                  [--total-turns N]\n"
        "                  [--relaunch P] [--trace] [--stop-at-fault] [--data DIR] [--keep-data]\n"
        "                  [--weight NAME=X]\n");
}

// Fills in the options it finds and returns false at the first argument it cannot use, whether
// unknown or lacking its value. Options not given keep their defaults, and one given twice takes
// the later value, except --weight, which adds up.
bool Parse(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Steps on to the next argument and returns it, or null at the end of the line. For a
        // trailing "--seed" the condition is then false, no later branch matches either, and Parse
        // ends in its final return false.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--seed" && (v = value()))
            a.seed = std::strtoull(v, nullptr, 10);
        else if (arg == "--seeds" && (v = value()))
            a.seeds = std::atoi(v);
        else if (arg == "--steps" && (v = value()))
            a.steps = std::atoll(v);
        else if (arg == "--turns" && (v = value()))
            a.turns = std::atoll(v);
        else if (arg == "--until" && (v = value()))
            a.until = std::atoll(v);
        else if (arg == "--total-turns" && (v = value()))
            a.totalTurns = std::atoll(v);
        else if (arg == "--relaunch" && (v = value()))
            a.relaunch = std::atof(v);
        else if (arg == "--data" && (v = value()))
            a.data = v;
        else if (arg == "--weight" && (v = value())) {
            // Split at the first equals sign: "name=2.5" becomes the pair "name" and 2.5. Without
            // an equals sign the argument is refused.
            std::string w = v;
            auto eq = w.find('=');
            if (eq == std::string::npos)
                return false;
            a.weights.emplace_back(w.substr(0, eq), std::atof(w.c_str() + eq + 1));
        } else if (arg == "--trace")
            a.trace = true;
        else if (arg == "--stop-at-fault")
            a.stopAtFault = true;
        else if (arg == "--keep-data")
            a.keepData = true;
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        Usage();
        // Differs from 1, so a script can tell a bad command line from a run that found a fault.
        return 64;
    }
    // A level set in the environment is left alone; otherwise only errors are logged and the
    // summaries stay readable.
    if (!std::getenv("MARROWFEN_LOG_LEVEL"))
        eng::log::SetMinimumLevel(eng::LogLevel::Error);
    // Remembered before args.data is filled in, because the cleanup at the end may remove only a
    // folder that was chosen here. The process id in its name keeps soaks running side by side
    // apart.
    const bool tempData = args.data.empty();
    if (tempData)
        args.data = std::filesystem::temp_directory_path() /
                    ("marrowfen-robot-" + std::to_string(::getpid()));

    const auto start = std::chrono::steady_clock::now();
    std::int64_t steps = 0, turns = 0, frames = 0, started = 0, ended = 0, relaunches = 0;
    std::int64_t peakKb = 0;
    std::size_t faults = 0;
    int seedsRun = 0;
    // With a goal for all turns and a seed count of 1, the count is raised to 1073741824, so in
    // practice the goal ends the loop. Any other count still caps the number of runs.
    if (args.totalTurns > 0 && args.seeds == 1)
        args.seeds = 1 << 30;
    for (int k = 0; k < args.seeds; ++k) {
        // Looked at between runs only. With a goal of 10000 and 9900 turns so far, one more full
        // run is played and the total may end above the goal.
        if (args.totalTurns > 0 && turns >= args.totalTurns)
            break;
        ++seedsRun;
        robot::RobotOptions options;
        options.seed = args.seed + static_cast<std::uint64_t>(k);
        options.steps = args.steps;
        options.turns = args.turns;
        options.untilStep = args.until;
        options.relaunchChance = args.relaunch;
        options.stopAtFirstFault = args.stopAtFault;
        options.trace = args.trace;
        options.dataRoot = args.data;
        options.weights = args.weights;
        robot::RobotReport report;
        {
            // The block ends the player's life before the next one is made, while the report
            // declared outside it stays for the sums.
            robot::RobotPlayer player(options);
            report = player.Play();
        }
        steps += report.steps;
        turns += report.turns;
        frames += report.frames;
        started += report.gamesStarted;
        ended += report.gamesEnded;
        relaunches += report.relaunches;
        // The runs share one process, so the highest peak is kept; a sum would count the same
        // memory again.
        peakKb = std::max(peakKb, report.peakResidentKb);
        faults += report.faults.size();
        std::printf("robot: %s\n", robot::Summary(report).c_str());
        // Shows each result as soon as its run ends, also when the output goes to a pipe, and
        // keeps it should a later run crash.
        std::fflush(stdout);
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "robot: total: %d seeds from %llu, %lld steps, %lld turns, %lld frames, %lld games "
        "started, %lld ended, %lld relaunches, %zu faults, peak memory %lld MiB, "
        "%.1f s\n",
        seedsRun, static_cast<unsigned long long>(args.seed), static_cast<long long>(steps),
        static_cast<long long>(turns), static_cast<long long>(frames),
        static_cast<long long>(started), static_cast<long long>(ended),
        static_cast<long long>(relaunches), faults, static_cast<long long>(peakKb / 1024), wall);
    // A folder named with --data is left in place. The error code version of remove_all does not
    // throw on a file system error, so a failed cleanup leaves the exit status to the faults
    // alone.
    if (tempData && !args.keepData) {
        std::error_code ec;
        std::filesystem::remove_all(args.data, ec);
    }
    return faults == 0 ? 0 : 1;
}
