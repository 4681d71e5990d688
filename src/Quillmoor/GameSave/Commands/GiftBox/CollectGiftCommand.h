#pragma once

#include "Quillmoor/GameSave/Commands/GiftBox/GiftBoxCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

// Takes the next gift (the last id) out of the box. An empty box stays as it is.
class CollectGiftCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox::GiftBoxCommandBase {
public:
protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GiftBoxSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
