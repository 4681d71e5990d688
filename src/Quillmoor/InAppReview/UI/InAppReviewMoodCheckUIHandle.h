#pragma once

#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::InAppReview {

class InAppReviewMoodCheckUIResult;

// The mood check's handle; it carries nothing, a fresh one per showing.
class InAppReviewMoodCheckUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const InAppReviewMoodCheckUIResult*> {};

}  // namespace Tarnwick::Quillmoor::InAppReview
