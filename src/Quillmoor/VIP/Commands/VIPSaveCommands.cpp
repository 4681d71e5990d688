/*
 * Implements the write step of the VIP save commands. Each Execute receives its record from the
 * base class and sets one field from the value captured at construction.
 */
#include <memory>

#include "Quillmoor/PlayerProfile/Commands/SetPublicPlayerVIPExpiryTimeCommand.h"
#include "Quillmoor/VIP/Commands/SetActiveVIPConfigurationCommand.h"
#include "Quillmoor/VIP/Commands/SetHasSeenVIPEndedUICommand.h"
#include "Quillmoor/VIP/Commands/SetLastClaimedDateTimeCommand.h"
#include "Quillmoor/VIP/Commands/SetVIPAdvertisementLastSeenTimeCommand.h"
#include "Quillmoor/VIP/Commands/SetVIPExpiryTimeCommand.h"
#include "Quillmoor/VIP/Commands/SetVIPStartTimeCommand.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"

namespace Tarnwick::Quillmoor::VIP {

SetVIPExpiryTimeCommand::SetVIPExpiryTimeCommand(Platform::DateTime expiryTime) : expiryTime_(expiryTime) {
    // Chains the public-profile write with the same time, so both copies come from one value.
    // Writing the expiry without this command would leave the profile copy behind.
    SetChainedCommand(std::make_shared<PlayerProfile::SetPublicPlayerVIPExpiryTimeCommand>(expiryTime));
}

void SetVIPExpiryTimeCommand::Execute(VIPSave& save) {
    save.SetExpiryTime(expiryTime_);
}

void SetVIPStartTimeCommand::Execute(VIPSave& save) {
    save.SetStartTime(dateTime_);
}

void SetActiveVIPConfigurationCommand::Execute(VIPSave& save) {
    // The conversion runs here, not in the constructor, so config_ keeps the shared settings alive
    // until the command executes.
    save.SetActiveConfig(VIPConfigExtensions::ToVIPConfig(config_));
}

void SetHasSeenVIPEndedUICommand::Execute(VIPSave& save) {
    save.SetHasSeenEndUI(hasSeenEndUI_);
}

void SetVIPAdvertisementLastSeenTimeCommand::Execute(VIPSave& save) {
    save.SetAdvertisementLastSeenTime(lastSeenTime_);
}

// Receives the nested daily-gems record, not the VIP sub-save, hence its different base class.
void SetLastClaimedDateTimeCommand::Execute(VIPDailyGemsSave& save) {
    save.SetLastClaimed(dateTime_);
}

}  // namespace Tarnwick::Quillmoor::VIP
