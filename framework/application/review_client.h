#pragma once
// The in-app review service as the desktop has it: every request reports that the service is
// unavailable, so the game's review routines take their failure paths.

#include <optional>
#include <string>

#include "engine/routine/task.h"

namespace Vornhelm::Managers {

// What the service hands back for showing a review later.
struct ReviewInfo {
    std::string token;
};

struct ReviewRequestResult {
    bool error = false;
    std::string errorText;
    std::optional<ReviewInfo> info;
};

struct ReviewLaunchResult {
    bool error = false;
    std::string errorText;
};

class ReviewClient {
public:
    eng::Task<ReviewRequestResult> RequestReviewFlow();
    eng::Task<ReviewLaunchResult> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace Vornhelm::Managers
