/*
 * Defines the review request's two outcome objects and exposes them as constant pointers, ready
 * for comparison by address.
 */
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIResult.h"

namespace Tarnwick::Quillmoor::InAppReview {

// Made once, in this order.
struct InAppReviewRequestReviewUIResultInstances {
    // Two separate static objects have different addresses, which is all that tells these outcomes
    // apart.
    static const InAppReviewRequestReviewUIResult positive;
    static const InAppReviewRequestReviewUIResult negative;
};
const InAppReviewRequestReviewUIResult InAppReviewRequestReviewUIResultInstances::positive;
const InAppReviewRequestReviewUIResult InAppReviewRequestReviewUIResultInstances::negative;
// Needs just the address, so other static initialisers can already read this pointer.
const InAppReviewRequestReviewUIResult* const InAppReviewRequestReviewUIResult::POSITIVE =
    &InAppReviewRequestReviewUIResultInstances::positive;
const InAppReviewRequestReviewUIResult* const InAppReviewRequestReviewUIResult::NEGATIVE =
    &InAppReviewRequestReviewUIResultInstances::negative;

}  // namespace Tarnwick::Quillmoor::InAppReview
