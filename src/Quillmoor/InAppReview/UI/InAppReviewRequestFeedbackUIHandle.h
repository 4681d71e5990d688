#pragma once

#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::InAppReview {

class InAppReviewRequestFeedbackUIResult;

// The feedback request's handle; it carries nothing, a fresh one per showing.
class InAppReviewRequestFeedbackUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const InAppReviewRequestFeedbackUIResult*> {};

}  // namespace Tarnwick::Quillmoor::InAppReview
