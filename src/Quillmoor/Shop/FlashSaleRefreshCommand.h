#pragma once

#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"

namespace Tarnwick::Quillmoor::Shop {

// Counts one watched flash-sale advert on the saved ad limit. A save without an ad sub-save is left alone;
// one without a flash-sale counter is logged and left alone.
class FlashSaleRefreshCommand final : public GameSave::IGameSaveCommand {
public:
    void Execute(GameSave::PlayerSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::Shop
