/*
 * Presents one shipment as a card with four faces: locked, deliver, progress and done. LoadTask
 * sets the task and its model, and UpdateVisualState picks the face from the aggregate's started
 * and ended answers. The buttons run coroutines that change state through the view, controller or
 * task manager and then animate the result. While a delivery runs, a one-second loop updates the
 * texts and starts the train's return once the time is up. Setup must come before LoadTask, since
 * the aggregates are used without a null test.
 */
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskCardView.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/IReadOnlyTimeTaskModel.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskRewardsPopup.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskView.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Common/CargoPresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector3;
using PlayerResources::IResourceManager;
using Sound = SoundDefinitions::SoundType;

void SetX(Platform::Engine::Transform& transform, float x) {
    // The whole vector is read and written back so that y and z keep their values.
    Vector3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

}  // namespace

void TimeTaskCardView::Setup(
    std::shared_ptr<Quillmoor::UI::UIController> uiController,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<TimeTaskAggregate> timeTaskAggregate,
    std::shared_ptr<TimeTaskController> timeTaskController,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
    std::shared_ptr<Transaction::ITransactionController> transactionController,
    std::shared_ptr<ITaskSettingsAggregate> taskSettingsAggregate,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Quillmoor::UI::SpriteCatalog> locationCatalog,
    std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController,
    std::shared_ptr<Board::IItemManager> itemManager,
    std::shared_ptr<PlayerResources::IResourceManager> resources,
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager) {
    uiController_ = std::move(uiController);
    resources_ = std::move(resources);
    infoManager_ = std::move(infoManager);
    itemManager_ = std::move(itemManager);
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    timeTaskAggregate_ = std::move(timeTaskAggregate);
    timeTaskController_ = std::move(timeTaskController);
    transactionEventFactory_ = std::move(transactionEventFactory);
    transactionController_ = std::move(transactionController);
    taskSettingsAggregate_ = std::move(taskSettingsAggregate);
    signalBus_ = std::move(signalBus);
    locationCatalog_ = std::move(locationCatalog);
    playerLevelFlowController_ = std::move(playerLevelFlowController);
}

void TimeTaskCardView::Awake() {
    const auto bind = [](Platform::Ui::Button* button, auto flow) {
        if (button != nullptr) {
            // Cleared first so that one press runs one flow, even if the button already carried
            // listeners.
            button->OnClick().RemoveAllListeners();
            button->OnClick().AddListener(std::move(flow));
        }
    };
    bind(deliverButton.Get(), [this] { DeliverButtonPressed(); });
    bind(skipButton.Get(), [this] { SkipButtonPressed(); });
    bind(collectButton.Get(), [this] { CollectButtonPressed(); });
}

void TimeTaskCardView::OnDestroy() {
    timerLoopRunning = false;
}

int TimeTaskCardView::GetCargoCount() const {
    // Counts every child after the fixed ones, active or not, whereas ActiveCargo takes only
    // active children that have a presenter.
    return TrainImage ? TrainImage->GetTransform().ChildCount() - FixedTrainChildren : 0;
}

float TimeTaskCardView::TrainOut() const {
    // The setting is a multiple of the screen width: a factor of 1.5 on a screen 1080 wide would
    // put the train at x = 1620.
    return trainOutOfPosition * static_cast<float>(Platform::Engine::Screen::Width());
}

// Leaves the card in one of two states: task and model both set, or both null with the locked
// face. A task without a model or settings row is logged and treated as locked, so the later steps
// need not handle a half-known shipment.
void TimeTaskCardView::LoadTask(std::shared_ptr<TaskData> task, int32_t unlockLevel, int32_t /*track*/) {
    data_ = std::move(task);
    // Dropped before the early return, so a card that becomes locked does not keep the previous
    // shipment's model.
    timeTaskModel = nullptr;
    if (!data_) {
        LockUp(unlockLevel);
        return;
    }
    timeTaskModel = timeTaskAggregate_->GetReadOnlyTimeTaskModelById(data_->GetId()).GetOrElse(nullptr);
    if (!timeTaskModel || !timeTaskAggregate_->GetTimeTaskSettings(data_->GetId()).HasValue()) {
        TWDebug::LogWarning("The shipment \"" + data_->GetId() + "\" has no " +
                            (timeTaskModel ? "settings row" : "model") + "; its card shows locked.");
        data_ = nullptr;
        timeTaskModel = nullptr;
        LockUp(unlockLevel);
        return;
    }
    if (deliverView) {
        // An earlier fade-out leaves the group at alpha 0, and ShowFace only switches objects on
        // and off, so the alpha has to be restored here.
        deliverView->SetAlpha(1);
    }
    if (lockedView) {
        lockedView->SetActive(false);
    }
    UpdateVisualState(true);
}

