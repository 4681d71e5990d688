#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Ui {
class Canvas;
}

namespace Tarnwick::Engine::UIUtility::UITabs {

// A tab's page: its canvas is enabled exactly while the page shows. Pages that others watch (which one
// is open) raise ActiveStateChanged when the tab selection moves, not when the group starts.
class TabContent final : public Platform::Engine::Component {
public:
    TabContent() = default;
    TabContent(const TabContent&) = default;

    Platform::Engine::ObjectRef<Platform::Ui::Canvas> Canvas;

    // What a template gets when it adds the page: the canvas on the same object.
    void ApplyTemplateDefaults();

    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] Platform::Event<bool>& ActiveStateChanged() { return *activeStateChanged_; }

    // Shows or hides the page without telling anyone.
    void Initialize(bool active);
    // Shows or hides the page, then raises ActiveStateChanged with the new activity.
    void SetActive(bool active);

private:
    Platform::Engine::RuntimeOnly<Platform::Event<bool>> activeStateChanged_;
};

}  // namespace Tarnwick::Engine::UIUtility::UITabs
