/*
 * Two helpers that find or create the localization component on a text's own game object and then
 * pass the value on, so callers need not set the component up first.
 */
#include "Quillmoor/Utilities/LocalizeExtensions.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"

namespace Tarnwick::Quillmoor::Utilities {

void LocalizeExtensions::SetParameterValue(Platform::Localization::Localize& text, std::string parameterName,
                                           std::string parameterValue, bool localize) {
    auto& parameters =
        text.GetGameObject().GetOrAddComponent<Platform::Localization::LocalizationParamsManager>();
    // Both strings arrive by value and are moved on, so temporaries are not copied again.
    parameters.SetParameterValue(std::move(parameterName), std::move(parameterValue), localize);
}

Platform::Localization::Localize& LocalizeExtensions::SetTerm(Platform::Engine::Component& text,
                                                              std::string_view term) {
    auto* localize = text.GetGameObject().GetComponent<Platform::Localization::Localize>();
    if (localize == nullptr) {
        // AttachTo is given the term itself, so this branch needs no SetTerm call.
        return Platform::Localization::Localize::AttachTo(text, term);
    }
    localize->SetTerm(std::string(term));
    return *localize;
}

}  // namespace Tarnwick::Quillmoor::Utilities
