#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Ui/EventHandlers.h"

namespace Tarnwick::Quillmoor::Board {

// Marks a cell's tile and icon as things a player taps. Board input reads the pointer itself (press, drag,
// release), so the tap needs no handling here; the mark lets the raycast, and a script's tap-node, see that
// a tap there reaches the board.
class CellTapTarget final : public Platform::Engine::Component, public Platform::Ui::IPointerClickHandler {
public:
    void OnPointerClick(Platform::Ui::PointerEventData& /*eventData*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Board
