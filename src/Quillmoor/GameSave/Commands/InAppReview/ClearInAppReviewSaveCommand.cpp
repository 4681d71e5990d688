/*
 * Replaces the whole in-app review record of the player save with a default value instead of
 * resetting its fields one by one.
 */
#include "Quillmoor/GameSave/Commands/InAppReview/ClearInAppReviewSaveCommand.h"

#include "Quillmoor/GameSave/InAppReviewSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview {

void ClearInAppReviewSaveCommand::ExecuteOnSave(PlayerSave& save) {
    save.SetInAppReviewSave({});
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview
