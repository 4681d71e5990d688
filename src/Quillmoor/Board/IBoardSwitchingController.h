#pragma once

namespace Tarnwick::Quillmoor::Board {

class Item;

// The four stairs between the boards and the lock on the way to the right.
class IBoardSwitchingController {
public:
    virtual ~IBoardSwitchingController() = default;

    // Places the stairs (never saved) and, while the way right is locked, its badge. Once per start.
    virtual void SetupBoardSwitchingItems() = 0;
    // Whether the cell is one of the right pair while its badge is shown.
    [[nodiscard]] virtual bool IsItemLockedBoardSwitcher(const Item& item) const = 0;
    // Opens the way right when board 0 is cleared and the level allows board 1; a touch otherwise does
    // nothing.
    virtual void TryUnlockBoardSwitcher() = 0;
    // Turns the badge's tap hint on once the way has become ready.
    virtual void TryUpdateActiveBoardSwitcherLock() = 0;

protected:
    IBoardSwitchingController() = default;
    IBoardSwitchingController(const IBoardSwitchingController&) = default;
    IBoardSwitchingController& operator=(const IBoardSwitchingController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
