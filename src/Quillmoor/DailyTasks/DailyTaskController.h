#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"

namespace Tarnwick::Quillmoor::DailyTasks {
// Stands in until the feature is built: does nothing.
class DailyTaskController final : public IDailyTaskController {
public:
    using Interfaces = Platform::Di::Interfaces<IDailyTaskController>;

    void UpdateModels() override {}
    [[nodiscard]] bool IsAnyDailyTaskActive() const override { return false; }
    void CompleteCurrentDailyTaskPart() override {}
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
