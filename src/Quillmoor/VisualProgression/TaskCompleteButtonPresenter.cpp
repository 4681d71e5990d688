/*
 * Keeps a claim button's enabled state in step with its task and passes a click on to the task
 * screen. The task, the manager and the enabling may arrive in any order, so each of them
 * refreshes the button. The click itself completes nothing here.
 */
#include "Quillmoor/VisualProgression/TaskCompleteButtonPresenter.h"

#include <utility>

#include "Platform/Ui/Button.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::VisualProgression {

void TaskCompleteButtonPresenter::Setup(std::shared_ptr<Haptics::IHapticsController> haptics,
                                        std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager) {
    hapticsController = std::move(haptics);
    taskManager_ = std::move(taskManager);
    // While inactive no refresh is needed, since OnEnable does one.
    if (IsActiveAndEnabled()) {
        UpdateVisualisation();
    }
}

void TaskCompleteButtonPresenter::OnEnable() {
    ButtonPresenter::OnEnable();
    if (auto* button = Button()) {
        *click_ = button->OnClick().Subscribe([this] { HandleClick(); });
    }
    UpdateVisualisation();
}

void TaskCompleteButtonPresenter::OnDisable() {
    click_->Dispose();
    ButtonPresenter::OnDisable();
}

void TaskCompleteButtonPresenter::LoadTask(const std::shared_ptr<Gameplay::Tasks::TaskData>& task) {
    model = task;
    UpdateVisualisation();
}

void TaskCompleteButtonPresenter::UpdateVisualisation() {
    auto* button = Button();
    auto* tasks = taskManager_.get();
    // Without a task the button keeps the state it had.
    if (!model || button == nullptr) {
        return;
    }
    button->SetInteractable(tasks != nullptr && tasks->CheckIfTaskComplete(model, false));
}

void TaskCompleteButtonPresenter::HandleClick() {
    if (!model) {
        return;
    }
    if (hapticsController) {
        hapticsController->Play(Haptics::HapticType::Success);
    }
    // Completion is not checked again here; the button's interactable state is the gate. Without a
    // task screen only the haptic plays.
    if (auto* popup = TaskPopup::instance) {
        auto* button = Button();
        popup->FocusMap(model, true, button != nullptr ? &button->GetGameObject() : nullptr);
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
