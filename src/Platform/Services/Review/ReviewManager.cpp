/*
 * Forwards both review calls unchanged to a LocalReviewService, the process-wide one by default;
 * managers over the same service therefore share its queued outcomes, counts and card.
 */
#include "Platform/Services/Review/ReviewManager.h"

#include <utility>

#include "Platform/Services/Review/LocalReviewService.h"

namespace Platform::Services::Review {

ReviewManager::ReviewManager() : service_(LocalReviewService::Shared()) {}

ReviewManager::ReviewManager(std::shared_ptr<LocalReviewService> service) : service_(std::move(service)) {}

Async::Task<ReviewFlowRequest> ReviewManager::RequestReviewFlow() {
    return service_->RequestReviewFlow();
}

Async::Task<ReviewErrorCode> ReviewManager::LaunchReviewFlow(const PlayReviewInfo& info) {
    return service_->LaunchReviewFlow(info);
}

}  // namespace Platform::Services::Review
