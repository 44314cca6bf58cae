#pragma once
// A robot run that dies (a crash, an assertion, a sanitizer report) still says which seed
// and step it died at, so that the step can be replayed.

#include <cstdint>

namespace robot {

// Installs the handlers once; later calls do nothing.
void WatchForCrashes();
// The seed and step reported if the process dies now.
void SetCrashContext(std::uint64_t seed, std::int64_t step);

}  // namespace robot
