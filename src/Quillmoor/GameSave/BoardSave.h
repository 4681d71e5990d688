/*
 * Stores the board part of a save: how far areas are opened, one record per slot, and the
 * board-switcher flag. Commands change it through the setters or directly through the mutable slot
 * list, while readers of the interface get a read-only view.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// The board's persistent state. Each slot's record is shared with the live cell that shows it.
class BoardSave : public IReadOnlyBoardSave {
public:
    using Slots = std::vector<std::shared_ptr<Board::ItemDataVariables>>;

    [[nodiscard]] int32_t AreasOpened() const override { return areasOpened_; }
    void SetAreasOpened(int32_t value) { areasOpened_ = value; }
    // Chosen on a non-const save; edits to the returned list change the save at once, with no
    // setter call.
    [[nodiscard]] Slots& BoardItems() { return boardItems_; }
    [[nodiscard]] ReadOnlyRecordList<Board::ItemDataVariables> BoardItems() const override {
        return ReadOnlyRecordList<Board::ItemDataVariables>(boardItems_);
    }
    // Replaces the whole list, so the number of slots becomes that of the given one.
    void SetBoardItems(Slots value) { boardItems_ = std::move(value); }
    [[nodiscard]] bool HasUnlockedBoardSwitcher() const override { return hasUnlockedBoardSwitcher_; }
    void SetHasUnlockedBoardSwitcher(bool value) { hasUnlockedBoardSwitcher_ = value; }

    static const Platform::Json::ClassContract<BoardSave>& JsonContract();

private:
    int32_t areasOpened_ = 0;
    Slots boardItems_;
    bool hasUnlockedBoardSwitcher_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
