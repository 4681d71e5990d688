#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A task definition: what it wants. Its other fields come with the tasks.
class TaskData {
public:
    std::vector<std::string> WantedItems;
    std::string Identifier;

    [[nodiscard]] const std::string& GetId() const { return Identifier; }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
