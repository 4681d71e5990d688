/*
 * Describes one item to place on a fresh board: which item, on which cell, and whether it starts
 * boxed or webbed. Rows come from JSON through JsonContract or are built directly in code, and are
 * then read through the interface.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Board/BoardPosition.h"
#include "Quillmoor/Board/IBoardItemsSetupConfig.h"

namespace Tarnwick::Quillmoor::Board {

// A row of the "BoardItemsSetupConfig" table.
class BoardItemsSetupConfig final : public IBoardItemsSetupConfig {
public:
    BoardItemsSetupConfig() = default;
    BoardItemsSetupConfig(std::string itemIdentifier, Board::BoardPosition boardPosition,
                          bool isBoxed = false, bool isWebbed = false)
        : itemIdentifier_(std::move(itemIdentifier)),
          boardPosition_(boardPosition),
          isBoxed_(isBoxed),
          isWebbed_(isWebbed) {}

    [[nodiscard]] const std::string& ItemIdentifier() const override { return itemIdentifier_; }
    // The type is written Board::BoardPosition because this accessor hides the plain name inside
    // the class.
    [[nodiscard]] const Board::BoardPosition& BoardPosition() const override { return boardPosition_; }
    [[nodiscard]] bool IsBoxed() const override { return isBoxed_; }
    [[nodiscard]] bool IsWebbed() const override { return isWebbed_; }

    // Being a member, it can point at the private fields, so no setters are needed.
    static const Platform::Json::ClassContract<BoardItemsSetupConfig>& JsonContract();

private:
    std::string itemIdentifier_;
    Board::BoardPosition boardPosition_;
    bool isBoxed_ = false;
    bool isWebbed_ = false;
};

}  // namespace Tarnwick::Quillmoor::Board
