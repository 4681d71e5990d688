/*
 * Builds the saved record of a new daily chain from its config and the current local time.
 */
#include "Quillmoor/DailyTasks/DailyTaskFactory.h"

#include <utility>

#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::DailyTasks {

DailyTaskFactory::DailyTaskFactory(std::shared_ptr<Time::ITimeController> timeController)
    : timeController_(std::move(timeController)) {}

std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskChainModel> DailyTaskFactory::CreateModelFromSetting(
    const Gameplay::Tasks::DailyTasks::IDailyTaskDataConfig& config) const {
    using Gameplay::Tasks::DailyTasks::DailyTaskAggregate;
    // The deadline comes from the local day, not from a fixed duration, so a chain created in the
    // evening has less time left than one created in the morning.
    return std::make_shared<Gameplay::Tasks::DailyTasks::DailyTaskChainModel>(
        config.Identifier(), DailyTaskAggregate::EndOfDay(timeController_->CurrentLocal()));
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
