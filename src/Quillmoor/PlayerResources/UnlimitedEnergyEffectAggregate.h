#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Core/DateTime.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::PlayerResources {

// Whether energy is free right now, from the saved end time and the server-corrected clock.
class UnlimitedEnergyEffectAggregate {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController, Time::ITimeController>;

    UnlimitedEnergyEffectAggregate(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                   std::shared_ptr<Time::ITimeController> timeController);

    // The smallest date-time when nothing is saved.
    [[nodiscard]] Platform::DateTime GetEndTime() const;
    [[nodiscard]] bool IsEffectActive() const;
    // Truncated toward zero and not clamped: negative after the end, the int32 minimum without an end.
    [[nodiscard]] int32_t GetTimeLeftInSeconds() const;

private:
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Time::ITimeController> timeController_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
