#pragma once

#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::InAppReview {

class InAppReviewRequestReviewUIResult;

// The review request's handle; it carries nothing, a fresh one per showing.
class InAppReviewRequestReviewUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const InAppReviewRequestReviewUIResult*> {};

}  // namespace Tarnwick::Quillmoor::InAppReview
