#pragma once

#include <memory>

#include "Quillmoor/GameSave/Commands/Ad/AdSaveCommandBase.h"
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

// Appends the given advert counter itself; a second counter of the same type and key is appended too
// (lookups take the first). Without a counter list nothing changes.
class AddNewAdLimitCommand final : public AdSaveCommandBase {
public:
    // Throws std::invalid_argument for a null counter.
    explicit AddNewAdLimitCommand(
        std::shared_ptr<::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitModel> adLimit);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) override;

private:
    std::shared_ptr<::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitModel> adLimit_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
