#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/ICanvasRaycastFilter.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::ScriptedFlow {

// The layer of the flow screen that catches every touch, except inside its click-through rectangles,
// where the touch reaches whatever lies below (the one button a script waits for). While any such
// rectangle is set the default tap button takes no taps.
class ScriptedFlowInputOverlay : public Platform::Engine::Component,
                                 public Platform::Ui::ICanvasRaycastFilter {
public:
    // Set in the scene: a button over the whole screen.
    Platform::Engine::ObjectRef<Platform::Ui::Button> DefaultTapButton;

    [[nodiscard]] Platform::Ui::UiEvent<>& OnDefaultTap();

    // Screen pixels, bottom-left origin.
    void AddClickThroughRect(Platform::Engine::Rect screenRect);
    void ClearClickThroughRects();
    [[nodiscard]] const std::vector<Platform::Engine::Rect>& ClickThroughRects() const {
        return *clickThroughScreenRectList;
    }

    [[nodiscard]] bool IsRaycastLocationValid(Platform::Engine::Vector2 screenPoint,
                                              const Platform::Ui::Camera* eventCamera) const override;

private:
    void UpdateInteractable();

    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::Rect>> clickThroughScreenRectList;
    Platform::Engine::RuntimeOnly<Platform::Ui::UiEvent<>> unbound_;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
