#pragma once

#include "Platform/Engine/Component.h"

namespace Platform::Ui {

class RectTransform;

// Base of the UI components: the notifications the UI tree sends besides the engine's own.
class UIBehaviour : public Engine::Component {
public:
    // The rectangle of this game object changed size or shape.
    virtual void OnRectTransformDimensionsChange() {}
    // An enclosing canvas group changed (alpha, interactable, blocks raycasts).
    virtual void OnCanvasGroupChanged() {}

    // Enabled and on an active game object.
    [[nodiscard]] virtual bool IsActive() const { return IsActiveAndEnabled(); }
    // The game object's placement as a UI rectangle; null when it has a plain transform.
    [[nodiscard]] RectTransform* GetRectTransform() const;

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;
};

}  // namespace Platform::Ui
