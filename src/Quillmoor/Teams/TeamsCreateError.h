#pragma once

#include "Quillmoor/Teams/LocalizedTeamsErrorOf.h"

namespace Tarnwick::Quillmoor::Teams {

// Why a team could not be created, as the create screen shows it.
class TeamsCreateError final : public LocalizedTeamsErrorOf<TeamsCreateError> {
public:
    using LocalizedTeamsErrorOf::LocalizedTeamsErrorOf;
};

}  // namespace Tarnwick::Quillmoor::Teams
