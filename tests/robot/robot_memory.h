#pragma once
// How much memory the process holds: the heap in use (the sanitizer's count in a sanitizer
// build, the C library's otherwise), and the resident size now and at its peak.

#include <cstdint>

namespace robot {

std::int64_t HeapInUseBytes();
std::int64_t ResidentKb();
std::int64_t PeakResidentKb();
// A sanitizer build keeps freed memory in quarantine, so its heap figures run high.
bool SanitizerBuild();

}  // namespace robot