void TimeTaskCardView::LockUp(int32_t unlockLevel) {
    ShowFace(Face::Locked);
    if (TrainImage) {
        TrainImage->GetGameObject().SetActive(false);
    }
    if (unlockLevelText) {
        unlockLevelText->SetText(std::to_string(unlockLevel));
    }
}

void TimeTaskCardView::ShowFace(Face face) {
    // Remembered because UpdateSkipTimer and TimerLoop use it to tell whether the progress face is
    // still the one shown.
    face_ = face;
    if (deliverView) {
        deliverView->GetGameObject().SetActive(face == Face::Deliver);
    }
    if (progressView) {
        progressView->GetGameObject().SetActive(face == Face::Progress);
    }
    if (doneView) {
        doneView->GetGameObject().SetActive(face == Face::Done);
    }
    if (lockedView) {
        lockedView->SetActive(face == Face::Locked);
    }
}

// Chooses the face: not started gives deliver, started and ended gives done, started alone gives
// progress. With refreshTrain false only the texts and the face change; cargo and train position
// stay, which TimesUp needs after it has driven the train in itself.
void TimeTaskCardView::UpdateVisualState(bool refreshTrain) {
    if (!data_) {
        return;
    }
    const std::string& id = data_->GetId();
    const bool started = timeTaskAggregate_->StartedDelivery(id);
    const bool ended = timeTaskAggregate_->EndedDelivery(id);
    const auto settings = timeTaskAggregate_->GetTimeTaskSettings(id).GetOrElse({});
    if (deliveryRewardExpText) {
        deliveryRewardExpText->SetText(std::to_string(settings.DeliveryReward));
    }
    if (timeTextDelivery) {
        timeTextDelivery->SetText(IResourceManager::SecondsToString(settings.DeliveryTimeSeconds));
    }
    if (locationCatalog_) {
        const auto sprite = locationCatalog_->Resolve(data_->Type());
        for (const auto& character : characters) {
            if (character) {
                character->SetSprite(sprite);
            }
        }
    }
    if (!started) {
        // Arms the return again for the next delivery; left set, it would keep TimesUp from
        // starting.
        timesUpStarted_ = false;
        if (refreshTrain) {
            // The cargo comes before the train set-up, which reads the number of slots for its
            // position and mirrors only the slots that exist.
            LoadWanted();
        }
        ShowFace(Face::Deliver);
        if (refreshTrain) {
            TrainDeliverySetup();
        }
        UpdateDeliverButton();
    } else if (ended) {
        if (refreshTrain) {
            LoadRewards();
        }
        ShowFace(Face::Done);
        if (refreshTrain) {
            TrainDoneSetup();
        }
    } else {
        timesUpStarted_ = false;
        ShowFace(Face::Progress);
        if (refreshTrain) {
            TrainOutSetup();
        }
        // At once, also when a loop from an earlier opening still runs for this card.
        UpdateSkipTimer();
        // Harmless when a loop is already running: the new one sees the flag and returns at once.
        Platform::Async::Forget(TimerLoop(GetCancellationTokenOnDestroy()));
    }
}

void TimeTaskCardView::UpdateDeliverButton() {
    if (!deliverButton) {
        return;
    }
    auto* tasks = TaskManager::instance;
    // Can be pressed only while a task is loaded, the task manager exists and it reports the task
    // as complete.
    deliverButton->SetInteractable(data_ && tasks != nullptr && tasks->CheckIfTaskComplete(data_, false));
}

