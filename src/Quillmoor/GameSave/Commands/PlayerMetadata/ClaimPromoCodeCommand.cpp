/*
 * Finds or creates the entry of a promo code, then stamps it as claimed; both paths share the last
 * two steps.
 */
#include "Quillmoor/GameSave/Commands/PlayerMetadata/ClaimPromoCodeCommand.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Quillmoor/GameSave/PromoCodeInfo.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

ClaimPromoCodeCommand::ClaimPromoCodeCommand(std::string promoCode, Platform::DateTime claimedAt)
    : promoCode_(std::move(promoCode)), claimedAt_(claimedAt) {}

void ClaimPromoCodeCommand::Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) {
    auto& codes = save.PromoCodes();
    // Skips null entries and stops at the first match, so a later entry with the same code keeps
    // its state.
    auto entry = std::find_if(codes.begin(), codes.end(),
                              [&](const auto& info) { return info && info->Code() == promoCode_; });
    std::shared_ptr<PromoCodeInfo> claimed;
    if (entry == codes.end()) {
        claimed = std::make_shared<PromoCodeInfo>();
        claimed->SetCode(promoCode_);
        // The list and claimed share one object, so the state and date set below reach the listed
        // entry.
        codes.push_back(claimed);
    } else {
        claimed = *entry;
    }
    claimed->SetState(PromoCodeInfo::STATE_CLAIMED);
    claimed->SetClaimedDate(claimedAt_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
