// The task screen's completion flows: what a claim shows once the map has reached the task.
#include <any>
#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/SuppressCancellationThrow.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/SpriteRenderer.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopup.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/TownMap/HouseUnlockView.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/Utilities/OverlayBlit.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"
#include "Quillmoor/VisualProgression/IVisualProgressionUIHandle.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskCardPresenter.h"
#include "Quillmoor/VisualProgression/TaskCompletePopup.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Quillmoor/VisualProgression/VisualProgressionViewer.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;
using Definition = PlayerResources::Rewards::PlayerRewardDefinition;
using Kind = Definition::ResourceTypeEnum;

// ShowConversation opens the popup under this name and ActiveTaskPopups looks it up under the same
// one, so the two stay in step through the constant.
constexpr const char* ConversationPopup = "ConversationPopup";
constexpr const char* VisualProgressionViewerName = "VisualProgressionViewer";

// Polls once per Update frame until the manager reports nothing in the air. A null manager counts
// as nothing flying, and then the wait ends without suspending. The shared_ptr is taken by value
// so that the manager outlives the suspensions.
Platform::Async::Task<> WaitWhileResourcesFly(std::shared_ptr<PlayerResources::IResourceManager> resources,
                                              Platform::Async::CancellationToken ct) {
    while (resources && resources->ResourcesFlying()) {
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
    }
}

// Fills the overlay with what is to stand out from the dimming: the resource header, if there is
// one, and the graphics of the card. The overlay is emptied first so that nothing added for an
// earlier claim is carried over. The caller does the fading, and clears the overlay again after
// fading out.
void DimAround(GameObject& card, UI::ResourceHeaderPresenter* header) {
    Utilities::OverlayBlit::Clear();
    if (header != nullptr) {
        for (auto* transform :
             header->GetGameObject().GetComponentsInChildren<Platform::Engine::Transform>()) {
            Utilities::OverlayBlit::AddSceneObject(transform);
        }
    }
    for (auto* graphic : card.GetComponentsInChildren<Platform::Ui::Graphic>()) {
        Utilities::OverlayBlit::AddGraphic(graphic);
    }
}

}  // namespace

