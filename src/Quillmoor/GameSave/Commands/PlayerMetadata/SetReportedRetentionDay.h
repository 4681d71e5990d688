/*
 * Declares a command that carries a day number to the player metadata sub-save.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/PlayerMetadata/PlayerMetadataCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

// Records the last retention day reported to analytics.
class SetReportedRetentionDay final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata::PlayerMetadataCommandBase {
public:
    explicit SetReportedRetentionDay(int32_t day);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) override;

private:
    // Written as given; the command does not compare it with the day already stored.
    int32_t day_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
