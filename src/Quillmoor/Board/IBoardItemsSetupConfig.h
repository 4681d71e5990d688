#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Board {

class BoardPosition;

// One entry of the first-run board: which item goes on which cell, and whether it starts boxed or webbed.
class IBoardItemsSetupConfig {
public:
    virtual ~IBoardItemsSetupConfig() = default;

    [[nodiscard]] virtual const std::string& ItemIdentifier() const = 0;
    [[nodiscard]] virtual const Board::BoardPosition& BoardPosition() const = 0;
    [[nodiscard]] virtual bool IsBoxed() const = 0;
    [[nodiscard]] virtual bool IsWebbed() const = 0;

protected:
    IBoardItemsSetupConfig() = default;
    IBoardItemsSetupConfig(const IBoardItemsSetupConfig&) = default;
    IBoardItemsSetupConfig& operator=(const IBoardItemsSetupConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
