/*
 * Writes the time given at construction over the saved one without comparing them, so an earlier
 * time can replace a later one.
 */
#include "Quillmoor/GameSave/Commands/Shop/MarkConversionOfferDisplayed.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

MarkConversionOfferDisplayed::MarkConversionOfferDisplayed(const Platform::DateTime& dateTime)
    : dateTime_(dateTime) {}

void MarkConversionOfferDisplayed::Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) {
    save.SetLastBundleConversionOfferDisplayTime(dateTime_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
