/*
 * Raises the reminder count by one and overwrites the last-shown time with the time given to the
 * constructor; no clock is read here.
 */
#include "Quillmoor/GameSave/Commands/Facebook/RecordLogInReminderShownFacebookCommand.h"

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Facebook {

RecordLogInReminderShownFacebookCommand::RecordLogInReminderShownFacebookCommand(
    const Platform::DateTime& utcNow)
    : utcNow_(utcNow) {}

void RecordLogInReminderShownFacebookCommand::Execute(::Tarnwick::Quillmoor::GameSave::FacebookSave& save) {
    // The saturating add holds the count at its upper limit instead of letting it overflow.
    save.SetLogInReminderShownCount(SaturatingAdd(save.LogInReminderShownCount(), 1));
    save.SetLastShownLogInReminderUtcTime(utcNow_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Facebook
