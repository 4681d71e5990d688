#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Services/Review/PlayReviewInfo.h"
#include "Platform/Services/Review/ReviewFlowRequest.h"

namespace Platform::Services::Review {

class LocalReviewService;

// The store review service's client: ask for leave to show the review card, then launch it.
class ReviewManager {
public:
    // Over the process's local service.
    ReviewManager();
    explicit ReviewManager(std::shared_ptr<LocalReviewService> service);

    [[nodiscard]] Async::Task<ReviewFlowRequest> RequestReviewFlow();
    [[nodiscard]] Async::Task<ReviewErrorCode> LaunchReviewFlow(const PlayReviewInfo& info);

private:
    std::shared_ptr<LocalReviewService> service_;
};

}  // namespace Platform::Services::Review
