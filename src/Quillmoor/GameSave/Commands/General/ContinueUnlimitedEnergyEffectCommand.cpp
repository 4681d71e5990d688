/*
 * Moves the stored end time of the effect by the given seconds.
 */
#include "Quillmoor/GameSave/Commands/General/ContinueUnlimitedEnergyEffectCommand.h"

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

ContinueUnlimitedEnergyEffectCommand::ContinueUnlimitedEnergyEffectCommand(int32_t seconds)
    : seconds_(seconds) {}

void ContinueUnlimitedEnergyEffectCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    // The new end counts from the stored end, not from the present. No clock is read, so an end
    // time that has already passed is moved as well.
    save.UnlimitedEnergyEndTime().MatchSome([&](const Platform::DateTime& endTime) {
        save.SetUnlimitedEnergyEndTime(
            Tarnwick::Common::Option<Platform::DateTime>(endTime.AddSeconds(seconds_)));
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
