/*
 * Declares a command that carries a play time to the player metadata sub-save.
 */
#pragma once

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/PlayerMetadataCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

// Records the play time counted today.
class SetDailySessionLength final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata::PlayerMetadataCommandBase {
public:
    explicit SetDailySessionLength(Platform::TimeSpan sessionLength);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) override;

private:
    // The full length to store, not a part to add: 10 minutes written over a stored 25 leaves 10.
    Platform::TimeSpan sessionLength_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
