#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/ITeamNameValidator.h"

namespace Tarnwick::Quillmoor::Teams {

class ITeamsConfig;

// The rules of "NameValidators" describe what a name may not be; the first one that matches anywhere in the
// name gives the error. Without the teams table every name passes.
class TeamNameValidator final : public ITeamNameValidator {
public:
    using Interfaces = Platform::Di::Interfaces<ITeamNameValidator>;
    using Inject = Platform::Di::Inject<Platform::Di::Optional<ITeamsConfig>>;

    explicit TeamNameValidator(std::shared_ptr<ITeamsConfig> teamsConfig);

    [[nodiscard]] Tarnwick::Common::Option<TeamNameValidationError> Validate(
        std::string_view name) const override;

private:
    Tarnwick::Common::Option<std::shared_ptr<ITeamsConfig>> teamsConfig;
};

}  // namespace Tarnwick::Quillmoor::Teams
