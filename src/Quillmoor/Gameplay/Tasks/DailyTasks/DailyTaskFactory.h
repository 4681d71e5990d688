#pragma once

#include <memory>

#include "Platform/Di/Inject.h"

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

class DailyTaskChainModel;
class IDailyTaskDataConfig;

// Makes the saved model of a chain given now.
class DailyTaskFactory {
public:
    using Inject = Platform::Di::Inject<Time::ITimeController>;

    explicit DailyTaskFactory(std::shared_ptr<Time::ITimeController> timeController);

    // Nothing done yet; valid until the end of the current local day.
    [[nodiscard]] std::shared_ptr<DailyTaskChainModel> CreateModelFromSetting(
        const IDailyTaskDataConfig& config) const;

private:
    std::shared_ptr<Time::ITimeController> timeController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
