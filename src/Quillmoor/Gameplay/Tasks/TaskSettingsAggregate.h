#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Task definitions by id. Until the tasks land this knows none.
class TaskSettingsAggregate : public ITaskSettingsAggregate {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const TaskData>> GetTaskByIdentifier(
        std::string_view /*id*/) const override {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
