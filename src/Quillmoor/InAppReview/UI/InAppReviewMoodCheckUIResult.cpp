/*
 * Defines the mood check's three outcome objects and points the public constants at them, so that
 * a result can be told by its address alone.
 */
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIResult.h"

namespace Tarnwick::Quillmoor::InAppReview {

// Made once, in this order.
struct InAppReviewMoodCheckUIResultInstances {
    // As a friend, this struct can reach the private constructor; with copying deleted, a result
    // can't turn up under a second address.
    static const InAppReviewMoodCheckUIResult positive;
    static const InAppReviewMoodCheckUIResult negative;
    static const InAppReviewMoodCheckUIResult dismiss;
};
const InAppReviewMoodCheckUIResult InAppReviewMoodCheckUIResultInstances::positive;
const InAppReviewMoodCheckUIResult InAppReviewMoodCheckUIResultInstances::negative;
const InAppReviewMoodCheckUIResult InAppReviewMoodCheckUIResultInstances::dismiss;
// The address of a static object is a constant, so this pointer is set before dynamic
// initialisation runs.
const InAppReviewMoodCheckUIResult* const InAppReviewMoodCheckUIResult::POSITIVE =
    &InAppReviewMoodCheckUIResultInstances::positive;
const InAppReviewMoodCheckUIResult* const InAppReviewMoodCheckUIResult::NEGATIVE =
    &InAppReviewMoodCheckUIResultInstances::negative;
const InAppReviewMoodCheckUIResult* const InAppReviewMoodCheckUIResult::DISMISS =
    &InAppReviewMoodCheckUIResultInstances::dismiss;

}  // namespace Tarnwick::Quillmoor::InAppReview
