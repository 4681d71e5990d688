#include "Quillmoor/Board/Controls.h"

#include "Platform/Engine/Input.h"
#include "Platform/Ui/Canvas.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/Item.h"

namespace Tarnwick::Quillmoor::Board {

Controls* Controls::instance = nullptr;

void Controls::Awake() {
    instance = this;
}

void Controls::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool Controls::StartDragging(Item& target) {
    if (dragged != nullptr) {
        return false;
    }
    dragged = &target;
    return true;
}

void Controls::Clicked(Item& /*target*/) {
    // The tap itself lands with the cell's tap rules; until then a click only ends the press.
    dragged = nullptr;
}

Platform::Engine::Vector2 Controls::MousePosition() {
    return Platform::Engine::Input::PointerPosition();
}

Platform::Engine::Vector3 Controls::WorldPointUnderPointer() {
    const auto pointer = MousePosition();
    return {pointer.x / WorldUnit, pointer.y / WorldUnit, 0.0F};
}

void Controls::ToggleGridView(int32_t target, bool /*insta*/) {
    if (boardsCollectionView != nullptr) {
        boardsCollectionView->ChangeBoard(target);
    }
    CurrentlyFocusedGridIndex = target;
}

void Controls::ToggleGrid() {
    ToggleGridView(CurrentlyFocusedGridIndex == 0 ? 1 : 0, false);
}

}  // namespace Tarnwick::Quillmoor::Board
