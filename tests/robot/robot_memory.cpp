/*
 * Reads the heap figure from the allocator, or from the sanitizer runtime in a sanitizer build,
 * and the resident figures from the text of /proc/self/status.
 */
#include "robot_memory.h"

#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace robot {

namespace {

std::int64_t StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon belongs to the match, so a longer field name with the same beginning is passed
        // over.
        if (line.rfind(field + ":", 0) == 0)
            return std::stoll(line.substr(field.size() + 1));
    }
    // A field that is not listed reads as 0.
    return 0;
}

}  // namespace

bool SanitizerBuild() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

std::int64_t HeapInUseBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // Blocks mapped on their own are counted in hblkhd, not in uordblks, so large allocations need
    // the sum.
    struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
}

std::int64_t ResidentKb() {
    return StatusKb("VmRSS");
}

std::int64_t PeakResidentKb() {
    return StatusKb("VmHWM");
}

}  // namespace robot
