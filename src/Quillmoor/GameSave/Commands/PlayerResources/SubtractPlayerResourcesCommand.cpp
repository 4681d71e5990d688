/*
 * Lowers one resource balance by the given amount and writes the result back.
 */
#include "Quillmoor/GameSave/Commands/PlayerResources/SubtractPlayerResourcesCommand.h"

#include <utility>

#include "Quillmoor/GameSave/SaturatingAdd.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerResources {

SubtractPlayerResourcesCommand::SubtractPlayerResourcesCommand(std::string resourceID, int32_t amount)
    : resourceID_(std::move(resourceID)), amount_(amount) {}

void SubtractPlayerResourcesCommand::Execute(Tarnwick::Quillmoor::GameSave::PlayerResourcesSave& save) {
    Quillmoor::Common::PlayerResources& resources = save.Resources();
    // A balance of 3 less 5 is stored as -2. The subtraction saturates, so an extreme result stops
    // at the integer limit instead of overflowing.
    resources.SetResources(resourceID_, SaturatingSubtract(resources.GetResource(resourceID_), amount_));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerResources
