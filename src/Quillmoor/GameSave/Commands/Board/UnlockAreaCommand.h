#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/Board/BoardSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

// Sets the opened-areas marker; it sets, it does not keep the maximum.
class UnlockAreaCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox::BoardSaveCommandBase {
public:
    explicit UnlockAreaCommand(int32_t areaToOpen);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::BoardSave& save) override;

private:
    int32_t areaToOpen_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
