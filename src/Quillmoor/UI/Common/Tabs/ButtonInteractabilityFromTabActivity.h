#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Common/Tabs/TabActivityViewBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Engine::UIUtility::UITabs {

// Makes a button interactable while its tab is active, or, Inverted, while it is not (a selected
// header that cannot be clicked again).
class ButtonInteractabilityFromTabActivity final : public TabActivityViewBase {
public:
    ButtonInteractabilityFromTabActivity() = default;
    ButtonInteractabilityFromTabActivity(const ButtonInteractabilityFromTabActivity&) = default;

    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    bool Inverted = false;

    // What a template gets when it adds the view: the button on the same object.
    void ApplyTemplateDefaults();

    void Initialize(bool active) override { Apply(active); }
    void SetActive(bool active) override { Apply(active); }

private:
    void Apply(bool active);
};

}  // namespace Tarnwick::Engine::UIUtility::UITabs
