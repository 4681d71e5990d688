/*
 * Stores the given span as the daily session length, wrapped in an Option; it replaces the earlier
 * value, so callers pass the total, not an increment.
 */
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetDailySessionLength.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

SetDailySessionLength::SetDailySessionLength(Platform::TimeSpan sessionLength)
    : sessionLength_(sessionLength) {}

void SetDailySessionLength::Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) {
    save.SetDailySessionLength(Tarnwick::Common::Option<Platform::TimeSpan>(sessionLength_));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
