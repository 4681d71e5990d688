#pragma once

#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingTeaserUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// Gifting shown to a player outside a team.
class TeamsGiftingTeaserUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const TeamsGiftingTeaserUIResult*> {};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
