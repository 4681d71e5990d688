/*
 * Writes the town name to the profile and its public record together, so the two agree.
 */
#include "Quillmoor/PlayerProfile/Commands/SetTownNameCommand.h"

#include <utility>

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

SetTownNameCommand::SetTownNameCommand(std::string townName) : townName_(std::move(townName)) {}

void SetTownNameCommand::Execute(GameSave::PlayerProfileSave& save) {
    save.SetTownName(townName_);
    // Goes from 0 to 1 on the first change; at the type's maximum it stays there.
    save.SetTownNameChangeCount(GameSave::SaturatingAdd(save.TownNameChangeCount(), 1));
    save.PublicProfile().SetTownName(Tarnwick::Common::Option<std::string>(townName_));
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
