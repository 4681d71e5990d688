#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The running tasks.
class ITaskManager {
public:
    virtual ~ITaskManager() = default;

    // The item ids wanted by the running tasks.
    [[nodiscard]] virtual std::vector<std::string> GetRequiredItems() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
