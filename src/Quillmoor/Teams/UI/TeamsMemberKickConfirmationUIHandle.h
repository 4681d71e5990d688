#pragma once

#include "Quillmoor/Teams/UI/TeamsConfirmationPopupUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The question before removing a member from the team.
class TeamsMemberKickConfirmationUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const TeamsConfirmationPopupUIResult*> {};

}  // namespace Tarnwick::Quillmoor::Teams
