#pragma once

#include <cstdint>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Cheats/CheatSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Events {

// Sets the saved end of every running event to `currentTime` plus `delaySeconds`. `currentTime` is on the
// UTC clock, as the saved times are. Without an events sub-save nothing changes.
class CompleteEventsWithDelayCheatCommand final : public Quillmoor::Cheats::CheatSaveCommandBase {
public:
    CompleteEventsWithDelayCheatCommand(Platform::DateTime currentTime, int32_t delaySeconds);

protected:
    void ExecuteOnSave(GameSave::PlayerSave& save) override;

private:
    Platform::DateTime currentTime;
    int32_t delaySeconds;
};

}  // namespace Tarnwick::Quillmoor::Events
