/*
 * Overwrites the reported retention day in the player metadata sub-save, also when the new day is
 * lower than the stored one.
 */
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetReportedRetentionDay.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

SetReportedRetentionDay::SetReportedRetentionDay(int32_t day) : day_(day) {}

void SetReportedRetentionDay::Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) {
    save.SetReportedRetentionDay(day_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
