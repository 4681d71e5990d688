#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::InAppReview {

// How the review request ended: one of its shared instances, compared by identity.
class InAppReviewRequestReviewUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const InAppReviewRequestReviewUIResult* const POSITIVE;
    static const InAppReviewRequestReviewUIResult* const NEGATIVE;

    InAppReviewRequestReviewUIResult(const InAppReviewRequestReviewUIResult&) = delete;
    InAppReviewRequestReviewUIResult& operator=(const InAppReviewRequestReviewUIResult&) = delete;

private:
    InAppReviewRequestReviewUIResult() = default;
    friend struct InAppReviewRequestReviewUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
