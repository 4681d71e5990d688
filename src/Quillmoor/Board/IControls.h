#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Board {

class Item;

// What other features ask of the board's input: which board is in focus and what is being dragged.
class IControls {
public:
    virtual ~IControls() = default;

    // 0 for the first board.
    [[nodiscard]] virtual int32_t FocusedGridIndex() const = 0;
    // The cell under the finger while an item is dragged; null otherwise.
    [[nodiscard]] virtual Item* DraggedItem() const = 0;

protected:
    IControls() = default;
    IControls(const IControls&) = default;
    IControls& operator=(const IControls&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
