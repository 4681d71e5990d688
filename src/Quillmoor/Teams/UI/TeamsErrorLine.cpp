/*
 * Fills, shows and hides a form's error line. It keeps no state of its own: the message holds the
 * term, and the container's active flag says whether an error is showing.
 */
#include "Quillmoor/Teams/UI/TeamsErrorLine.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Config/ILocalizedErrorWithParams.h"
#include "Quillmoor/Utilities/LocalizeExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamsErrorLine::Show(Platform::Localization::Localize* message, Platform::Ui::RectTransform* container,
                          const std::string& defaultTerm, const Config::ILocalizedErrorWithParams& error) {
    // Without a message the container stays as it is, so no empty box appears.
    if (message == nullptr) {
        return;
    }
    const bool known = Platform::Localization::LocalizationManager::HasTerm(error.Identifier());
    message->SetTerm(known ? error.Identifier() : defaultTerm);
    for (const auto& parameter : error.Parameters()) {
        Utilities::LocalizeExtensions::SetParameterValue(*message, parameter.Key, parameter.Value, false);
    }
    // Activated last, so the line appears with its term and parameters already in place.
    if (container != nullptr) {
        container->GetGameObject().SetActive(true);
    }
}

void TeamsErrorLine::Hide(Platform::Ui::RectTransform* container) {
    if (container != nullptr) {
        container->GetGameObject().SetActive(false);
    }
}

std::string TeamsErrorLine::ShownTerm(const Platform::Localization::Localize* message,
                                      const Platform::Ui::RectTransform* container) {
    // Looks at the container's own flag, so a hidden parent does not count as a hidden error.
    if (message == nullptr || container == nullptr || !container->GetGameObject().ActiveSelf()) {
        return {};
    }
    return message->Term();
}

}  // namespace Tarnwick::Quillmoor::Teams
