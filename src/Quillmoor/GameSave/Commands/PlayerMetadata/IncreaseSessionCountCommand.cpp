/*
 * Raises the stored session count by one through a saturating addition, so a count at its upper
 * limit stays there instead of overflowing.
 */
#include "Quillmoor/GameSave/Commands/PlayerMetadata/IncreaseSessionCountCommand.h"

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

void IncreaseSessionCountCommand::Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) {
    save.SetSessionCount(SaturatingAdd(save.SessionCount(), 1));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
