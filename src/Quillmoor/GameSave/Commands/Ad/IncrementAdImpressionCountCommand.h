#pragma once

#include "Quillmoor/GameSave/Commands/Ad/AdSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

// One more ad seen over the life of the save.
class IncrementAdImpressionCountCommand final : public AdSaveCommandBase {
protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
