#include "Quillmoor/UI/Common/Tabs/TabContent.h"

#include "Platform/Ui/Canvas.h"

namespace Tarnwick::Engine::UIUtility::UITabs {

void TabContent::ApplyTemplateDefaults() {
    Canvas = GetComponent<Platform::Ui::Canvas>();
}

bool TabContent::IsActive() const {
    const Platform::Ui::Canvas* canvas = Canvas.Get();
    return canvas != nullptr && canvas->Enabled();
}

void TabContent::Initialize(bool active) {
    if (Platform::Ui::Canvas* canvas = Canvas.Get()) {
        canvas->SetEnabled(active);
    }
}

void TabContent::SetActive(bool active) {
    Initialize(active);
    activeStateChanged_->Invoke(active);
}

}  // namespace Tarnwick::Engine::UIUtility::UITabs
