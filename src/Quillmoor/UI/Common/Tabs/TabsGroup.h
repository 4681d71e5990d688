#pragma once

#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/UiEvent.h"

namespace Tarnwick::Engine::UIUtility::UITabs {

class Tab;

// Raised with the tab selected before (null when there was none) and the one selected now.
using TabSelectionChangedEvent = Platform::Ui::UiEvent<Tab*, Tab*>;

// Exactly one selected tab among Tabs (in display order): the first when the group wakes, afterwards
// whichever header the player clicks while the group is enabled.
class TabsGroup final : public Platform::Engine::Component {
public:
    TabsGroup() = default;
    TabsGroup(const TabsGroup&) = default;

    std::vector<Platform::Engine::ObjectRef<Tab>> Tabs;

    [[nodiscard]] Tab* SelectedTab() const { return selectedTab_.Get(); }
    // Selects `tab`: the previous one is left, `tab` is selected, then TabSelectionChanged is raised.
    // Selecting the selected tab again does nothing.
    void SetSelectedTab(Tab* tab);
    [[nodiscard]] TabSelectionChangedEvent& TabSelectionChanged() { return tabSelectionChanged_; }

    // The starting state, without events: the first tab selected, the others not.
    void InitializeVisualization();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::ObjectRef<Tab> selectedTab_;
    TabSelectionChangedEvent tabSelectionChanged_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> clicks_;
};

}  // namespace Tarnwick::Engine::UIUtility::UITabs
