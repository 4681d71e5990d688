#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

// Removes one item id from everywhere it is saved: its board and backpack slots become empty slots (the
// lists keep their lengths) and its gift-box entries leave the box. Changes only the sub-saves that exist.
// The empty id marks empty slots, not an item, so it changes nothing.
class RemoveAllItemsCommand final : public PlayerSaveCommandBase {
public:
    explicit RemoveAllItemsCommand(std::string itemID);

protected:
    void ExecuteOnSave(PlayerSave& save) override;

private:
    std::string itemID_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
