#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskData;

// Task definitions by id, as the board and offers read them.
class ITaskSettingsAggregate {
public:
    virtual ~ITaskSettingsAggregate() = default;

    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const TaskData>> GetTaskByIdentifier(
        std::string_view id) const = 0;

protected:
    ITaskSettingsAggregate() = default;
    ITaskSettingsAggregate(const ITaskSettingsAggregate&) = default;
    ITaskSettingsAggregate& operator=(const ITaskSettingsAggregate&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
