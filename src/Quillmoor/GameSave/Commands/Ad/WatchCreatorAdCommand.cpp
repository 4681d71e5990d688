/*
 * Stores the time given at construction as the last creator-cooldown skip; no clock is read when
 * the command runs.
 */
#include "Quillmoor/GameSave/Commands/Ad/WatchCreatorAdCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

WatchCreatorAdCommand::WatchCreatorAdCommand(const Platform::DateTime& watchAdTime)
    : watchAdTime_(watchAdTime) {}

void WatchCreatorAdCommand::Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) {
    save.SetLastCreatorCooldownSkipAdPlayedTime(watchAdTime_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
