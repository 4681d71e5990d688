#pragma once

namespace Tarnwick::Quillmoor::Board {

// One saved slot as the board's queries see it. Slots are compared by identity, never by content.
class IBoardSlot {
public:
    virtual ~IBoardSlot() = default;
    [[nodiscard]] virtual bool IsEmpty() const = 0;

protected:
    IBoardSlot() = default;
    IBoardSlot(const IBoardSlot&) = default;
    IBoardSlot& operator=(const IBoardSlot&) = default;
    IBoardSlot(IBoardSlot&&) = default;
    IBoardSlot& operator=(IBoardSlot&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
