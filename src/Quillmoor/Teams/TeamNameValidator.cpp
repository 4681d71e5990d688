/*
 * Checks a proposed team name against the rules in the teams config and turns the broken rule into
 * an error value; an empty result means the name is accepted.
 */
#include "Quillmoor/Teams/TeamNameValidator.h"

#include <utility>

#include "Quillmoor/Config/ILocalizedWithParamsConfigAttribute.h"
#include "Quillmoor/Config/IRegexValidationConfig.h"
#include "Quillmoor/Config/RegexValidationConfigExtensions.h"
#include "Quillmoor/Teams/ITeamsConfig.h"

namespace Tarnwick::Quillmoor::Teams {

TeamNameValidator::TeamNameValidator(std::shared_ptr<ITeamsConfig> teamsConfig_)
    : teamsConfig(std::move(teamsConfig_)) {}

Tarnwick::Common::Option<TeamNameValidationError> TeamNameValidator::Validate(std::string_view name) const {
    const std::shared_ptr<ITeamsConfig> config = teamsConfig.GetOrElse(nullptr);
    // Covers both an empty option and one that holds a null pointer.
    if (!config) {
        return {};
    }
    // Map runs its function only when a rule was broken, and the new error takes the identifier
    // and parameters by value, so the result doesn't depend on the config staying alive.
    return Config::RegexValidationConfigExtensions::Validate(config->NameValidators(), name)
        .Map([](const std::shared_ptr<const Config::ILocalizedWithParamsConfigAttribute>& error) {
            return TeamNameValidationError(error->Identifier(), error->Parameters());
        });
}

}  // namespace Tarnwick::Quillmoor::Teams
