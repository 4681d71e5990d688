#pragma once

#include "Quillmoor/Teams/UI/TeamsConfirmationPopupUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The question before leaving the team; a leader asked is the only member, and leaving deletes the team.
class TeamsLeaveConfirmationUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const TeamsConfirmationPopupUIResult*> {
public:
    explicit TeamsLeaveConfirmationUIHandle(bool isLeader) : IsLeader(isLeader) {}

    const bool IsLeader;
};

}  // namespace Tarnwick::Quillmoor::Teams
