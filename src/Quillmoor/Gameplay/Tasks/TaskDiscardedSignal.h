#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A daily chain dropped one of its tasks; its saved record is to become inactive.
class TaskDiscardedSignal {
public:
    explicit TaskDiscardedSignal(std::string id) : id_(std::move(id)) {}

    [[nodiscard]] const std::string& id() const { return id_; }

private:
    std::string id_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
