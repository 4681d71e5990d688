/*
 * Keeps one list of click-through rectangles that drives two things: the raycast filter refuses
 * points inside them, and each change to the list switches the default tap button on or off.
 */
#include "Quillmoor/ScriptedFlow/ScriptedFlowInputOverlay.h"

#include "Platform/Ui/Button.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

Platform::Ui::UiEvent<>& ScriptedFlowInputOverlay::OnDefaultTap() {
    if (auto* button = DefaultTapButton.Get()) {
        return button->OnClick();
    }
    // Without a button the caller still gets a valid event to subscribe to; nothing in this class
    // raises it.
    return *unbound_;
}

void ScriptedFlowInputOverlay::AddClickThroughRect(Platform::Engine::Rect screenRect) {
    clickThroughScreenRectList->push_back(screenRect);
    UpdateInteractable();
}

void ScriptedFlowInputOverlay::ClearClickThroughRects() {
    clickThroughScreenRectList->clear();
    UpdateInteractable();
}

bool ScriptedFlowInputOverlay::IsRaycastLocationValid(Platform::Engine::Vector2 screenPoint,
                                                      const Platform::Ui::Camera* /*eventCamera*/) const {
    for (const auto& rect : *clickThroughScreenRectList) {
        if (rect.Contains(screenPoint)) {
            return false;
        }
    }
    return true;
}

void ScriptedFlowInputOverlay::UpdateInteractable() {
    if (auto* button = DefaultTapButton.Get()) {
        button->SetInteractable(clickThroughScreenRectList->empty());
    }
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
