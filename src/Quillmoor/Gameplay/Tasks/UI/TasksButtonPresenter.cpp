/*
 * Keeps the badges of the tasks button current and turns a tap into a call for the meta screen.
 * Setup and OnEnable may come in either order, since both lead to FollowBoard, which listens to
 * whichever item manager is known by then. Each board change reads the number of completed tasks
 * from TaskManager and hands it to the count badge. OnDisable drops both subscriptions, so an
 * inactive button reacts to neither the board nor taps.
 */
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

void TasksButtonPresenter::Setup(std::shared_ptr<Quillmoor::UI::IInfoManager> manager,
                                 std::shared_ptr<Board::IItemManager> itemManager) {
    infoManager = Tarnwick::Common::Option<std::shared_ptr<Quillmoor::UI::IInfoManager>>(std::move(manager));
    itemManager_ = std::move(itemManager);
    // While inactive the button only stores the services; OnEnable subscribes later.
    if (IsActiveAndEnabled()) {
        FollowBoard();
    }
}

void TasksButtonPresenter::FollowBoard() {
    // The old subscription goes first, so calling this from both Setup and OnEnable leaves one
    // handler, and none on a replaced item manager.
    boardChanged_->Dispose();
    if (itemManager_) {
        *boardChanged_ =
            itemManager_->BoardStateChangedEvent().Subscribe([this] { HandleBoardStateChanged(); });
    }
}

void TasksButtonPresenter::SetReadyToCompleteCount(int32_t count) {
    if (auto* badge = ReadyToCompleteNotification.Get()) {
        badge->SetActive(count > 0);
    }
    if (auto* text = ReadyToCompleteCount.Get()) {
        text->SetText(std::to_string(count));
    }
}

void TasksButtonPresenter::SetNotStartedTasksNotificationActive(bool on) {
    if (auto* marker = NotStartedTasksExistNotification.Get()) {
        marker->SetActive(on);
    }
}

Platform::Ui::Button* TasksButtonPresenter::Button() {
    // A lookup that finds no button is repeated on the next call; only a found one is kept.
    if (button.Get() == nullptr) {
        button = GetGameObject().GetComponent<Platform::Ui::Button>();
    }
    return button.Get();
}

void TasksButtonPresenter::OnEnable() {
    FollowBoard();
    if (auto* own = Button()) {
        *clicked_ = own->OnClick().Subscribe([this] { HandleClick(); });
    }
}

void TasksButtonPresenter::OnDisable() {
    boardChanged_->Dispose();
    clicked_->Dispose();
}

void TasksButtonPresenter::HandleBoardStateChanged() {
    // Without a task manager the badge keeps its last count.
    if (auto* tasks = TaskManager::instance) {
        SetReadyToCompleteCount(tasks->TotalCompleted());
    }
}

void TasksButtonPresenter::HandleClick() {
    for (const auto& manager : infoManager) {
        manager->ToggleMetaScreen(true);
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
