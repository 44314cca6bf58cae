#pragma once
// Replaces a file as a whole so that it is never found cut: the data goes to a temporary file
// in the same folder, is forced to disk, and then renamed over the target in one step.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/io_result.h"

namespace eng::fs {

// The points at which a replace can fail, in the order it passes them.
enum class AtomicStep {
    CreateTemporary,  // making the temporary file beside the target
    Write,            // checked once half of the data is in the temporary file
    Flush,            // forcing the temporary file's data to disk
    Rename,           // putting the temporary file in the target's place
};

struct AtomicWriteOptions {
    // For tests: asked before each step; true makes that step fail as if the system refused
    // it. Lets a test stop a replace part-way without a full disk.
    std::function<bool(AtomicStep)> injectFailure;
};

// On success the target holds exactly `data`; a new file takes the old file's permissions.
// On any failure the target is untouched (still the old file, or still absent) and the
// temporary file is gone.
IoStatus ReplaceAtomically(const std::string& path, std::string_view data,
                           const AtomicWriteOptions& options = {});
IoStatus ReplaceAtomically(const std::string& path, std::span<const std::uint8_t> data,
                           const AtomicWriteOptions& options = {});

}  // namespace eng::fs
