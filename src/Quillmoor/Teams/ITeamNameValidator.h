#pragma once

#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/TeamNameValidationError.h"

namespace Tarnwick::Quillmoor::Teams {

// Checks a team name as typed against the configured name rules.
class ITeamNameValidator {
public:
    virtual ~ITeamNameValidator() = default;

    // None when the name may be used.
    [[nodiscard]] virtual Tarnwick::Common::Option<TeamNameValidationError> Validate(
        std::string_view name) const = 0;

protected:
    ITeamNameValidator() = default;
    ITeamNameValidator(const ITeamNameValidator&) = default;
    ITeamNameValidator& operator=(const ITeamNameValidator&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
