// The robot player in CI: a short soak of whole games with every invariant checked after
// every step.

#include <gtest/gtest.h>

#include <filesystem>

#include "robot_player.h"
#include "support/temp_data_dir.h"

namespace {

TEST(RobotSoak, ShortSoak) {
    test::TempDataDir data;
    robot::RobotOptions options;
    options.seed = 1;
    options.steps = 300;
    options.dataRoot = data.path();
    robot::RobotPlayer player(options);
    robot::RobotReport report = player.Play();
    for (const robot::Fault& f : report.faults)
        ADD_FAILURE() << "step " << f.step << ": " << f.check << ": " << f.detail;
    std::printf("steps %lld turns %lld started %lld ended %lld relaunches %lld %.1fs\n",
                (long long)report.steps, (long long)report.turns, (long long)report.gamesStarted,
                (long long)report.gamesEnded, (long long)report.relaunches, report.wallSeconds);
}

}  // namespace
