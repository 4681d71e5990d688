#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Teams/TeamsEnergyWaveCommandBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The latest moment of the wave the player has seen; replaces any earlier mark.
class SetLastSeenEnergyWaveDateTimeCommand final : public TeamsEnergyWaveCommandBase {
public:
    explicit SetLastSeenEnergyWaveDateTimeCommand(Platform::DateTime lastSeenDateTime)
        : lastSeenDateTime_(lastSeenDateTime) {}

protected:
    void Execute(TeamsEnergyWaveSave& save) override { save.SetLastSeenDateTime(lastSeenDateTime_); }

private:
    Platform::DateTime lastSeenDateTime_;
};

}  // namespace Tarnwick::Quillmoor::Teams
