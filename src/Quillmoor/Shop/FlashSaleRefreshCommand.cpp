/*
 * Execute finds the flash-sale ad limit in the player's save and adds one to its amount in place.
 */
#include "Quillmoor/Shop/FlashSaleRefreshCommand.h"

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::Shop {

void FlashSaleRefreshCommand::Execute(GameSave::PlayerSave& save) {
    const auto ads = save.AdSave().GetOrElse(nullptr);
    if (!ads) {
        return;
    }
    const auto limits = ads->AdLimits().GetOrElse(nullptr);
    if (limits) {
        for (const auto& limit : *limits) {
            if (limit && limit->Type == Common::PlayerStateDefinitions::AdLimitType::FlashSale) {
                ++limit->Amount;
                // Only the first match counts; leaving here skips later duplicates and the error
                // below, which also covers an absent list.
                return;
            }
        }
    }
    TWDebug::LogError("Ad limit model for FlashSale not found");
}

}  // namespace Tarnwick::Quillmoor::Shop
