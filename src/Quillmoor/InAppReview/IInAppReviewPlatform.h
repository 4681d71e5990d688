#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::InAppReview {

// The store's own review prompt. Fire and forget: the game never learns whether the player reviewed.
class IInAppReviewPlatform {
public:
    virtual ~IInAppReviewPlatform() = default;

    // Completes once the request has begun.
    [[nodiscard]] virtual Platform::Async::Task<> RequestReview(
        Platform::Async::CancellationToken cancellationToken) = 0;

protected:
    IInAppReviewPlatform() = default;
    IInAppReviewPlatform(const IInAppReviewPlatform&) = default;
    IInAppReviewPlatform& operator=(const IInAppReviewPlatform&) = default;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
