#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::InAppReview {

// How the feedback request ended: one of its shared instances, compared by identity.
class InAppReviewRequestFeedbackUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const InAppReviewRequestFeedbackUIResult* const POSITIVE;
    static const InAppReviewRequestFeedbackUIResult* const NEGATIVE;

    InAppReviewRequestFeedbackUIResult(const InAppReviewRequestFeedbackUIResult&) = delete;
    InAppReviewRequestFeedbackUIResult& operator=(const InAppReviewRequestFeedbackUIResult&) = delete;

private:
    InAppReviewRequestFeedbackUIResult() = default;
    friend struct InAppReviewRequestFeedbackUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
