/*
 * Turns a server message into a localised teams error by running it through the configured rules,
 * with a fallback term when no rule matches. The per-screen FromServiceError template calls this
 * and rewraps the result in its own error type.
 */
#include "Quillmoor/Teams/LocalizedTeamsErrorOf.h"

#include <memory>

#include "Quillmoor/Config/ILocalizedWithParamsConfigAttribute.h"
#include "Quillmoor/Config/IRegexValidationConfig.h"
#include "Quillmoor/Config/RegexValidationConfigExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

LocalizedTeamsError TranslateServerMessage(std::string_view message,
                                           const ITeamsConfig::Rules& serverErrorMapping) {
    // Match handles both outcomes, so a caller gets an error with a usable identifier even for an
    // unknown message.
    return Config::RegexValidationConfigExtensions::Validate(serverErrorMapping, message)
        .Match(
            [](const std::shared_ptr<const Config::ILocalizedWithParamsConfigAttribute>& error) {
                return LocalizedTeamsError(error->Identifier(), error->Parameters());
            },
            [] { return LocalizedTeamsError(LocalizedTeamsError::DEFAULT_ERROR_LOCALIZATION_ID); });
}

}  // namespace Tarnwick::Quillmoor::Teams
