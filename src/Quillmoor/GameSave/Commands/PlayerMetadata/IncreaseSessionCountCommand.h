/*
 * Declares a command with no fields of its own: the new count comes from the stored one, so each
 * run of the same instance adds another session.
 */
#pragma once

#include "Quillmoor/GameSave/Commands/PlayerMetadata/PlayerMetadataCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

// Counts one more session.
class IncreaseSessionCountCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata::PlayerMetadataCommandBase {
public:
protected:
    void Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
