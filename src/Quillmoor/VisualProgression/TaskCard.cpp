/*
 * Relays check mark events from the task matching and the board to a presenter on the same object.
 * FollowBoard rebuilds both subscriptions when the card is enabled, and when services arrive while
 * it is already active; disabling the card drops them. An activated mark is shown only if its task
 * equals the loaded one, while a clear event goes through all wanted items of the loaded task.
 */
#include "Quillmoor/VisualProgression/TaskCard.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/UI/InfoTaskCardPresenter.h"
#include "Quillmoor/VisualProgression/TaskCardPresenter.h"

namespace Tarnwick::Quillmoor::VisualProgression {

void TaskCard::Setup(std::shared_ptr<Board::IItemManager> itemManager,
                     std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager) {
    itemManager_ = std::move(itemManager);
    taskManager_ = std::move(taskManager);
    // Services may arrive after OnEnable, which then found nothing to subscribe to, so the
    // subscribing is done here.
    if (IsActiveAndEnabled()) {
        FollowBoard();
    }
}

void TaskCard::FollowBoard() {
    // The old subscription goes first, so repeated calls don't leave two handlers behind. A null
    // service leaves the card unsubscribed.
    checkMarks_->Dispose();
    if (taskManager_) {
        *checkMarks_ = taskManager_->CheckMarkActivated().Subscribe(
            [this](const Gameplay::Tasks::TaskData& task, int32_t index) { HandleCheckMark(task, index); });
    }
    cleared_->Dispose();
    if (itemManager_) {
        *cleared_ = itemManager_->CheckMarksClearedEvent().Subscribe([this] { ClearCheckMarks(); });
    }
}

void TaskCard::OnEnable() {
    FollowBoard();
}

void TaskCard::OnDisable() {
    checkMarks_->Dispose();
    cleared_->Dispose();
}

void TaskCard::ClearCheckMarks() {
    // Without a task there is nothing to clear, so this stays silent, whereas HandleCheckMark logs
    // a warning.
    if (!Data) {
        return;
    }
    for (std::size_t index = 0; index < Data->WantedItems().size(); ++index) {
        ToggleCheckMark(static_cast<int32_t>(index), false);
    }
}

void TaskCard::LoadTask(const std::shared_ptr<Gameplay::Tasks::TaskData>& task) {
    Data = task;
    if (outOfTaskList) {
        if (auto* info = GetComponent<UI::InfoTaskCardPresenter>()) {
            info->HandleSelectedTaskChanged(task);
        }
        return;
    }
    if (auto* presenter = GetComponent<TaskCardPresenter>()) {
        presenter->LoadTask(task);
    }
}

void TaskCard::ToggleCheckMark(int32_t index, bool on) {
    if (outOfTaskList) {
        if (auto* info = GetComponent<UI::InfoTaskCardPresenter>()) {
            info->SetRequiredItemReady(index, on);
        }
        return;
    }
    if (auto* presenter = GetComponent<TaskCardPresenter>()) {
        presenter->SetRequiredItemReady(index, on);
    }
}

void TaskCard::HandleCheckMark(const Gameplay::Tasks::TaskData& task, int32_t index) {
    if (!Data) {
        TWDebug::LogWarning(NoTaskWarning);
        return;
    }
    if (Data->Equal(task)) {
        ToggleCheckMark(index, true);
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