void TimeTaskCardView::TrainDeliverySetup() {
    if (!TrainImage) {
        return;
    }
    TrainImage->GetGameObject().SetActive(true);
    // Exactly six slots move the resting position to x = 60; any other count rests at 0.
    SetX(TrainImage->GetTransform(), GetCargoCount() == 6 ? 60.0F : 0.0F);
    FlipTrain(true);
}

void TimeTaskCardView::TrainOutSetup() {
    if (TrainImage) {
        TrainImage->GetGameObject().SetActive(true);
        // Places the train beyond the edge without a tween, so a card opened in the middle of a
        // delivery shows the train as gone.
        SetX(TrainImage->GetTransform(), TrainOut());
        FlipTrain(true);
    }
}

void TimeTaskCardView::TrainDoneSetup() {
    if (TrainImage) {
        TrainImage->GetGameObject().SetActive(true);
        SetX(TrainImage->GetTransform(), 0.0F);
        FlipTrain(false);
    }
}

// Facing left mirrors the train; the first child of every part from the second on is mirrored back, so
// icons and texts read the right way round.
void TimeTaskCardView::FlipTrain(bool faceRight) {
    if (!TrainImage) {
        return;
    }
    auto& train = TrainImage->GetTransform();
    train.SetLocalScale(Vector3(faceRight ? 1.0F : -1.0F, 1, 1));
    for (int index = 1; index < train.ChildCount(); ++index) {
        auto* part = train.GetChild(index);
        if (part == nullptr || part->ChildCount() == 0) {
            continue;
        }
        auto* inner = part->GetChild(0);
        Vector3 scale = inner->LocalScale();
        // Working from the magnitude makes repeated calls harmless. Facing left, an inner scale of
        // 0.8 becomes -0.8 and stays -0.8 on a second call; multiplied by the train's -1 it reads
        // as 0.8 again.
        const float magnitude = scale.x < 0 ? -scale.x : scale.x;
        scale.x = faceRight ? magnitude : -magnitude;
        inner->SetLocalScale(scale);
    }
}

// Collects the visible slots in child order. The pointers are not owned and hold only until
// ClearCargo destroys the slots, so callers fetch a new list each time.
std::vector<CargoPresenter*> TimeTaskCardView::ActiveCargo() const {
    std::vector<CargoPresenter*> cargo;
    if (!TrainImage) {
        return cargo;
    }
    auto& train = TrainImage->GetTransform();
    for (int index = FixedTrainChildren; index < train.ChildCount(); ++index) {
        auto& slot = train.GetChild(index)->GetGameObject();
        if (auto* presenter = slot.GetComponent<CargoPresenter>();
            presenter != nullptr && slot.ActiveSelf()) {
            cargo.push_back(presenter);
        }
    }
    return cargo;
}

void TimeTaskCardView::ClearCargo() {
    // The slots are gathered before the first one is destroyed, so removing children cannot shift
    // the indexes being walked. Destruction is immediate because new slots are added and counted
    // right afterwards.
    for (auto* slot : ActiveCargo()) {
        Platform::Engine::Object::DestroyImmediate(&slot->GetGameObject());
    }
}

// Adds one slot for an item. An id without a definition is logged and skipped, so the train can
// carry fewer slots than the list names.
void TimeTaskCardView::AddToCargo(const std::string& itemId) {
    const auto item = itemSettingsAggregate_->GetItemSettings(itemId).GetOrElse(nullptr);
    if (!item) {
        TWDebug::LogWarning("The shipment \"" + (data_ ? data_->GetId() : std::string()) +
                            "\" names the item \"" + itemId + "\", which has no definition; it is left out.");
        return;
    }
    if (!TrainImage || !CargoTemplate) {
        return;
    }
    auto* slot = Platform::Engine::Object::Instantiate(*CargoTemplate, &TrainImage->GetTransform());
    // ActiveCargo passes over inactive slots, so one left inactive would be neither ticked nor
    // cleared.
    slot->SetActive(true);
    auto* cargo = slot->GetComponent<CargoPresenter>();
    if (cargo == nullptr) {
        return;
    }
    if (auto* info = infoManager_.get(); info != nullptr && cargo->iconHolder) {
        info->CreateChainButton(*cargo->iconHolder, item);
        info->SpawnItemIcons(*cargo->iconHolder, *item, nullptr, false);
    }
    if (cargo->checkMark) {
        cargo->checkMark->SetActive(false);
    }
    // This id is what UpdateCargoCheckmarks compares with the matched board items.
    cargo->itemDataId = item->ID();
}

