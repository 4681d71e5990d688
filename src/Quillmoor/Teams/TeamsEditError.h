#pragma once

#include "Quillmoor/Teams/LocalizedTeamsErrorOf.h"

namespace Tarnwick::Quillmoor::Teams {

// Why a team could not be edited, as the edit screen shows it.
class TeamsEditError final : public LocalizedTeamsErrorOf<TeamsEditError> {
public:
    using LocalizedTeamsErrorOf::LocalizedTeamsErrorOf;
};

}  // namespace Tarnwick::Quillmoor::Teams
