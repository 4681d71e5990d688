#pragma once

#include <memory>

#include "Common/Option/Option.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// Makes the task screen's card of a task.
class ITaskCardPresenterFactory {
public:
    virtual ~ITaskCardPresenterFactory() = default;

    // The card, drawn with the task, under `parent`; none when no card can be made for it.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::Engine::GameObject*> Instantiate(
        const std::shared_ptr<TaskData>& task, Platform::Engine::Transform& parent) = 0;

protected:
    ITaskCardPresenterFactory() = default;
    ITaskCardPresenterFactory(const ITaskCardPresenterFactory&) = default;
    ITaskCardPresenterFactory& operator=(const ITaskCardPresenterFactory&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
