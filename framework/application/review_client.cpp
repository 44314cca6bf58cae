/*
 * Answers both review calls at once with an already finished task that carries an error and a
 * fixed text, so a caller never waits here.
 */
#include "framework/application/review_client.h"

namespace Vornhelm::Managers {

namespace {
constexpr const char* kUnavailable = "The review service is not available on this system";
}

eng::Task<ReviewRequestResult> ReviewClient::RequestReviewFlow() {
    return eng::Task<ReviewRequestResult>::FromResult({true, kUnavailable, std::nullopt});
}

eng::Task<ReviewLaunchResult> ReviewClient::LaunchReviewFlow(const ReviewInfo& info) {
    (void)info;
    // The review information plays no part in the answer, so any value gives the same error.
    return eng::Task<ReviewLaunchResult>::FromResult({true, kUnavailable});
}

}  // namespace Vornhelm::Managers
