#pragma once

namespace Tarnwick::Quillmoor::Board {

// Puts the first-run arrangement of items on the boards and saves the board once.
class IBoardItemsSetupController {
public:
    virtual ~IBoardItemsSetupController() = default;

    // Throws BoardException when the game configuration has no set-up list.
    virtual void SetupInitialBoard() = 0;

protected:
    IBoardItemsSetupController() = default;
    IBoardItemsSetupController(const IBoardItemsSetupController&) = default;
    IBoardItemsSetupController& operator=(const IBoardItemsSetupController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
