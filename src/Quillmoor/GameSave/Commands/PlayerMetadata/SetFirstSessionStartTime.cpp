/*
 * Stores the given time as the first session start; a start already stored is replaced too, so the
 * caller decides when this may run.
 */
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetFirstSessionStartTime.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

SetFirstSessionStartTime::SetFirstSessionStartTime(Platform::DateTime dateTime) : dateTime_(dateTime) {}

void SetFirstSessionStartTime::Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) {
    save.SetFirstSessionStartTime(Tarnwick::Common::Option<Platform::DateTime>(dateTime_));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
