/*
 * Defines the feedback request's two outcome objects and the public pointers through which they
 * are compared.
 */
#include "Quillmoor/InAppReview/UI/InAppReviewRequestFeedbackUIResult.h"

namespace Tarnwick::Quillmoor::InAppReview {

// Made once, in this order.
struct InAppReviewRequestFeedbackUIResultInstances {
    // Built through friendship with the result class, whose constructor is private, so other code
    // can't add a third outcome by accident.
    static const InAppReviewRequestFeedbackUIResult positive;
    static const InAppReviewRequestFeedbackUIResult negative;
};
const InAppReviewRequestFeedbackUIResult InAppReviewRequestFeedbackUIResultInstances::positive;
const InAppReviewRequestFeedbackUIResult InAppReviewRequestFeedbackUIResultInstances::negative;
// Holds only an address, so it doesn't depend on the object's constructor having run.
const InAppReviewRequestFeedbackUIResult* const InAppReviewRequestFeedbackUIResult::POSITIVE =
    &InAppReviewRequestFeedbackUIResultInstances::positive;
const InAppReviewRequestFeedbackUIResult* const InAppReviewRequestFeedbackUIResult::NEGATIVE =
    &InAppReviewRequestFeedbackUIResultInstances::negative;

}  // namespace Tarnwick::Quillmoor::InAppReview
