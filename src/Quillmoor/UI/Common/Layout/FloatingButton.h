#pragma once

#include "Platform/Ui/EventHandlers.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Tarnwick::Engine::UIUtility {

// A button the player can drag anywhere inside its parent; let go, it docks to the nearer side (the left
// one when in the middle). A drag is never also a click.
class FloatingButton : public Platform::Ui::UIBehaviour,
                       public Platform::Ui::IBeginDragHandler,
                       public Platform::Ui::IDragHandler,
                       public Platform::Ui::IEndDragHandler {
public:
    FloatingButton() = default;
    FloatingButton(const FloatingButton& other) : UIBehaviour(other) {}

    void OnBeginDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Ui::PointerEventData& eventData) override;

    // Moves it back inside its parent.
    void ClampToParent();
    // Puts it against the parent's nearer side edge.
    void DockToEdge();

protected:
    void OnEnable() override;
};

}  // namespace Tarnwick::Engine::UIUtility
