#pragma once

#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingCancelConfirmationUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// The question before the player's own help request is cancelled.
class TeamsGiftingCancelConfirmationUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const TeamsGiftingCancelConfirmationUIResult*> {};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
