#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::InAppReview {

// How the mood check ended: one of its shared instances, compared by identity.
class InAppReviewMoodCheckUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const InAppReviewMoodCheckUIResult* const POSITIVE;
    static const InAppReviewMoodCheckUIResult* const NEGATIVE;
    static const InAppReviewMoodCheckUIResult* const DISMISS;

    InAppReviewMoodCheckUIResult(const InAppReviewMoodCheckUIResult&) = delete;
    InAppReviewMoodCheckUIResult& operator=(const InAppReviewMoodCheckUIResult&) = delete;

private:
    InAppReviewMoodCheckUIResult() = default;
    friend struct InAppReviewMoodCheckUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
