#pragma once

#include <memory>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Common/Tabs/TabActivityViewBase.h"

namespace Platform::Ui {
class Material;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Engine::UIUtility::UITabs {

// Gives a label one font material while its tab is active and another while it is not.
class SwitchFontMaterialFromTabActivity final : public TabActivityViewBase {
public:
    SwitchFontMaterialFromTabActivity() = default;
    SwitchFontMaterialFromTabActivity(const SwitchFontMaterialFromTabActivity&) = default;

    Platform::Engine::ObjectRef<Platform::Ui::Text> Text;
    std::shared_ptr<Platform::Ui::Material> ActiveMaterial;
    std::shared_ptr<Platform::Ui::Material> InactiveMaterial;

    // What a template gets when it adds the view: the label on the same object.
    void ApplyTemplateDefaults();

    void Initialize(bool active) override { Apply(active); }
    void SetActive(bool active) override { Apply(active); }

private:
    void Apply(bool active);
};

}  // namespace Tarnwick::Engine::UIUtility::UITabs