void TimeTaskCardView::LoadWanted() {
    ClearCargo();
    // An item that is wanted twice gets two slots, each ticked by a board item of its own.
    for (const std::string& wanted : data_->WantedItems()) {
        AddToCargo(wanted);
    }
    UpdateCargoCheckmarks();
}

void TimeTaskCardView::LoadRewards() {
    ClearCargo();
    if (timeTaskModel) {
        for (const std::string& reward : timeTaskModel->Rewards()) {
            AddToCargo(reward);
        }
    }
    // For a started delivery this returns at once, so reward slots keep the hidden checkmark that
    // AddToCargo gave them.
    UpdateCargoCheckmarks();
}

// Pairs the board items that match the task with the wanted slots, one item to one slot. It
// applies only before the delivery starts, because after that the slots no longer stand for items
// to be handed over.
void TimeTaskCardView::UpdateCargoCheckmarks() {
    if (!data_ || timeTaskAggregate_->StartedDelivery(data_->GetId())) {
        return;
    }
    std::vector<CargoPresenter*> slots = ActiveCargo();
    std::vector<std::string> matched;
    if (auto* tasks = TaskManager::instance) {
        for (auto* item : tasks->TaskMatches(data_, false)) {
            if (item != nullptr && item->ItemData()) {
                matched.push_back(item->ItemData()->ID());
            }
        }
    }
    // Every background goes back to normal first, so a slot whose item has left the board loses
    // the marked one.
    for (auto* slot : slots) {
        if (slot->iconHolder) {
            if (auto* image = slot->iconHolder->GetGameObject().GetComponent<Platform::Ui::Image>()) {
                image->SetSprite(NormalTileBackground);
            }
        }
    }
    for (const std::string& id : matched) {
        const auto found = std::find_if(slots.begin(), slots.end(),
                                        [&](const CargoPresenter* slot) { return slot->itemDataId == id; });
        if (found == slots.end()) {
            continue;
        }
        if ((*found)->iconHolder) {
            if (auto* image = (*found)->iconHolder->GetGameObject().GetComponent<Platform::Ui::Image>()) {
                image->SetSprite(CheckmarkedBackground);
            }
        }
        if ((*found)->checkMark) {
            (*found)->checkMark->SetActive(true);
        }
        // A slot that has been matched leaves the local list, so the next equal id looks further.
        // With slots A, A, B and matches A, B, the first A and the B are ticked and the second A
        // is not. Only the list shrinks; the train keeps its slots.
        slots.erase(found);
    }
}

std::vector<std::string> TimeTaskCardView::CargoIds() const {
    std::vector<std::string> ids;
    for (const auto* slot : ActiveCargo()) {
        ids.push_back(slot->itemDataId);
    }
    return ids;
}

std::vector<bool> TimeTaskCardView::CargoTicks() const {
    std::vector<bool> ticks;
    for (const auto* slot : ActiveCargo()) {
        ticks.push_back(slot->checkMark && slot->checkMark->ActiveSelf());
    }
    return ticks;
}

void TimeTaskCardView::UpdateSkipTimer() {
    if (!data_ || !timeTaskModel || face_ != Face::Progress) {
        return;
    }
    const int32_t seconds = timeTaskAggregate_->GetSecondsTillDeliveryDone(data_->GetId());
    if (timeText) {
        // Negative values are raised to 0, so a delivery 3 seconds past its end shows no time left
        // and is priced for 0 seconds.
        timeText->SetText(IResourceManager::SecondsToString(std::max(seconds, 0)));
    }
    if (skipCostText) {
        skipCostText->SetText(std::to_string(IResourceManager::GetSpeedUpPrice(std::max(seconds, 0))));
    }
}

// Fades a group and, after fading out, switches its object off. Fading in does not switch it on,
// so callers activate the group and set its alpha to 0 beforehand.
Task<> TimeTaskCardView::FadeGroup(bool fadeIn, Platform::Ui::CanvasGroup& group, CancellationToken ct) {
    co_await Platform::Tween::ToTask(Platform::Tween::Fade(group, fadeIn ? 1.0F : 0.0F, fadeTime), ct);
    if (!fadeIn) {
        group.GetGameObject().SetActive(false);
    }
}

