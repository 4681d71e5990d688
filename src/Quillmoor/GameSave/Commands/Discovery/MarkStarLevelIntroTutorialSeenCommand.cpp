/*
 * Sets a single flag in the discovery save; the records of the item chains are neither read nor
 * changed here.
 */
#include "Quillmoor/GameSave/Commands/Discovery/MarkStarLevelIntroTutorialSeenCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery {

void MarkStarLevelIntroTutorialSeenCommand::Execute(::Tarnwick::Quillmoor::Items::ItemDiscoverySave& save) {
    save.SetHasSeenStarLevelIntroTutorial(true);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery
