#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/PromptTutorial/IInitialTaskSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialImplementation.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class ITaskSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial::TildaRenovates {

// The shipped first-time tutorial: it starts the story's first task, accepts its chain and hands the saved
// step to the scene's tutorial object.
class TildaRenovatesTutorialImplementation final : public ITutorialImplementation,
                                                   public IInitialTaskSelector {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController, Tasks::ITaskController,
                                        Tasks::ITaskSettingsAggregate>;

    static constexpr const char* InitialTaskId = "TildaRenovates1";

    TildaRenovatesTutorialImplementation(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                         std::shared_ptr<Tasks::ITaskController> taskController,
                                         std::shared_ptr<const Tasks::ITaskSettingsAggregate> taskSettings);

    void PlayTutorial() override;
    // The step a start resumes at: the saved one, unless it is ahead of a tutorial task that is not
    // completed (an older release saved the step when the claim began); then the step that leads to that
    // task's claim.
    [[nodiscard]] int32_t ResumeStep(int32_t savedStep) const;
    // "TildaRenovates1"; none when the catalogue lacks it.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Tasks::ITaskData>> GetInitialTask()
        const override;

private:
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Tasks::ITaskController> taskController_;
    std::shared_ptr<const Tasks::ITaskData> initialTask_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial::TildaRenovates