// Runs at most once per card. It refreshes the time and the price every second, starts the return
// when the delivery has ended, and stops when the progress face is no longer shown.
// UpdateVisualState starts it again when needed.
Task<> TimeTaskCardView::TimerLoop(CancellationToken ct) {
    if (timerLoopRunning) {
        co_return;
    }
    timerLoopRunning = true;
    while (true) {
        UpdateSkipTimer();
        // The flag is shared with Skip, so whichever notices the end first starts TimesUp and the
        // other leaves it alone.
        if (data_ && timeTaskAggregate_->EndedDelivery(data_->GetId()) && !timesUpStarted_) {
            timesUpStarted_ = true;
            Platform::Async::Forget(TimesUp(ct));
        }
        try {
            co_await Platform::Async::Delay(1000, ct);
        } catch (...) {
            // Cancelling the delay arrives as an exception. If the flag stayed set, every later
            // loop on this card would return at once.
            timerLoopRunning = false;
            throw;
        }
        // Tested after the wait, since the player may have closed the screen or the face may have
        // changed during that second.
        if (face_ != Face::Progress || !progressView || !progressView->GetGameObject().ActiveInHierarchy()) {
            timerLoopRunning = false;
            co_return;
        }
    }
}

Task<> TimeTaskCardView::Deliver(CancellationToken ct) {
    auto* view = GetComponentInParent<TimeTaskView>(true);
    // The view performs the actual start and may refuse it; in that case no fade, sound or
    // experience follows.
    if (view == nullptr || !data_ || !view->StartDeliver(data_)) {
        co_return;
    }
    timeTaskModel = timeTaskAggregate_->GetReadOnlyTimeTaskModelById(data_->GetId()).GetOrElse(nullptr);
    if (deliverView) {
        co_await FadeGroup(false, *deliverView, ct);
    }
    signalBus_->TryFire(Signals::PlaySoundSignal(Sound::ShipmentLeave));
    const auto settings = timeTaskAggregate_->GetTimeTaskSettings(data_->GetId()).GetOrElse({});
    if (resources_) {
        resources_->AddExperience(settings.DeliveryReward, true,
                                  deliverButton
                                      ? IResourceManager::Position(deliverButton->GetTransform().Position())
                                      : IResourceManager::Position());
    }
    if (TrainImage) {
        // Not awaited: the train travels for 2.6 seconds, while the progress face comes up after
        // the 1.65-second delay below, during the drive.
        Platform::Async::Forget(
            Platform::Tween::ToTask(Platform::Tween::MoveLocalX(TrainImage->GetTransform(), TrainOut(), 2.6F)
                                        .SetEase(Platform::Tween::Ease::InQuad),
                                    ct));
    }
    co_await Platform::Async::Delay(1650, ct);
    UpdateVisualState(true);
    if (progressView) {
        // UpdateVisualState has just switched the group on. With no wait in between, it is made
        // transparent before it can be seen at full strength.
        progressView->SetAlpha(0);
        co_await FadeGroup(true, *progressView, ct);
    }
}

// Takes the gems, records the transaction and ends the wait, in that order, then starts the return
// animation. A refused payment leaves the delivery running.
Task<> TimeTaskCardView::Skip(CancellationToken ct) {
    if (!data_ || !timeTaskModel) {
        co_return;
    }
    const std::string id = data_->GetId();
    const int32_t seconds = timeTaskAggregate_->GetSecondsTillDeliveryDone(id);
    // Already past its end: nothing to pay, only the return to show.
    if (seconds > 0) {
        const int32_t price = IResourceManager::GetSpeedUpPrice(seconds);
        // The price is added as a negative amount; false means it was not taken, so neither the
        // transaction nor the skip may follow.
        if (!resources_ || !resources_->AddGems(-price)) {
            co_return;
        }
        transactionController_->ConfirmTransaction(
            transactionEventFactory_->CreateSpeedUpPurchaseTransaction(id, price));
        timeTaskController_->SkipTime(id);
    }
    if (!timesUpStarted_) {
        // Set before the start so that the timer loop, which sees the same ended delivery, does
        // not play the return a second time.
        timesUpStarted_ = true;
        Platform::Async::Forget(TimesUp(ct));
    }
}

