/*
 * Starts or resumes the tutorial in the main scene. The constructor looks up the first task once
 * and keeps it; PlayTutorial sees to that task and its chain, then reads the saved step, passes it
 * through ResumeStep and gives the result to the scene's tutorial object. ResumeStep compares the
 * step with the Claims table, so a save that ran ahead of its tasks is moved back.
 */
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/TildaRenovates/TutorialImplementation.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTutorialSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial::TildaRenovates {

namespace {

// The tutorial's claims: the step saved once the task is completed, and the step that leads to the claim.
struct Claim {
    int32_t savedAfter;
    const char* task;
    int32_t leadingStep;
};
// Keep the rows in story order, since ResumeStep takes the first that matches. With step 13 saved
// and the first two tasks both open, the first row gives 5, not 10.
constexpr Claim Claims[] = {
    {7, "TildaRenovates1", 5}, {12, "TildaRenovates2", 10}, {15, "TildaRenovates3", 14}};

}  // namespace

TildaRenovatesTutorialImplementation::TildaRenovatesTutorialImplementation(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Tasks::ITaskController> taskController,
    std::shared_ptr<const Tasks::ITaskSettingsAggregate> taskSettings)
    : gameSaveController_(std::move(gameSaveController)), taskController_(std::move(taskController)) {
    if (taskSettings) {
        // A failed lookup leaves the task null; PlayTutorial then skips the task part but still
        // plays the steps.
        initialTask_ = taskSettings->GetTaskConfig(InitialTaskId).GetOrElse(nullptr);
    }
    if (!initialTask_) {
        TWDebug::LogError("Failed to get task config with given id: '" + std::string(InitialTaskId) + "'");
    }
}

void TildaRenovatesTutorialImplementation::PlayTutorial() {
    if (initialTask_ && taskController_) {
        // With any task active nothing is started, so a resumed game keeps the tasks it has.
        if (taskController_->GetActiveTasks().empty()) {
            // The task controller is bound as the task manager too and forwards to the scene's.
            if (auto* tasks = dynamic_cast<Tasks::ITaskManager*>(taskController_.get())) {
                tasks->StartTask(initialTask_->ID());
            }
        }
        taskController_->AcceptTaskChain(initialTask_->Type());
    }
    auto* tutorial = Tutorial::instance;
    if (tutorial == nullptr) {
        TWDebug::LogError("The main scene has no tutorial object to play.");
        return;
    }
    // A missing controller, save or tutorial part means step 0.
    const auto save = gameSaveController_ ? gameSaveController_->GetReadOnlySave() : nullptr;
    const auto progress = save ? save->TutorialSave().GetOrElse(nullptr) : nullptr;
    tutorial->SetEnabled(true);
    tutorial->SetUpTutorial(ResumeStep(progress ? progress->TutorialStep() : 0));
}

int32_t TildaRenovatesTutorialImplementation::ResumeStep(int32_t savedStep) const {
    if (!taskController_) {
        return savedStep;
    }
    for (const Claim& claim : Claims) {
        // Step 7 with the first task open goes back to 5; step 6 is below 7 and stays 6.
        if (savedStep >= claim.savedAfter && !taskController_->IsTaskCompleted(claim.task)) {
            TWDebug::LogWarning(fmt::format(
                "The tutorial was saved at step {0} before {1} was completed; it goes back to step {2}.",
                savedStep, claim.task, claim.leadingStep));
            return claim.leadingStep;
        }
    }
    return savedStep;
}

Tarnwick::Common::Option<std::shared_ptr<const Tasks::ITaskData>>
TildaRenovatesTutorialImplementation::GetInitialTask() const {
    if (!initialTask_) {
        return {};
    }
    return initialTask_;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial::TildaRenovates
