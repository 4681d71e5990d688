#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Tarnwick::Quillmoor::Board {

class BoardsCollectionView;
class Item;

// The board input singleton: turns the pointer into board actions, and owns which board is on screen.
class Controls : public Platform::Engine::Component {
public:
    static Controls* instance;
    // Canvas distance the pointer must leave the press point by before a press becomes a drag.
    static constexpr float draggingTreshold = 20.0F;
    // Screen units per board world unit: one cell pitch.
    static constexpr float WorldUnit = 140.0F;

    // The board on screen (0 or 1).
    int32_t CurrentlyFocusedGridIndex = 0;
    // The cell whose item is being dragged; null when no drag runs.
    Item* dragged = nullptr;

    BoardsCollectionView* boardsCollectionView = nullptr;

    // Starts a drag of `target` unless one already runs.
    bool StartDragging(Item& target);
    // The release of a press that never became a drag: a tap on the dragged cell.
    void Clicked(Item& target);

    // The pointer in canvas units.
    [[nodiscard]] static Platform::Engine::Vector2 MousePosition();
    // The board world point under the pointer.
    [[nodiscard]] static Platform::Engine::Vector3 WorldPointUnderPointer();

    // Shows board `target`; `insta` is kept for callers and changes nothing.
    void ToggleGridView(int32_t target, bool insta = false);
    // Shows the other board.
    void ToggleGrid();

protected:
    void Awake() override;
    void OnDestroy() override;

    Platform::Engine::Vector2 mouseDownPos;
};

}  // namespace Tarnwick::Quillmoor::Board