Task<> TimeTaskCardView::TimesUp(CancellationToken ct) {
    if (progressView && progressView->GetGameObject().ActiveSelf()) {
        co_await FadeGroup(false, *progressView, ct);
    }
    // The cargo is exchanged while the train is out of sight, and before the flip, which mirrors
    // only the slots present at that moment.
    LoadRewards();
    FlipTrain(false);
    signalBus_->TryFire(Signals::PlaySoundSignal(Sound::ShipmentReturn));
    if (TrainImage) {
        co_await Platform::Tween::ToTask(Platform::Tween::MoveLocalX(TrainImage->GetTransform(), 0.0F, 1.65F)
                                             .SetEase(Platform::Tween::Ease::OutQuad),
                                         ct);
    }
    if (doneView) {
        // Made transparent while still switched off, so the done face does not flash when
        // UpdateVisualState activates it.
        doneView->SetAlpha(0);
    }
    // The rewards are loaded and the train stands at 0 already; passing true would rebuild both.
    UpdateVisualState(false);
    if (doneView) {
        co_await FadeGroup(true, *doneView, ct);
    }
}

// Grants the rewards, completes the task, adds the experience and only then shows the popup and
// reloads the card. The granting part contains no wait, so it cannot be cut off halfway by the
// card's destruction.
Task<> TimeTaskCardView::Collect() {
    if (!data_ || !timeTaskModel) {
        co_return;
    }
    // The task, id, rewards and train position are held locally, so the steps after CompleteTask
    // do not depend on what the card or its model contains by then.
    const std::shared_ptr<TaskData> task = data_;
    const std::string id = task->GetId();
    std::vector<std::shared_ptr<const Data::ItemData>> rewards;
    for (const std::string& reward : timeTaskModel->Rewards()) {
        if (auto item = itemSettingsAggregate_->GetItemSettings(reward).GetOrElse(nullptr)) {
            rewards.push_back(std::move(item));
        } else {
            TWDebug::LogWarning("The shipment \"" + id + "\" drew the item \"" + reward +
                                "\", which has no definition; it is not given.");
        }
    }
    const Vector3 trainPosition = TrainImage ? TrainImage->GetTransform().Position() : Vector3();
    // Paid in one step before anything is shown: a quit during the popup neither pays twice nor loses it.
    if (auto* items = itemManager_.get()) {
        for (const auto& item : rewards) {
            items->AddToGifts(*item, /*loadVisuals=*/false, /*setAsFirstItem=*/false);
        }
    }
    if (auto* tasks = TaskManager::instance) {
        tasks->CompleteTask(task, false);
    }
    if (resources_) {
        resources_->AddExperience(task->RewardExperience, false, IResourceManager::Position(trainPosition));
    }
    signalBus_->TryFire(Signals::PlaySoundSignal(Sound::ShipmentCollect));
    // Everything is paid: what follows only shows it, and ends with the card.
    const CancellationToken alive = GetCancellationTokenOnDestroy();
    if (uiController_) {
        uiController_->ShowPopup(TimeTaskRewardsPopup::PopupName, TimeTaskRewardsPopup::Payload{rewards});
        signalBus_->TryFire(Signals::PlaySoundSignal(Sound::ShipmentComplete));
        // Waits until the popup is gone or no longer active. The condition holds its own reference
        // to the UI controller, so polling it does not touch the card.
        co_await Platform::Async::WaitUntil(
            [popups = uiController_] {
                return !popups->DoesPopupExist(TimeTaskRewardsPopup::PopupName) ||
                       !popups->IsPopupActive(TimeTaskRewardsPopup::PopupName);
            },
            alive);
    } else {
        signalBus_->TryFire(Signals::PlaySoundSignal(Sound::ShipmentComplete));
    }
    if (auto* view = GetComponentInParent<TimeTaskView>(true)) {
        // The finished shipment's id is handed over while the view gives its cards their tasks
        // again.
        view->LoadAndPopulate(id);
    }
    co_await Platform::Async::Delay(600, alive);
    if (playerLevelFlowController_) {
        // Level-up popups come last, 600 ms after the reload, so they do not cover the rewards
        // popup or the card's change.
        Platform::Async::Forget(
            playerLevelFlowController_->FlushLevelUpPopups(GetCancellationTokenOnDestroy()));
    }
}

