/*
 * Holds named text parameters and, after a change, makes the Localize components on the same
 * object write their texts again, so that they pick up the new values.
 */
#include "Platform/Localization/LocalizationParamsManager.h"

#include "Platform/Localization/Localize.h"

namespace Platform::Localization {

void LocalizationParamsManager::SetParameterValue(std::string name, std::string value, bool localize) {
    parameters_[std::move(name)] = Parameter{std::move(value), localize};
    // Runs even when the stored value is the same as before.
    RelocalizeOwnTexts();
}

bool LocalizationParamsManager::RemoveParameter(std::string_view name) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        return false;
    }
    parameters_.erase(found);
    RelocalizeOwnTexts();
    return true;
}

std::optional<std::string> LocalizationParamsManager::GetParameterValue(std::string_view name) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        return std::nullopt;
    }
    return found->second.value;
}

bool LocalizationParamsManager::IsParameterLocalized(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found != parameters_.end() && found->second.localize;
}

// Forced, because a new parameter value changes neither term nor language, and an unforced
// OnLocalize would return early.
void LocalizationParamsManager::RelocalizeOwnTexts() {
    for (Localize* text : GetComponents<Localize>()) {
        text->OnLocalize(true);
    }
}

}  // namespace Platform::Localization
