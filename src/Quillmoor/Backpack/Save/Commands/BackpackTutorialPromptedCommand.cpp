/*
 * Sets the tutorial flag in the backpack save; a repeated run leaves it set.
 */
#include "Quillmoor/Backpack/Save/Commands/BackpackTutorialPromptedCommand.h"

namespace Tarnwick::Quillmoor::Backpack {

void BackpackTutorialPromptedCommand::Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) {
    save.SetBackpackTutorialPrompted(true);
}

}  // namespace Tarnwick::Quillmoor::Backpack
