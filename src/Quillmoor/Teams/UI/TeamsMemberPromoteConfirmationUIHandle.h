#pragma once

#include "Quillmoor/Teams/UI/TeamsConfirmationPopupUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The question before handing the team to another member.
class TeamsMemberPromoteConfirmationUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const TeamsConfirmationPopupUIResult*> {};

}  // namespace Tarnwick::Quillmoor::Teams
