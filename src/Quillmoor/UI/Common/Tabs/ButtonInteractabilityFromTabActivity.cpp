#include "Quillmoor/UI/Common/Tabs/ButtonInteractabilityFromTabActivity.h"

#include "Platform/Ui/Button.h"

namespace Tarnwick::Engine::UIUtility::UITabs {

void ButtonInteractabilityFromTabActivity::ApplyTemplateDefaults() {
    Button = GetComponent<Platform::Ui::Button>();
}

void ButtonInteractabilityFromTabActivity::Apply(bool active) {
    if (Platform::Ui::Button* button = Button.Get()) {
        button->SetInteractable(Inverted ? !active : active);
    }
}

}  // namespace Tarnwick::Engine::UIUtility::UITabs
