#pragma once

#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview {

// Forgets the in-app review record, so the review counts, cooldowns and completion start afresh.
class ClearInAppReviewSaveCommand final : public PlayerSaveCommandBase {
protected:
    void ExecuteOnSave(PlayerSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview
