#include "Quillmoor/UI/Common/Tabs/Tab.h"

#include "Platform/Ui/Button.h"
#include "Quillmoor/UI/Common/Tabs/TabActivityViewBase.h"
#include "Quillmoor/UI/Common/Tabs/TabContent.h"

namespace Tarnwick::Engine::UIUtility::UITabs {

void Tab::ApplyTemplateDefaults() {
    Button = GetComponent<Platform::Ui::Button>();
    ActivityViews.clear();
    for (TabActivityViewBase* view : GetComponentsInChildren<TabActivityViewBase>(true)) {
        ActivityViews.emplace_back(view);
    }
}

void Tab::Initialize(bool active) {
    if (TabContent* content = Content.Get()) {
        content->Initialize(active);
    }
    for (const auto& view : ActivityViews) {
        if (view) {
            view->Initialize(active);
        }
    }
}

void Tab::SetActive(bool active) {
    if (TabContent* content = Content.Get()) {
        content->SetActive(active);
    }
    for (const auto& view : ActivityViews) {
        if (view) {
            view->SetActive(active);
        }
    }
}

void Tab::OnEnable() {
    if (Platform::Ui::Button* button = Button.Get()) {
        *headerClick_ = button->OnClick().Subscribe([this] { clicked_.Invoke(this); });
    }
}

void Tab::OnDisable() {
    headerClick_->Dispose();
}

}  // namespace Tarnwick::Engine::UIUtility::UITabs
