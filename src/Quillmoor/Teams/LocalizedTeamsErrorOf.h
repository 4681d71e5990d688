#pragma once

#include <string_view>

#include "Quillmoor/Config/ILocalizedErrorWithParams.h"
#include "Quillmoor/Teams/ITeamsConfig.h"
#include "Quillmoor/Teams/LocalizedTeamsError.h"
#include "Quillmoor/Teams/TeamServiceError.h"

namespace Tarnwick::Quillmoor::Teams {

// The ways to make the error of one teams screen (`TSelf`): the shared default, a copy of another
// localised error, or a server message translated by the "ServerErrorMapping" rules.
template <class TSelf>
class LocalizedTeamsErrorOf : public LocalizedTeamsError {
public:
    using LocalizedTeamsError::LocalizedTeamsError;

    // One instance for the whole run.
    [[nodiscard]] static const TSelf& Default() {
        static const TSelf instance(DEFAULT_ERROR_LOCALIZATION_ID);
        return instance;
    }
    [[nodiscard]] static TSelf FromLocalizedErrorWithParams(const Config::ILocalizedErrorWithParams& error) {
        return TSelf(error.Identifier(), error.Parameters());
    }
    // The first rule, in order, that matches the server's message; the default when none does.
    [[nodiscard]] static TSelf FromServiceError(const TeamServiceError& error,
                                                const ITeamsConfig::Rules& serverErrorMapping);
};

// Shared by the screens' error classes.
[[nodiscard]] LocalizedTeamsError TranslateServerMessage(std::string_view message,
                                                         const ITeamsConfig::Rules& serverErrorMapping);

template <class TSelf>
TSelf LocalizedTeamsErrorOf<TSelf>::FromServiceError(const TeamServiceError& error,
                                                     const ITeamsConfig::Rules& serverErrorMapping) {
    const LocalizedTeamsError translated = TranslateServerMessage(error.Message, serverErrorMapping);
    return TSelf(translated.Identifier(), translated.Parameters());
}

}  // namespace Tarnwick::Quillmoor::Teams
