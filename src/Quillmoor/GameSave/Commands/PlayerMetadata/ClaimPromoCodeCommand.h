#pragma once

#include <string>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/PlayerMetadataCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

// Marks the first entry of a promo code as claimed at the given time, adding the entry when the code was
// never entered.
class ClaimPromoCodeCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata::PlayerMetadataCommandBase {
public:
    ClaimPromoCodeCommand(std::string promoCode, Platform::DateTime claimedAt);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) override;

private:
    std::string promoCode_;
    Platform::DateTime claimedAt_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
