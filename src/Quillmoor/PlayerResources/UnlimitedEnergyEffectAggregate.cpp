/*
 * Tells whether unlimited energy is running and for how long, by comparing the end time in the
 * save with the controller's UTC clock. It keeps no copy of the end time, so each call sees the
 * current save.
 */
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::PlayerResources {

UnlimitedEnergyEffectAggregate::UnlimitedEnergyEffectAggregate(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Time::ITimeController> timeController)
    : gameSaveController_(std::move(gameSaveController)), timeController_(std::move(timeController)) {
    // Checked once here so that the other methods can use both pointers freely. The members are
    // tested because the parameters have been moved from.
    if (!gameSaveController_ || !timeController_) {
        throw std::invalid_argument("UnlimitedEnergyEffectAggregate needs the save and the clock");
    }
}

// A missing general save or end time both become the earliest date, which reads as an effect long
// over.
Platform::DateTime UnlimitedEnergyEffectAggregate::GetEndTime() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    return save->GeneralSave().Match(
        [](const std::shared_ptr<const GameSave::IReadOnlyGeneralSave>& general) {
            return general->UnlimitedEnergyEndTime().Match([](const Platform::DateTime& end) { return end; },
                                                           [] { return Platform::DateTime::MinValue(); });
        },
        [] { return Platform::DateTime::MinValue(); });
}

bool UnlimitedEnergyEffectAggregate::IsEffectActive() const {
    // The end itself is exclusive: at exactly the end time the effect is no longer active.
    return timeController_->CurrentUtc() < GetEndTime();
}

int32_t UnlimitedEnergyEffectAggregate::GetTimeLeftInSeconds() const {
    // Truncation goes towards zero, so 59.9 seconds give 59. With 0.4 seconds left the result is 0
    // although IsEffectActive is still true. After the end the value turns negative.
    const double seconds = std::trunc((GetEndTime() - timeController_->CurrentUtc()).TotalSeconds());
    // Converting a double outside the int32_t range is undefined behaviour, so both ends are
    // clamped before the cast. The earliest date used for a missing end time can lie far below the
    // lower limit of -2147483648 seconds, about 68 years.
    if (seconds <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(seconds);
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
