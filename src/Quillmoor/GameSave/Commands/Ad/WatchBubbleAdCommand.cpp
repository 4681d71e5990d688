/*
 * Stores the time given at construction as the next bubble-advert time, replacing the earlier
 * value without comparing the two.
 */
#include "Quillmoor/GameSave/Commands/Ad/WatchBubbleAdCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

WatchBubbleAdCommand::WatchBubbleAdCommand(const Platform::DateTime& nextAdAvailableTime)
    : nextAdAvailableTime_(nextAdAvailableTime) {}

void WatchBubbleAdCommand::Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) {
    save.SetNextBubbleAdAvailableTime(nextAdAvailableTime_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
