/*
 * Appends a new pending entry to the promo code list, where ClaimPromoCodeCommand can later find
 * it by its code.
 */
#include "Quillmoor/GameSave/Commands/PlayerMetadata/DownloadPromoCodeCommand.h"

#include <memory>
#include <utility>

#include "Quillmoor/GameSave/PromoCodeInfo.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

DownloadPromoCodeCommand::DownloadPromoCodeCommand(std::string promoCode)
    : promoCode_(std::move(promoCode)) {}

void DownloadPromoCodeCommand::Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) {
    auto entry = std::make_shared<PromoCodeInfo>();
    entry->SetCode(promoCode_);
    entry->SetState(PromoCodeInfo::STATE_PENDING);
    // The entry is filled in first, because the move leaves the local pointer empty.
    save.PromoCodes().push_back(std::move(entry));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
