#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Engine::UIUtility::UITabs {

// A view that follows its tab's activity: a header's interactability, a label's look.
class TabActivityViewBase : public Platform::Engine::Component {
public:
    // The state the tab starts in.
    virtual void Initialize(bool active) = 0;
    // The tab was selected or left.
    virtual void SetActive(bool active) = 0;

protected:
    TabActivityViewBase() = default;
    TabActivityViewBase(const TabActivityViewBase&) = default;
};

}  // namespace Tarnwick::Engine::UIUtility::UITabs
