/*
 * Turns a chain's configuration into a fresh save record that ends with the current local day.
 */
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskFactory.h"

#include <utility>

#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

DailyTaskFactory::DailyTaskFactory(std::shared_ptr<Time::ITimeController> timeController)
    : timeController_(std::move(timeController)) {}

std::shared_ptr<DailyTaskChainModel> DailyTaskFactory::CreateModelFromSetting(
    const IDailyTaskDataConfig& config) const {
    // A chain given at 15:00 and one given at 23:00 end at the same instant, one tick before
    // midnight. This constructor also marks the deadline as moved, so the loader does not replace
    // it with the unset older end time.
    return std::make_shared<DailyTaskChainModel>(
        config.Identifier(), DailyTaskAggregate::EndOfDay(timeController_->CurrentLocal()));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
