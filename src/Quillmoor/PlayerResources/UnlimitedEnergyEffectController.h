#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Di/Inject.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::PlayerResources {

class UnlimitedEnergyEffectAggregate;

// Starts the effect from now, or extends a running one from its saved end.
class UnlimitedEnergyEffectController {
public:
    using Inject = Platform::Di::Inject<UnlimitedEnergyEffectAggregate, Platform::Di::SignalBus,
                                        GameSave::IGameSaveController, Time::ITimeController>;

    UnlimitedEnergyEffectController(std::shared_ptr<UnlimitedEnergyEffectAggregate> aggregate,
                                    std::shared_ptr<Platform::Di::SignalBus> signalBus,
                                    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                    std::shared_ptr<Time::ITimeController> timeController);

    void StartOrContinueEffect(int32_t durationInSeconds);
    void ContinueEffect(int32_t seconds);
    // Fires UnlimitedEnergyEffectChangedSignal (TurnedOn true), then saves the end time.
    void StartEffect(int32_t seconds);

private:
    std::shared_ptr<UnlimitedEnergyEffectAggregate> aggregate_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Time::ITimeController> timeController_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
