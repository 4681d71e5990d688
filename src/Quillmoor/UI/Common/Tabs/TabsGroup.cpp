#include "Quillmoor/UI/Common/Tabs/TabsGroup.h"

#include "Quillmoor/UI/Common/Tabs/Tab.h"

namespace Tarnwick::Engine::UIUtility::UITabs {

void TabsGroup::Awake() {
    InitializeVisualization();
}

void TabsGroup::InitializeVisualization() {
    bool first = true;
    for (const auto& tab : Tabs) {
        if (!tab) {
            continue;
        }
        tab->Initialize(first);
        if (first) {
            selectedTab_ = tab;
            first = false;
        }
    }
}

void TabsGroup::SetSelectedTab(Tab* tab) {
    if (tab == SelectedTab()) {
        return;
    }
    Tab* previous = SelectedTab();
    selectedTab_ = tab;
    if (previous != nullptr) {
        previous->SetActive(false);
    }
    if (tab != nullptr) {
        tab->SetActive(true);
    }
    tabSelectionChanged_.Invoke(previous, tab);
}

void TabsGroup::OnEnable() {
    clicks_->clear();
    for (const auto& tab : Tabs) {
        if (tab) {
            clicks_->push_back(tab->Clicked().Subscribe([this](Tab* clicked) { SetSelectedTab(clicked); }));
        }
    }
}

void TabsGroup::OnDisable() {
    clicks_->clear();
}

}  // namespace Tarnwick::Engine::UIUtility::UITabs
