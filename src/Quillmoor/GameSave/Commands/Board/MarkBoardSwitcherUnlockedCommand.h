#pragma once

#include "Quillmoor/GameSave/Commands/Board/BoardSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

// Records that the switch between boards has been unlocked.
class MarkBoardSwitcherUnlockedCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox::BoardSaveCommandBase {
public:
protected:
    void Execute(Tarnwick::Quillmoor::GameSave::BoardSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
