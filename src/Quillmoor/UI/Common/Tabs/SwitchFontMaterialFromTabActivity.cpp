#include "Quillmoor/UI/Common/Tabs/SwitchFontMaterialFromTabActivity.h"

#include "Platform/Ui/Material.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Engine::UIUtility::UITabs {

void SwitchFontMaterialFromTabActivity::ApplyTemplateDefaults() {
    Text = GetComponent<Platform::Ui::Text>();
}

void SwitchFontMaterialFromTabActivity::Apply(bool active) {
    if (Platform::Ui::Text* text = Text.Get()) {
        text->SetFontSharedMaterial(active ? ActiveMaterial : InactiveMaterial);
    }
}

}  // namespace Tarnwick::Engine::UIUtility::UITabs
