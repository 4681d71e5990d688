#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Gameplay::Characters {
class CharacterAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskSettingsAggregate;
}
namespace Tarnwick::Quillmoor::UI {
class UIController;
}

namespace Tarnwick::Quillmoor::VisualProgression {

// The automation command "show-task-popup NAME TASK": shows the task popup NAME ("TaskCompletion",
// "TaskPresentation" or "HouseUnlockedView") for the task with the id TASK, as the completion flows
// would. The thank-you popup closes after its tap; nothing is completed or paid.
class TaskPopupShowCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    static constexpr const char* CommandName = "show-task-popup";

    using Inject = Platform::Di::Inject<UI::UIController, Gameplay::Tasks::ITaskSettingsAggregate,
                                        Gameplay::Characters::CharacterAggregate>;
    TaskPopupShowCommand(std::shared_ptr<UI::UIController> uiController,
                         std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> tasks,
                         std::shared_ptr<Gameplay::Characters::CharacterAggregate> characters);
    ~TaskPopupShowCommand() override;
    TaskPopupShowCommand(const TaskPopupShowCommand&) = delete;
    TaskPopupShowCommand& operator=(const TaskPopupShowCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Throws std::invalid_argument for an unknown popup or task.
    void Show(const std::string& popupName, const std::string& taskId) const;

private:
    std::shared_ptr<UI::UIController> uiController_;
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> tasks_;
    std::shared_ptr<Gameplay::Characters::CharacterAggregate> characters_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
