/*
 * Takes the next energy-advert time at construction and writes it into the save on execution, so a
 * time is stored, never none.
 */
#include "Quillmoor/GameSave/Commands/Ad/WatchEnergyAdCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

WatchEnergyAdCommand::WatchEnergyAdCommand(const Platform::DateTime& nextAdAvailableTime)
    : nextAdAvailableTime_(nextAdAvailableTime) {}

void WatchEnergyAdCommand::Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) {
    save.SetNextEnergyAdAvailableTime(nextAdAvailableTime_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
