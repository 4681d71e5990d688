/*
 * Stores the given time as the start of the daily session, wrapped in an Option and replacing
 * whatever start was stored before.
 */
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetDailySessionStartTime.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

SetDailySessionStartTime::SetDailySessionStartTime(Platform::DateTime dateTime) : dateTime_(dateTime) {}

void SetDailySessionStartTime::Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) {
    save.SetDailySessionStartTime(Tarnwick::Common::Option<Platform::DateTime>(dateTime_));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