Platform::Async::Task<> TaskPopup::CompleteTargetTask(const TaskPtr& task,
                                                      Platform::Async::CancellationToken ct) {
    // The screen can be destroyed while this coroutine is suspended, so `self` is tested after the
    // waits before a member is touched.
    const ObjectRef<TaskPopup> self(this);
    // The parameter is a reference, and a coroutine frame stores just the reference. The copy
    // keeps the task alive across the waits even when the caller's own pointer is gone.
    const TaskPtr claimed = task;
    std::exception_ptr failure;
    try {
        if (claimed && !claimed->EndingConversation.empty()) {
            co_await ShowConversation(claimed->EndingConversation, ct);
        }
        // The pointers go after the ending conversation and before the flow starts. A null task
        // still hides them; the conversation and the flow are what need a task.
        if (self && self->tutorial) {
            self->tutorial->HideTutorialTemporarily();
        }
        if (self && claimed) {
            co_await self->RunTaskCompletionFlow(claimed, ct);
        }
    } catch (...) {
        // Every exception, cancellation included, is parked here instead of leaving at once, so
        // that success and failure run the same unlock code below. It is rethrown after that.
        failure = std::current_exception();
    }
    // A failed flow must not keep the screen locked.
    if (auto* popup = self.Get()) {
        popup->completingTask = false;
        popup->RefreshPlayButton();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// The claim service picks the flow and this method just dispatches to it. The chosen flow is
// awaited, so its exceptions reach CompleteTargetTask. A new CompletionFlow value needs a case
// here, because an unmatched one leaves the switch without completing the task.
Platform::Async::Task<> TaskPopup::RunTaskCompletionFlow(TaskPtr task,
                                                         Platform::Async::CancellationToken ct) {
    using Flow = TaskClaimService::CompletionFlow;
    switch (claim_.FlowFor(task)) {
        case Flow::HouseBuild:
            co_await VisualBehaviourForHouseBuildTask(task, ct);
            break;
        case Flow::VisualTasks:
            co_await VisualBehaviourForVisualTasks(task, ct);
            break;
        case Flow::TutorialRenovation:
            co_await VisualBehaviourForNewTildaRenovates(task, ct);
            break;
        case Flow::VisualProgression:
            co_await VisualBehaviourForNormalTasksWithVisualProgression(task, ct);
            break;
        case Flow::Plain:
            co_await VisualBehaviourForNormalTasks(task, ct);
            break;
    }
}

// A plain call, not a coroutine: when it returns, the completion has been accepted or refused.
// Callers that go on to present rewards test Completed first.
TaskPopup::TaskCompletionHandle TaskPopup::ExecuteSynchronousTaskCompletion(const TaskPtr& task) {
    return claim_.Complete(task);
}

Platform::Async::Task<> TaskPopup::VisualBehaviourForNormalTasks(TaskPtr task,
                                                                 Platform::Async::CancellationToken ct) {
    const ObjectRef<TaskPopup> self(this);
    try {
        // The popup's signal to leave. Its task travels in the payload, and the source is set
        // further down, after the completion has run, so the popup stays up while the task is
        // completed and paid.
        Platform::Async::TaskCompletionSource<> close;
        const TaskCompletePopup::Payload payload(task, close.GetTask());
        const auto presentation = uiController->ShowPopupTAB(TaskCompletePopup::PopupName, payload);
        co_await Platform::Async::Delay(500, ct);
        // Asked after the half second has passed. When the payload has nothing to wait for, the
        // flow goes straight on.
        if (const auto ready = payload.OnReadyToExit()) {
            co_await *ready;
        }
        if (!self) {
            co_return;
        }
        const Vector3 from = GetTaskCardPositionOrCentre(*task);
        TaskCompletionHandle handle = ExecuteSynchronousTaskCompletion(task);
        // The signal is sent before Completed is tested, so a refused completion also lets the
        // popup leave instead of keeping `presentation` waiting.
        close.TrySetResult();
        co_await presentation;
        if (!self || !handle.Completed) {
            co_return;
        }
        co_await PresentNextTaskAndRewards(task, std::move(handle), from, true, ct);
    } catch (const Platform::Async::OperationCanceledException&) {
        // A quit or a closed screen ends the presentation; the completion is already saved.
    } catch (const std::exception& failure) {
        // Logged and not rethrown, so CompleteTargetTask sees this flow end normally and its
        // caller gets no exception.
        TWDebug::LogException(failure, self.Get());
    }
}

Platform::Async::Task<TaskPopup::PictureCompletion> TaskPopup::CompleteUnderPicture(
    TaskPtr task, Platform::Async::CancellationToken ct) {
    // A missing controller and a controller that returns no handle both give null, and the wait
    // below is then skipped.
    const auto shown =
        visualProgressionFlowController
            ? visualProgressionFlowController->ShowVisualProgression(task->GetId()).GetOrElse(nullptr)
            : nullptr;
    if (shown) {
        // A screen that could not be shown still lets the task complete.
        const Platform::Async::Task<int> closed =
            Platform::Async::WhenAny(shown->OnComplete(), Platform::Async::WaitUntilCanceled(ct));
        // WaitUntilCanceled ends the wait on cancellation even if the picture is still open. The
        // cancellation is swallowed here and the next line tells the cases apart: a cancelled `ct`
        // throws before anything is completed, while a picture whose own wait was cancelled still
        // leads on to the completion.
        co_await Platform::Async::SuppressCancellationThrow(closed);
        ct.ThrowIfCancellationRequested();
    }
    PictureCompletion started;
    started.From = GetTaskCardPositionOrCentre(*task);
    started.Handle = ExecuteSynchronousTaskCompletion(task);
    // The pause belongs to a completion that took place. A refused one goes back to the caller at
    // once, and the caller ends its flow on the same flag.
    if (started.Handle.Completed) {
        co_await Platform::Async::Delay(500, ct);
    }
    co_return started;
}

Platform::Async::Task<> TaskPopup::VisualBehaviourForNormalTasksWithVisualProgression(
    TaskPtr task, Platform::Async::CancellationToken ct) {
    PictureCompletion started = co_await CompleteUnderPicture(task, ct);
    if (!started.Handle.Completed) {
        co_return;
    }
    // From here the flow is the same as the plain one: both hand over to PresentNextTaskAndRewards
    // and differ in how the completion itself was shown.
    co_await PresentNextTaskAndRewards(task, std::move(started.Handle), started.From, true, ct);
}

Platform::Async::Task<> TaskPopup::VisualBehaviourForNewTildaRenovates(
    TaskPtr task, Platform::Async::CancellationToken ct) {
    PictureCompletion started = co_await CompleteUnderPicture(task, ct);
    if (!started.Handle.Completed) {
        co_return;
    }
    // handle.NextTask is not read in this flow, so neither its conversation nor its delivery
    // request is shown. The list is brought up to date straight away instead of after a request
    // has closed.
    RefreshAfterCompletion();
    // Disposed before the flyers start, the same order as in PresentNextTaskAndRewards. The null
    // check covers a completion that carries no such handle.
    if (started.Handle.RewardsPendingHandle) {
        started.Handle.RewardsPendingHandle->Dispose();
    }
    co_await PlayTaskRewardResourceGainAnimation(started.From, started.Handle.ResourceRewards, ct);
    co_await FinishCompletion(ct);
}

// The common ending of the plain and the picture flows, run after the task has been completed and
// paid. The handle is taken by value and moved in, so this coroutine owns the pending rewards for
// as long as it runs.
Platform::Async::Task<> TaskPopup::PresentNextTaskAndRewards(TaskPtr task, TaskCompletionHandle handle,
                                                             Vector3 from, bool showRequest,
                                                             Platform::Async::CancellationToken ct) {
    const ObjectRef<TaskPopup> self(this);
    co_await TryShowConversation(handle.NextTask, ct);
    if (!self) {
        co_return;
    }
    BumbCloseCurrentMapIcon();
    // Flyers still in the air from elsewhere land first, so the request does not open over them.
    co_await WaitWhileResourcesFly(resourceManager, ct);
    if (showRequest && handle.NextTask) {
        co_await ShowDeliveryRequestPopup(handle.NextTask);
    }
    if (!self) {
        co_return;
    }
    // ShowDeliveryRequestPopup ends when its presentation does, so the cards and the map change
    // after the request has gone, not behind it.
    RefreshAfterCompletion();
    if (handle.RewardsPendingHandle) {
        handle.RewardsPendingHandle->Dispose();
    }
    co_await PlayTaskRewardResourceGainAnimation(from, handle.ResourceRewards, ct);
    static_cast<void>(task);
    co_await FinishCompletion(ct);
}

Platform::Async::Task<> TaskPopup::VisualBehaviourForVisualTasks(TaskPtr task,
                                                                 Platform::Async::CancellationToken ct) {
    auto* manager = taskManager.get();
    const TaskPtr next = manager != nullptr ? manager->GetNextLevelTask(task) : nullptr;
    // Both flags are taken before the reveal on purpose. Completing the claimed task can start the
    // next one; asked afterwards, that freshly started task would count as active already and its
    // request would be skipped.
    bool nextCompleted = false;
    bool nextActive = false;
    if (next && taskController) {
        nextCompleted = taskController->IsTaskCompleted(next->GetId());
        // `next` came from the manager, so a non-null `next` means the manager is there too.
        for (const auto& active : manager->ActiveTasks()) {
            nextActive = nextActive || (active && active->GetId() == next->GetId());
        }
    }
    VisualProgressionViewer* viewer = nullptr;
    if (uiController && uiController->DoesPopupExist(VisualProgressionViewerName)) {
        viewer = uiController->GetPopup(VisualProgressionViewerName).GetComponent<VisualProgressionViewer>();
    }
    if (viewer != nullptr) {
        co_await viewer->SetupAndLaunch(task, ct);
    } else {
        // Without the viewer there is no reveal to complete the task, so it is completed and paid
        // directly.
        static_cast<void>(ExecuteSynchronousTaskCompletion(task));
    }
    const ObjectRef<TaskPopup> self(this);
    if (!self) {
        co_return;
    }
    // Asked after the reveal, which completes the claimed task: asked before, the claimed task always
    // blocked its own next level, so its request never showed and the list kept the finished card.
    bool nextUnblocked = false;
    if (next && taskController) {
        auto blockers = taskController->GetBlockerTasks(next->GetId());
        // The claimed task is added even if the controller does not list it as a blocker. With one
        // listed blocker A and the claimed task T, the next level is unblocked when both A and T
        // are completed; a reveal that left T uncompleted therefore shows no request.
        blockers.push_back(task->GetId());
        nextUnblocked = true;
        for (const auto& blocker : blockers) {
            nextUnblocked = nextUnblocked && taskController->IsTaskCompleted(blocker);
        }
    }
    // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine frame, while captures would live in the lambda object, which is gone when
    // this function returns and the forgotten steps may still be running.
    auto afterSteps = [](ObjectRef<TaskPopup> popup,
                         Platform::Async::CancellationToken token) -> Platform::Async::Task<> {
        if (popup && popup->MetaViewActive()) {
            popup->RefreshAfterCompletion();
            co_await popup->FinishCompletion(token);
        }
    };
    // The request is for a next level that this claim has just opened up. One that was completed
    // or running before the claim needs no introduction.
    if (nextUnblocked && next && !nextCompleted && !nextActive) {
        std::any payload = Gameplay::Tasks::UI::DeliveryRequestPopup::Payload{next};
        const auto shown = uiController->ShowPopupTask(Gameplay::Tasks::UI::DeliveryRequestPopup::PopupName,
                                                       std::move(payload));
        co_await shown;
        // Not awaited, so this flow can return while the refresh, the level-ups and the queued
        // steps run on.
        Platform::Async::Forget(afterSteps(self, ct));
    } else if (!IsOnMapView()) {
        Platform::Async::Forget(afterSteps(self, ct));
    }
}

Platform::Async::Task<> TaskPopup::VisualBehaviourForHouseBuildTask(TaskPtr task,
                                                                    Platform::Async::CancellationToken ct) {
    const ObjectRef<TaskPopup> self(this);
    auto* manager = taskManager.get();
    const TaskPtr next = manager != nullptr ? manager->GetNextLevelTask(task) : nullptr;
    // No further level means the claim finishes the chain and the unlock view below presents the
    // house. Otherwise the card moves on to `next` in place.
    const bool last = !next;
    auto house =
        characterAggregate ? characterAggregate->GetHouse(task->characterName).GetOrElse(nullptr) : nullptr;
    auto body = characterAggregate ? characterAggregate->GetFullBody(task->characterName).GetOrElse(nullptr)
                                   : nullptr;
    Platform::Engine::Transform* start = nullptr;
    if (auto* view = GetTaskViewByCharacterName(task->characterName).GetOrElse(nullptr)) {
        if (auto* image = view->TaskChainRewardImage.Get()) {
            start = &image->GetTransform();
        }
    }
    GameObject* cardObject = FindTaskCard(*task).GetOrElse(nullptr);
    auto* card = cardObject != nullptr ? cardObject->GetComponent<TaskCard>() : nullptr;
    auto* presenter = cardObject != nullptr ? cardObject->GetComponent<TaskCardPresenter>() : nullptr;
    // Tested before the overlay is dimmed, so the fallback has nothing to undo.
    if (card == nullptr || presenter == nullptr) {
        // Without its card there is nothing to animate in place: the thank-you popup presents it.
        co_await VisualBehaviourForNormalTasks(task, ct);
        co_return;
    }
    // The card can be destroyed during the waits below, for instance by a list rebuild, so it and
    // its presenter are reached through references that are tested before use.
    const ObjectRef<TaskCard> cardRef(card);
    const ObjectRef<TaskCardPresenter> presenterRef(presenter);
    DimAround(*cardObject, resourceHeaderPresenter.get());
    co_await Utilities::OverlayBlit::FadeInStatic(0.5F);
    if (presenterRef) {
        co_await presenterRef->HandleTaskEnding();
    }
    // With levels still to come, the bar moves before the completion. On the last level it moves
    // after the rewards have flown, just before the chain reward is bumped.
    if (!last && presenterRef) {
        co_await presenterRef->ProgressBarMove(true);
    }
    const Vector3 from =
        presenterRef ? presenterRef->GetTransform().Position() : GetTaskCardPositionOrCentre(*task);
    TaskCompletionHandle handle = ExecuteSynchronousTaskCompletion(task);
    // A refused completion started no presentation, so fading out and emptying the overlay is all
    // the cleanup needed.
    if (!handle.Completed) {
        co_await Utilities::OverlayBlit::FadeOutStatic(0.5F);
        Utilities::OverlayBlit::Clear();
        co_return;
    }
    co_await TryShowConversation(handle.NextTask, ct);
    // Flyers already in the air at this point are added to the overlay, so they show above the
    // dimming like the card and the header. Those spawned for this claim's rewards come later and
    // are not covered by the loop.
    if (effectSpawner) {
        for (auto* flyer : effectSpawner->Flyers()) {
            for (auto* renderer :
                 flyer->GetGameObject().GetComponentsInChildren<Platform::Ui::SpriteRenderer>()) {
                Utilities::OverlayBlit::AddRenderer(renderer);
            }
        }
    }
    co_await WaitWhileResourcesFly(resourceManager, ct);
    if (handle.RewardsPendingHandle) {
        handle.RewardsPendingHandle->Dispose();
    }
    co_await PlayTaskRewardResourceGainAnimation(from, handle.ResourceRewards, ct);
    if (!self) {
        co_return;
    }
    if (last) {
        if (presenterRef) {
            co_await presenterRef->ProgressBarMove(true);
        }
        if (presenterRef) {
            co_await presenterRef->BumbChainReward();
        }
        co_await Platform::Async::Delay(100, ct);
        // Switched off just before the unlock view opens, so the card's reward image and the view
        // do not show side by side.
        if (presenterRef && presenterRef->TaskChainRewardImage) {
            presenterRef->TaskChainRewardImage->SetEnabled(false);
        }
        auto& view = uiController->ShowPopup(
            TownMap::HouseUnlockView::PopupName,
            TownMap::HouseUnlockView::Payload(
                house, body, start, 2.5F,
                Gameplay::Characters::CharacterAggregate::GetCharacterNameLocalizationTerm(
                    task->characterName)));
        const ObjectRef<GameObject> viewRef(&view);
        co_await Utilities::OverlayBlit::FadeOutStatic(0.5F);
        Utilities::OverlayBlit::Clear();
        co_await Platform::Async::Delay(1000, ct);
        // Started behind the open unlock view and not awaited, so the cards, pins and houses can
        // be up to date by the time the view closes.
        if (self) {
            Platform::Async::Forget(self->HouseAfterSteps(true, ct));
        }
        // A tap during the reveal closes the view before this wait starts: no second tap is needed then,
        // and a claim left waiting for one would end, and free the lock, in the middle of the next claim.
        while (viewRef && viewRef->ActiveSelf() && !Platform::Engine::Input::GetPointerUp()) {
            co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
        }
        // A tap ends the loop above but not the flow, which still waits here until the view is
        // hidden. A destroyed view makes `viewRef` false and ends both loops.
        while (viewRef && viewRef->ActiveSelf()) {
            co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
        }
        co_return;
    }
    co_await Platform::Async::Delay(200, ct);
    // `next` is set here, since `last` was false. Loading it into the existing card keeps the card
    // where it is, which is why HouseAfterSteps(false) leaves the list alone.
    if (cardRef) {
        cardRef->LoadTask(next);
    }
    co_await Platform::Async::Delay(200, ct);
    co_await Utilities::OverlayBlit::FadeOutStatic(0.5F);
    Utilities::OverlayBlit::Clear();
    if (self) {
        Platform::Async::Forget(self->HouseAfterSteps(false, ct));
    }
}

Platform::Async::Task<> TaskPopup::HouseAfterSteps(bool last, Platform::Async::CancellationToken ct) {
    // With the town view closed, neither the refresh nor the level-ups and queued steps of
    // FinishCompletion run from here.
    if (!MetaViewActive()) {
        co_return;
    }
    SetPlayButtonActive(PlayButtonMayShow());
    // The list, the pins and the houses change when a chain has ended. Between levels the card
    // already holds the next task, so the map pictures are enough.
    if (last) {
        const auto tasks = ActiveNormalTasks();
        PopulateTaskList(tasks);
        UpdateMapTickers(tasks);
        UpdateHouses();
    }
    UpdateMapVisualProgression();
    co_await FinishCompletion(ct);
}

Platform::Async::Task<> TaskPopup::PlayTaskRewardResourceGainAnimation(
    Vector3 position, Definition::Rewards rewards, Platform::Async::CancellationToken ct) {
    std::vector<Platform::Async::Task<>> flights;
    for (auto& reward : rewards) {
        // `rewards` is this coroutine's own copy, so moving its elements out does not touch the
        // caller's list. Three rewards give three flights from the same position, awaited together
        // instead of one after another.
        flights.push_back(PlayTaskRewardResourceGainAnimation(position, std::move(reward), ct));
    }
    co_await Platform::Async::WhenAll(std::move(flights));
}

Platform::Async::Task<> TaskPopup::PlayTaskRewardResourceGainAnimation(
    Vector3 position, Definition::RewardWithId reward, Platform::Async::CancellationToken ct) {
    // The name under which the resource header is asked for the landing place. The kinds that
    // leave the switch normally have set it.
    const char* header = nullptr;
    switch (reward.resourceType) {
        case Kind::Exp:
            header = "experience";
            break;
        case Kind::Energy:
            header = "energy";
            break;
        case Kind::Money:
            header = "money";
            break;
        case Kind::Gem:
            header = "gems";
            break;
        case Kind::Res:
            // A material has no place in the header and gets its own flow from the same starting
            // point. Without that controller it is shown nowhere, and the claim goes on.
            if (creatorMaterialController) {
                co_await creatorMaterialController->ShowCreatorMaterialGainedFlow(
                    reward.ItemData, reward.ResourceAmount, ct, position);
            }
            co_return;
        default:
            co_return;
    }
    // A local copy, so the spawner stays alive while its flyer is awaited.
    const auto effects = effectSpawner;
    auto* target = resourceHeaderPresenter ? resourceHeaderPresenter->GetResourceTransform(header) : nullptr;
    // Without a spawner or a landing place there is nothing to animate. The flight is just the
    // display of a reward, so skipping it holds nothing up.
    if (!effects || target == nullptr) {
        co_return;
    }
    auto sprite = resourceSpriteCatalog && !reward.ItemData.empty()
                      ? resourceSpriteCatalog->Resolve(reward.ItemData)
                      : nullptr;
    auto* flyer =
        effects->SpawnFlyer(Definition::ConvertTypeToInt(reward.resourceType), reward.ResourceAmount,
                            position, target->Position(), std::move(sprite), {}, ct);
    if (flyer != nullptr) {
        co_await flyer->ToTask();
    }
}

Platform::Async::Task<> TaskPopup::FlyLevelIconToVisualProgressionBar(TaskPtr task, GameObject* targetCard,
                                                                      TaskCompletionHandle handle) {
    // No token is passed in, so the waits are tied to the life of this screen.
    const auto ct = GetCancellationTokenOnDestroy();
    const ObjectRef<TaskPopup> self(this);
    const ObjectRef<GameObject> card(targetCard);
    // `targetCard` may be null. Both references are then empty, and the steps that need the card
    // are skipped one by one while the bar and the rewards still play.
    const ObjectRef<TaskCardPresenter> presenter(card ? card->GetComponent<TaskCardPresenter>() : nullptr);
    if (presenter) {
        co_await presenter->HandleTaskEnding();
    }
    co_await Platform::Async::Delay(150, ct);
    auto* preview = visualPreviewParent.Get();
    // The badge flies as a child of the object two levels above the picture's parent. If either
    // level is missing, the flight is left out.
    auto* flierParent =
        preview != nullptr && preview->Parent() != nullptr ? preview->Parent()->Parent() : nullptr;
    if (presenter && flierParent != nullptr && LevelFlierAnchor) {
        co_await presenter->DoLevelFlight(LevelFlierAnchor->Position(), *flierParent);
    }
    if (!self) {
        co_return;
    }
    // The task is recorded as completed already, so the count stands for the bar's new value.
    if (auto* manager = taskManager.get(); manager != nullptr && chainProgSlider && task) {
        const auto [completed, all] = manager->GetCompletedAndAll(task->Type());
        // Guards the division for a chain with no tasks. The casts matter as well: 3 of 5 must
        // give 0.6, where integer division would give 0.
        if (all > 0) {
            auto tween =
                Platform::Tween::SliderValue(*chainProgSlider,
                                             static_cast<float>(completed) / static_cast<float>(all), 0.4158F)
                    .SetLink(chainProgSlider->GetGameObject());
            // Not awaited: the bar slides while the card begins to shrink. The link set above ties
            // the tween to the slider's object.
            Platform::Async::Forget(Platform::Tween::ToTask(tween, ct));
        }
    }
    co_await Platform::Async::Delay(31, ct);
    if (card) {
        // 1 / 0.75 is about 1.33 per second, so a curve running from 0 to 1 takes the full 0.75
        // seconds of transitionToPopupSpeed, which is in effect a duration.
        AddBumpEffect(*card, 1.0F / transitionToPopupSpeed, shrinkCurve, -1);
    }
    const Vector3 from = card ? card->GetTransform().Position() : GetTaskCardPositionOrCentre(*task);
    if (handle.RewardsPendingHandle) {
        handle.RewardsPendingHandle->Dispose();
    }
    co_await PlayTaskRewardResourceGainAnimation(from, std::move(handle.ResourceRewards), ct);
    // 0.75 * 500 gives 375 milliseconds, half the shrink time, counted from the landing of the
    // rewards.
    co_await Platform::Async::Delay(static_cast<int>(transitionToPopupSpeed * 500.0F), ct);
}

Platform::Async::Task<> TaskPopup::TryShowConversation(TaskPtr task, Platform::Async::CancellationToken ct) {
    if (task && !task->StartingConversation.empty()) {
        co_await ShowConversation(task->StartingConversation, ct);
    }
}

// The token is left unnamed because it is not used: once opened, the conversation is waited for
// until its popup task ends. Without a UI controller the method ends at once and the flow
// continues.
Platform::Async::Task<> TaskPopup::ShowConversation(std::string node,
                                                    Platform::Async::CancellationToken /*ct*/) {
    if (uiController) {
        // Named first: a temporary payload inside the awaited call is not kept safely across the suspension.
        std::any payload = Conversation::ConversationPresenter::Payload{std::move(node)};
        const auto shown = uiController->ShowPopupTask(ConversationPopup, std::move(payload));
        co_await shown;
    }
}

void TaskPopup::RefreshAfterCompletion() {
    SetPlayButtonActive(PlayButtonMayShow());
    // Fetched once, so the cards and the map pins are built from the same set of tasks.
    const auto tasks = ActiveNormalTasks();
    // The rebuild also ends the running claim's lock, so another claim can begin while the caller
    // still waits for flyers or level-ups.
    PopulateTaskList(tasks);
    UpdateMapTickers(tasks);
    UpdateHouses();
    UpdateMapVisualProgression();
}

// The steps are awaited in turn, so the check that may close the meta view comes after the
// level-up popups and the queued steps have ended. A missing service skips its own step and leaves
// the others in place.
Platform::Async::Task<> TaskPopup::FinishCompletion(Platform::Async::CancellationToken ct) {
    if (playerLevelFlowController) {
        co_await playerLevelFlowController->FlushLevelUpPopups(ct);
    }
    if (taskCompletionFlowController) {
        co_await taskCompletionFlowController->ExecutePostFlowTasks();
    }
    if (infoManager) {
        infoManager->CloseMetaIfNoTaskActivity();
    }
}

bool TaskPopup::MetaViewActive() const {
    const auto* metaView = infoManager ? infoManager->GetMetaView() : nullptr;
    // A main screen without a meta view counts as active too. ActiveInHierarchy also takes the
    // parents into account, so a meta view under a hidden parent counts as closed.
    return metaView == nullptr || metaView->ActiveInHierarchy();
}

std::vector<std::string> TaskPopup::ActiveTaskPopups() const {
    std::vector<std::string> names;
    if (!uiController) {
        return names;
    }
    // The names come back in this fixed order. The visual progression viewer is not among them, so
    // its reveal does not count as a task popup here.
    for (const char* name :
         {ConversationPopup, TaskCompletePopup::PopupName,
          Gameplay::Tasks::UI::DeliveryRequestPopup::PopupName, TownMap::HouseUnlockView::PopupName}) {
        // Existence is tested first, so the active state is asked just for popups the controller
        // knows.
        if (uiController->DoesPopupExist(name) && uiController->IsPopupActive(name)) {
            names.emplace_back(name);
        }
    }
    return names;
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
