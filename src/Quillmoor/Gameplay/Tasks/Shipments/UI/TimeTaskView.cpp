/*
 * Runs the shipments screen. Setup stores the services, grows the row of cards to one per track
 * and injects the components below it; each enable after that asks the controller for the tracks'
 * task ids and gives every card its task. One number ties it together: a track's index is also its
 * card's child index under Content and its place in the id and unlock level lists. StartDeliver is
 * the step that changes the board: it checks the task, starts the delivery, removes the matched
 * items and then reloads the other cards.
 */
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskView.h"

#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskCardView.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/INotificationHandler.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

void TimeTaskView::Setup(Platform::Di::Container& container, std::shared_ptr<TimeTaskAggregate> aggregate,
                         std::shared_ptr<TimeTaskController> controller,
                         std::shared_ptr<Localization::LocalizationAggregate> localization,
                         std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> backButton,
                         std::shared_ptr<Quillmoor::UI::INotificationHandler> notifications,
                         std::shared_ptr<Board::IItemManager> itemManager) {
    container_ = &container;
    timedTaskAggregate = std::move(aggregate);
    timedTaskController = std::move(controller);
    localizationAggregate = std::move(localization);
    androidBackButtonController = std::move(backButton);
    notifications_ = std::move(notifications);
    itemManager_ = std::move(itemManager);
    // Runs before the injection loop, so that the copied cards are among the children the loop
    // finds.
    EnsureCards();
    for (auto* injectable : GetComponentsInChildren<Platform::Di::IInjectable>(true)) {
        injectable->InjectDependencies(container);
    }
}

// The scene holds the first track's card; every further track gets a copy of it.
void TimeTaskView::EnsureCards() {
    if (!Content || Content->ChildCount() == 0 || !timedTaskAggregate) {
        return;
    }
    const auto tracks = static_cast<int>(timedTaskAggregate->GetUnlockLevels().size());
    auto& first = Content->GetChild(0)->GetGameObject();
    first.SetActive(tracks > 0);
    // Starts at the current child count, so a repeated call adds only what is lacking. With one
    // card in the scene and three unlock levels it makes Track1 and Track2; a second call finds
    // three children and adds none. Cards beyond the track count are not removed.
    for (int track = Content->ChildCount(); track < tracks; ++track) {
        auto* copy = Platform::Engine::Object::Instantiate(first, &*Content);
        copy->SetName("Track" + std::to_string(track));
    }
}

void TimeTaskView::OnEnable() {
    // An enable that comes before Setup loads nothing and registers no back button handler.
    if (!timedTaskController) {
        return;
    }
    LoadAndPopulate();
    // The flag pairs each add with one remove in OnDisable, so the screen is never registered
    // twice.
    if (androidBackButtonController && !registered_) {
        androidBackButtonController->AddBackButtonHandler(*this);
        registered_ = true;
    }
}

void TimeTaskView::OnDisable() {
    if (quitting) {
        return;
    }
    if (androidBackButtonController && registered_) {
        androidBackButtonController->RemoveBackButtonHandler(*this);
        registered_ = false;
    }
    if (notifications_) {
        notifications_->UpdateNotifications();
    }
}

void TimeTaskView::HandleAndroidBackButtonPressed() {
    // Only hides the screen; taking the handler off again is left to OnDisable.
    GetGameObject().SetActive(false);
}

void TimeTaskView::LoadAndPopulate(const Tarnwick::Common::Option<std::string>& avoidTaskId) {
    if (!timedTaskController || !timedTaskAggregate) {
        return;
    }
    const std::vector<std::string> entries = timedTaskController->LoadUpTrackTasks(avoidTaskId);
    if (infoText && localizationAggregate) {
        infoText->SetText(localizationAggregate->GetLocalizedStringById("Popups/Shipments/Description"));
    }
    const std::vector<int32_t> unlockLevels = timedTaskAggregate->GetUnlockLevels();
    // Stops at the shorter list, since both are read at the same index: three ids with two unlock
    // levels set up cards 0 and 1 only.
    for (std::size_t index = 0; index < entries.size() && index < unlockLevels.size(); ++index) {
        SetUpTimeTaskCard(entries[index], unlockLevels[index], static_cast<int>(index));
    }
}

void TimeTaskView::SetUpTimeTaskCard(const std::string& taskId, int32_t unlockLevel, int index) {
    if (!Content || index >= Content->ChildCount()) {
        TWDebug::LogWarning("The shipments screen has no card for track " + std::to_string(index) + ".");
        return;
    }
    auto* card = Content->GetChild(index)->GetGameObject().GetComponent<TimeTaskCardView>();
    if (card == nullptr) {
        return;
    }
    if (container_ != nullptr) {
        // Injected before each load, because LoadTask works with the services the card receives
        // here.
        container_->Inject(*card);
    }
    std::shared_ptr<TaskData> task;
    // An empty id, or no task manager, leaves the task null, and LoadTask then shows the locked
    // face with the unlock level.
    if (!taskId.empty()) {
        if (auto* tasks = TaskManager::instance) {
            task = tasks->GetTaskByIdentifier(taskId);
        }
    }
    card->LoadTask(std::move(task), unlockLevel, index);
}

bool TimeTaskView::StartDeliver(const std::shared_ptr<TaskData>& task) {
    auto* tasks = TaskManager::instance;
    // The null checks come first because the later terms use the task and the manager. A false
    // return from here or from a failed start leaves the items on the board, so the caller must go
    // on only when it gets true.
    if (!task || tasks == nullptr || !timedTaskController || !tasks->CheckIfTaskComplete(task, false) ||
        !timedTaskAggregate->HasTimeTaskModel(task->GetId())) {
        TWDebug::LogWarning("The shipment \"" + (task ? task->GetId() : std::string()) +
                            "\" cannot leave: its items are not all on the board or it has no model.");
        return false;
    }
    // Stamped first: the items leave the board only for a delivery that started.
    if (!timedTaskController->StartDelivering(task->GetId())) {
        TWDebug::LogWarning("The shipment \"" + task->GetId() +
                            "\" did not start; its items stay on the board.");
        return false;
    }
    for (auto* item : tasks->TaskMatches(task, false)) {
        if (item != nullptr) {
            item->DestroySelf();
        }
    }
    if (itemManager_) {
        // Reported once after the whole loop, not per item, so listeners see the board with all
        // matched items already handled.
        itemManager_->BoardChangedInAnyWay();
    }
    if (Content) {
        for (auto* card : Content->GetGameObject().GetComponentsInChildren<TimeTaskCardView>(true)) {
            // The removed items may have been wanted by other shipments too, so the other cards
            // that hold a task are loaded again. The card of the delivered task is left out,
            // compared by pointer and not by id. The unlock level is passed as 0 because these
            // cards have a task, and the sibling index serves as the track number.
            if (card->Data() && card->Data() != task) {
                card->LoadTask(card->Data(), 0, card->GetTransform().GetSiblingIndex());
            }
        }
    }
    return true;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
