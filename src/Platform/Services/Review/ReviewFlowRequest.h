#pragma once

#include <memory>

#include "Platform/Services/Review/PlayReviewInfo.h"
#include "Platform/Services/Review/ReviewErrorCode.h"

namespace Platform::Services::Review {

// The outcome of a flow request: the review information when Error is NoError.
struct ReviewFlowRequest {
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    std::shared_ptr<const PlayReviewInfo> Result;
};

}  // namespace Platform::Services::Review
