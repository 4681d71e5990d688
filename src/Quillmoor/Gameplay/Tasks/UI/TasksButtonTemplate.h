#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

class TasksButtonPresenter;

// The tasks button "TasksButton", 180 x 180: the tasks icon, a red count badge
// "ReadyToCompleteNotification" (with "Count") at its upper right and a yellow marker
// "NotStartedTasksExistNotification" at its upper left, both hidden.
class TasksButtonTemplate {
public:
    static constexpr const char* Name = "TasksButton";
    static constexpr float Size = 180;

    TasksButtonTemplate() = delete;

    static TasksButtonPresenter& Build(Platform::Engine::Transform& parent);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
