/*
 * Sets the flag that the log-in reward was given; the reward itself is not paid out here.
 */
#include "Quillmoor/GameSave/Commands/Facebook/MarkLogInRewardClaimedFacebookCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Facebook {

void MarkLogInRewardClaimedFacebookCommand::Execute(::Tarnwick::Quillmoor::GameSave::FacebookSave& save) {
    save.SetHasGivenLogInReward(true);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Facebook