Task<int32_t> TimeTaskCardView::GetTrack(CancellationToken ct) {
    // A locked card has no model, so this may wait for a long time; the token must end with the
    // card, because the condition reads the card's own field.
    co_await Platform::Async::WaitUntil([this] { return timeTaskModel != nullptr; }, ct);
    co_return timeTaskModel->Track();
}

// Swaps the card's shipment between two drives: the old train leaves to the right, the new task is
// loaded out of sight, and its train enters from the left. The aggregate must already hold the
// track's new model.
Task<> TimeTaskCardView::RefreshToNext(CancellationToken ct) {
    const float out = TrainOut();
    if (deliverView) {
        Platform::Async::Forget(FadeGroup(false, *deliverView, ct));
    }
    if (TrainImage) {
        co_await Platform::Tween::ToTask(Platform::Tween::MoveLocalX(TrainImage->GetTransform(), out, 1.4F)
                                             .SetEase(Platform::Tween::Ease::InQuad),
                                         ct);
    }
    // The card's place among its siblings is its track number, the same numbering the screen dump
    // uses.
    const int32_t track = GetTransform().GetSiblingIndex();
    const auto modelId = timeTaskAggregate_->GetModelIdForTrack(track);
    LoadTask(taskSettingsAggregate_->GetTaskConfig(modelId.GetOrElse("")).GetOrElse(nullptr), 0, track);
    if (deliverView) {
        // LoadTask has just set the alpha to 1; it is cleared again so the face can fade in after
        // the train arrives.
        deliverView->SetAlpha(0);
    }
    if (TrainImage) {
        // LoadTask left the train at its resting place, so subtracting the distance moves it past
        // the left edge: from 0 with a distance of 1620 it starts at -1620.
        SetX(TrainImage->GetTransform(), TrainImage->GetTransform().LocalPosition().x - out);
        co_await Platform::Tween::ToTask(Platform::Tween::MoveLocalX(TrainImage->GetTransform(), 0.0F, 1.4F)
                                             .SetEase(Platform::Tween::Ease::OutQuad),
                                         ct);
    }
    // If LoadTask locked the card instead, the deliver group is switched off and there is nothing
    // to fade in.
    if (deliverView && deliverView->GetGameObject().ActiveSelf()) {
        Platform::Async::Forget(FadeGroup(true, *deliverView, ct));
    }
}

// Wraps a button's flow so that the button cannot be pressed again while it runs. Success, early
// return and failure all pass through the same re-enabling step.
Task<> TimeTaskCardView::RunButton(Platform::Ui::Button* button, Task<> flow) {
    const CancellationToken alive = GetCancellationTokenOnDestroy();
    if (button != nullptr) {
        button->SetInteractable(false);
    }
    std::exception_ptr failure;
    try {
        co_await std::move(flow);
    } catch (...) {
        // Kept rather than handled here, so the button is usable again before the error is logged
        // and passed on.
        failure = std::current_exception();
    }
    // The button is the card's own: gone with it.
    if (button != nullptr && !alive.IsCancellationRequested()) {
        button->SetInteractable(true);
    }
    if (failure) {
        TWDebug::LogException(failure, this);
        std::rethrow_exception(failure);
    }
}

void TimeTaskCardView::DeliverButtonPressed() {
    Platform::Async::Forget(RunButton(deliverButton.Get(), Deliver(GetCancellationTokenOnDestroy())));
}

void TimeTaskCardView::SkipButtonPressed() {
    Platform::Async::Forget(RunButton(skipButton.Get(), Skip(GetCancellationTokenOnDestroy())));
}

void TimeTaskCardView::CollectButtonPressed() {
    // Collect gets no token: it pays first and takes the card's token itself for the waits that
    // follow.
    Platform::Async::Forget(RunButton(collectButton.Get(), Collect()));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
