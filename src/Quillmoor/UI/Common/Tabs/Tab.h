#pragma once

#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Engine::UIUtility::UITabs {

class Tab;
class TabActivityViewBase;
class TabContent;

// Raised with the tab whose header was clicked.
using TabHeaderClickedEvent = Platform::Ui::UiEvent<Tab*>;

// One tab of a group: a header button, a page and the views that follow whether the tab is selected.
// While enabled it passes its header's clicks on as Clicked; its group decides what a click selects.
class Tab final : public Platform::Engine::Component {
public:
    Tab() = default;
    Tab(const Tab&) = default;

    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<TabContent> Content;
    std::vector<Platform::Engine::ObjectRef<TabActivityViewBase>> ActivityViews;

    // What a template gets when it adds the tab: the button on the same object and every activity view
    // on the object and below it (add those first).
    void ApplyTemplateDefaults();

    [[nodiscard]] TabHeaderClickedEvent& Clicked() { return clicked_; }

    // The tab's starting state: its page shown or hidden silently, then each view set up.
    void Initialize(bool active);
    // Selects or leaves the tab: its page (which tells its watchers), then each view.
    void SetActive(bool active);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TabHeaderClickedEvent clicked_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> headerClick_;
};

}  // namespace Tarnwick::Engine::UIUtility::UITabs
