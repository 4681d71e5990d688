#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The notice that a leader of a team with other members must hand the team on before leaving.
class TeamsLeaveWhileLeaderUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::Teams
