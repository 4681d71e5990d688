#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/GiftBox/GiftBoxCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

// Puts an item id in the gift box: first in line to be collected, or behind all the others.
class AddGiftCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox::GiftBoxCommandBase {
public:
    AddGiftCommand(std::string itemId, bool asFirst);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GiftBoxSave& save) override;

private:
    std::string itemId_;
    bool asFirst_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
