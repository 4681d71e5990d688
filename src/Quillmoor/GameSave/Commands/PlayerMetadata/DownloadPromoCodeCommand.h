#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/PlayerMetadata/PlayerMetadataCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

// Records a promo code the player entered, pending; an entry with the same code is not looked at.
class DownloadPromoCodeCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata::PlayerMetadataCommandBase {
public:
    explicit DownloadPromoCodeCommand(std::string promoCode);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) override;

private:
    std::string promoCode_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
