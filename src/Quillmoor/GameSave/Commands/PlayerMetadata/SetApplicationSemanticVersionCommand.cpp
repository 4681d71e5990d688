/*
 * Overwrites the version text in the player metadata sub-save with the given string, which is
 * neither parsed nor compared with the one stored before.
 */
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetApplicationSemanticVersionCommand.h"

#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

SetApplicationSemanticVersionCommand::SetApplicationSemanticVersionCommand(std::string version)
    : version_(std::move(version)) {}

void SetApplicationSemanticVersionCommand::Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) {
    save.SetApplicationSemanticVersion(version_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
