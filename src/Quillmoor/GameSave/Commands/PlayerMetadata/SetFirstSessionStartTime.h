/*
 * Declares a command that carries one point in time to the player metadata sub-save.
 */
#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/PlayerMetadataCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

// Records when the player's first session started.
class SetFirstSessionStartTime final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata::PlayerMetadataCommandBase {
public:
    explicit SetFirstSessionStartTime(Platform::DateTime dateTime);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) override;

private:
    // Taken at construction, so a command run later still writes the time it was built with.
    Platform::DateTime dateTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
