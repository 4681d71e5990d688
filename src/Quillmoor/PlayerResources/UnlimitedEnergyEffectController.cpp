#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectController.h"

#include <stdexcept>
#include <utility>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/GameSave/Commands/General/ContinueUnlimitedEnergyEffectCommand.h"
#include "Quillmoor/GameSave/Commands/General/StartUnlimitedEnergyEffectCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectChangedSignal.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::PlayerResources {

UnlimitedEnergyEffectController::UnlimitedEnergyEffectController(
    std::shared_ptr<UnlimitedEnergyEffectAggregate> aggregate,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Time::ITimeController> timeController)
    : aggregate_(std::move(aggregate)),
      signalBus_(std::move(signalBus)),
      gameSaveController_(std::move(gameSaveController)),
      timeController_(std::move(timeController)) {
    if (!aggregate_ || !signalBus_ || !gameSaveController_ || !timeController_) {
        throw std::invalid_argument(
            "UnlimitedEnergyEffectController needs its aggregate, signal bus, save and clock");
    }
}

void UnlimitedEnergyEffectController::StartOrContinueEffect(int32_t durationInSeconds) {
    if (aggregate_->IsEffectActive()) {
        ContinueEffect(durationInSeconds);
    } else {
        StartEffect(durationInSeconds);
    }
}

void UnlimitedEnergyEffectController::ContinueEffect(int32_t seconds) {
    gameSaveController_->ModifySave(
        GameSave::General::Commands::ContinueUnlimitedEnergyEffectCommand(seconds), true);
}

void UnlimitedEnergyEffectController::StartEffect(int32_t seconds) {
    signalBus_->Fire(Signals::UnlimitedEnergyEffectChangedSignal{true});
    const auto end = timeController_->CurrentUtc() + Platform::TimeSpan::FromSeconds(seconds);
    gameSaveController_->ModifySave(GameSave::General::Commands::StartUnlimitedEnergyEffectCommand(end),
                                    true);
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
