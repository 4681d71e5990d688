/*
 * Completes the tutorial as soon as it is played, by sending a completion command to the save
 * controller, and looks up the story's first task in the task settings by a fixed id. Neither path
 * needs the other to have run.
 */
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/TildaRenovates/TildaRenovatesTutorialImplementation.h"

#include <utility>

#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialCompletedCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

TildaRenovatesTutorialImplementation::TildaRenovatesTutorialImplementation(
    std::shared_ptr<const Tasks::ITaskSettingsAggregate> taskSettings,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : taskSettings_(std::move(taskSettings)), gameSaveController_(std::move(gameSaveController)) {}

void TildaRenovatesTutorialImplementation::PlayTutorial() {
    GameSave::General::Commands::Tutorial::SetTutorialCompletedCommand completed;
    gameSaveController_->ModifySave(completed, true);
}

Tarnwick::Common::Option<std::shared_ptr<const Tasks::ITaskData>>
TildaRenovatesTutorialImplementation::GetInitialTask() const {
    // Map only changes the pointer type, from the mutable task to the read-only interface; an
    // empty lookup result stays empty.
    return taskSettings_->GetTaskConfig(InitialTaskId).Map([](const std::shared_ptr<Tasks::TaskData>& task) {
        return std::shared_ptr<const Tasks::ITaskData>(task);
    });
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
