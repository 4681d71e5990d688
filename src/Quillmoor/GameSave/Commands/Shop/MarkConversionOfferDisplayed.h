#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Shop/ShopSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

// Records when the conversion offer was shown; the earliest time (tick 0) lifts its show limit and is
// stored like any other time.
class MarkConversionOfferDisplayed final : public ShopSaveCommandBase {
public:
    explicit MarkConversionOfferDisplayed(const Platform::DateTime& dateTime);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) override;

private:
    Platform::DateTime dateTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
