/*
 * Plays the reveal of one claimed task and then completes the task. SetupAndLaunch loads the
 * chain's picture and a flyer per wanted item, waits for a tap, zooms to the new piece, runs the
 * flyers and zooms out; FinishReveal then has the completion recorded, through TaskPopup when
 * there is one, and Celebrate follows for the chain's last task. The steps share
 * currentVisualObject, currentFlyer and targetUnlock, which have to be set before the flyers are
 * loaded. Scene objects can vanish while a coroutine waits, so ObjectRef handles are held across
 * waits and tested before use.
 */
#include "Quillmoor/VisualProgression/VisualProgressionViewer.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletionFlowController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/UI/ChainFinishPopup.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/VisualProgression/ProgressionViewFlyer.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Quillmoor/VisualProgression/TransitionFader.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::Color;

// The active pieces below `root`, depth first, the root itself not among them.
void CollectPieces(const Transform& root, std::vector<Transform*>& pieces) {
    for (int index = 0; index < root.ChildCount(); ++index) {
        auto* child = root.GetChild(index);
        // An inactive child is passed over with everything below it, so it takes no place in the
        // numbering that MatchVisualsToState builds on this order.
        if (child == nullptr || !child->GetGameObject().ActiveSelf()) {
            continue;
        }
        pieces.push_back(child);
        CollectPieces(*child, pieces);
    }
}

// The colour is written whole, so a tint on the piece's image gives way to white. A piece without
// an Image is left as it is, though it still counts as a level.
void SetPieceAlpha(Transform& piece, float alpha) {
    if (auto* image = piece.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(1, 1, 1, alpha));
    }
}

// The tween is linked to the graphic's object and its task to the token, so either the object's
// end or a cancellation can stop it. ColorTo, ScaleTo and MoveTo are built the same way.
Platform::Async::Task<> FadeAlpha(Platform::Ui::Graphic& graphic, float alpha, float duration,
                                  Platform::Async::CancellationToken ct) {
    auto tween = Platform::Tween::Fade(graphic, alpha, duration).SetLink(graphic.GetGameObject());
    return Platform::Tween::ToTask(tween, ct);
}

Platform::Async::Task<> ColorTo(Platform::Ui::Graphic& graphic, Color color, float duration,
                                Platform::Async::CancellationToken ct) {
    auto tween = Platform::Tween::ColorTo(graphic, color, duration).SetLink(graphic.GetGameObject());
    return Platform::Tween::ToTask(tween, ct);
}

Platform::Async::Task<> ScaleTo(Transform& transform, float scale, float duration,
                                const Platform::Tween::AnimationCurve& curve,
                                Platform::Async::CancellationToken ct) {
    auto tween =
        Platform::Tween::Scale(transform, scale, duration).SetEase(curve).SetLink(transform.GetGameObject());
    return Platform::Tween::ToTask(tween, ct);
}

Platform::Async::Task<> MoveTo(Transform& transform, Vector3 position, float duration,
                               const Platform::Tween::AnimationCurve& curve,
                               Platform::Async::CancellationToken ct) {
    auto tween = Platform::Tween::Move(transform, position, duration)
                     .SetEase(curve)
                     .SetLink(transform.GetGameObject());
    return Platform::Tween::ToTask(tween, ct);
}

// The pivot tween of a zoom: the picture's world position stays where it was at the start.
Platform::Tween::Tween PivotHeld(Platform::Ui::RectTransform& picture, Vector2 pivot, float duration) {
    const Vector3 held = picture.GetTransform().Position();
    Transform* transform = &picture.GetTransform();
    // The picture scales about its pivot, so moving the pivot chooses the spot to zoom on, and
    // writing the position back on each update keeps the picture from sliding. The lambda holds a
    // raw Transform pointer; Zoom and ZoomOut link the whole sequence to the picture's object,
    // which ties the tween's life to it.
    return Platform::Tween::Pivot(picture, pivot, duration).OnUpdate([transform, held] {
        transform->SetPosition(held);
    });
}

// Falls back to 1 for a missing canvas or a factor not above zero, since CelebrationSteps divides
// by the result.
float CanvasScale(const GameObject& object) {
    const auto* canvas = object.GetComponentInParent<Platform::Ui::Canvas>(true);
    return canvas != nullptr && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0F;
}

}  // namespace

// Each service may be null except as far as effectSpawner goes, which is handed on to the flyers
// untested: the other services are tested where they are used, and a missing one drops its own
// step while the flow goes on.
void VisualProgressionViewer::Setup(
    std::shared_ptr<Haptics::IHapticsController> hapticsController_,
    std::shared_ptr<PlayerProfile::IPlayerProfileController> playerProfileController_,
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController_,
    std::shared_ptr<Gameplay::Tasks::ITasksAnalyticsController> tasksAnalyticsController_,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_,
    std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController_,
    std::shared_ptr<Gameplay::Tasks::ITaskCompletionFlowController> taskCompletionFlowController_,
    std::shared_ptr<VisualEffects::IEffectSpawner> effectSpawner_,
    std::shared_ptr<PlayerResources::IResourceManager> resourceManager_,
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager_,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial_,
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager_) {
    hapticsController = std::move(hapticsController_);
    playerProfileController = std::move(playerProfileController_);
    taskController = std::move(taskController_);
    tasksAnalyticsController = std::move(tasksAnalyticsController_);
    itemSettingsAggregate = std::move(itemSettingsAggregate_);
    playerLevelFlowController = std::move(playerLevelFlowController_);
    taskCompletionFlowController = std::move(taskCompletionFlowController_);
    effectSpawner = std::move(effectSpawner_);
    resourceManager = std::move(resourceManager_);
    taskManager = std::move(taskManager_);
    tutorial = std::move(tutorial_);
    infoManager = std::move(infoManager_);
}

// Pieces are matched to tasks by position, not by name: the piece at index 1 of chain
// "GardenRenovates" is level 2 and asks about task "GardenRenovates2". overrideComplete shows one
// level as done before taskController reports it; levels start at 1, so -1 overrides none.
void VisualProgressionViewer::MatchVisualsToState(const Gameplay::Tasks::ITaskController& taskController,
                                                  std::string_view chainType, GameObject& picture,
                                                  int32_t overrideComplete) {
    std::vector<Transform*> pieces;
    CollectPieces(picture.GetTransform(), pieces);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto level = static_cast<int32_t>(index + 1);
        const std::string taskId = std::string(chainType) + std::to_string(level);
        const bool shown = level == overrideComplete || taskController.IsTaskCompleted(taskId);
        SetPieceAlpha(*pieces[index], shown ? 1.0F : 0.0F);
    }
}

void VisualProgressionViewer::RevealAll(GameObject& picture) {
    std::vector<Transform*> pieces;
    CollectPieces(picture.GetTransform(), pieces);
    for (auto* piece : pieces) {
        SetPieceAlpha(*piece, 1.0F);
    }
}

// Returns false with nothing created when the manager, the template or the parent is missing. On
// success currentVisualObject is the new copy with its direct children transparent, and
// SetupAndLaunch then lets MatchVisualsToState bring back the finished ones.
bool VisualProgressionViewer::LoadVisuals(std::string_view chainType) {
    auto* manager = taskManager.get();
    auto* templateObject =
        manager != nullptr ? manager->GetVisualTemplate(chainType).GetOrElse(nullptr) : nullptr;
    auto* parent = TaskVisualParent.Get();
    if (templateObject == nullptr || parent == nullptr) {
        return false;
    }
    auto* picture = Platform::Engine::Object::Instantiate(*templateObject, parent);
    picture->SetName(std::string(chainType));
    picture->SetActive(true);
    // Centred so that Zoom starts from the middle; ZoomOut brings the pivot back to this same
    // point.
    if (auto* rect = picture->GetComponent<Platform::Ui::RectTransform>()) {
        rect->SetPivot(Vector2(0.5F, 0.5F));
    }
    currentVisualObject = picture;
    auto& transform = picture->GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        SetPieceAlpha(*transform.GetChild(index), 0.0F);
    }
    return true;
}

// Needs currentVisualObject and targetUnlock already set, because the flyer is given its target
// piece here; without a picture no flyer is made. A null item is accepted and flies under the coin
// sprite.
void VisualProgressionViewer::LoadFlyer(const std::shared_ptr<const Gameplay::Data::ItemData>& item) {
    auto* templateObject = flyerItemTemplate.Get();
    auto* parent = FlyerParent.Get();
    auto* picture = currentVisualObject.Get();
    if (templateObject == nullptr || parent == nullptr || picture == nullptr) {
        return;
    }
    auto* object = Platform::Engine::Object::Instantiate(*templateObject, parent);
    object->SetActive(true);
    auto* flyer = object->GetComponent<ProgressionViewFlyer>();
    if (flyer == nullptr) {
        Platform::Engine::Object::Destroy(object);
        return;
    }
    flyer->effects = effectSpawner;
    auto& transform = object->GetTransform();
    if (item) {
        if (infoManager) {
            infoManager->SpawnItemIcons(transform, *item);
        }
    } else if (auto* image = object->GetComponent<Platform::Ui::Image>()) {
        // An item the catalogue does not know still flies, as coins.
        if (resourceManager) {
            image->SetSprite(
                resourceManager->ResolveResourceSprite(PlayerResources::IResourceManager::CoinsId));
        }
        image->SetColor(Color::White());
    }
    auto& pictureTransform = picture->GetTransform();
    if (targetUnlock >= 0 && targetUnlock < pictureTransform.ChildCount()) {
        flyer->targetTransform = pictureTransform.GetChild(targetUnlock);
    }
    currentFlyer->emplace_back(flyer);
    // The flyers wait in a row, centred on the parent.
    const auto count = static_cast<float>(currentFlyer->size());
    // Each new flyer moves the whole row, 200 units apart: one waits at 0, two at -100 and 100,
    // three at -200, 0 and 200. The count takes in flyers already destroyed, whose places stay
    // empty.
    for (std::size_t index = 0; index < currentFlyer->size(); ++index) {
        if (auto* waiting = (*currentFlyer)[index].Get()) {
            const float x = (static_cast<float>(index) - (count - 1) / 2) * 200.0F;
            waiting->GetTransform().SetLocalPosition(Vector3(x, 0, 0));
        }
    }
}

Platform::Async::Task<> VisualProgressionViewer::WaitForScreenTap() {
    Platform::Async::TaskCompletionSource<> tapped;
    std::vector<std::pair<ObjectRef<Platform::Ui::Button>, Platform::Ui::UiEvent<>::ListenerId>> listeners;
    // A tap on any button found here ends the wait, and the first one wins: TrySetResult lets
    // later taps pass without effect. Buttons added after this loop are not listened to.
    for (auto* button : GetGameObject().GetComponentsInChildren<Platform::Ui::Button>()) {
        listeners.emplace_back(button,
                               button->OnClick().AddListener([tapped]() mutable { tapped.TrySetResult(); }));
    }
    co_await tapped.GetTask();
    // The listeners come off after the tap, or they would pile up with each launch. A button
    // destroyed during the wait is skipped.
    for (auto& [button, id] : listeners) {
        if (auto* live = button.Get()) {
            live->OnClick().RemoveListener(id);
        }
    }
}

// The fades are collected first and awaited together, so the flyers drop at once and the method
// ends with the slowest of them.
Platform::Async::Task<> VisualProgressionViewer::HideFlyers() {
    std::vector<Platform::Async::Task<>> drops;
    for (const auto& flyer : *currentFlyer) {
        if (auto* live = flyer.Get()) {
            drops.push_back(live->FadeOut());
        }
    }
    co_await Platform::Async::WhenAll(std::move(drops));
}

Platform::Async::Task<> VisualProgressionViewer::AnimateFlyers() {
    const ObjectRef<VisualProgressionViewer> self(this);
    // A copy is walked because the loop is suspended between flyers, and a change to currentFlyer
    // meanwhile would shift the indices under it.
    const auto flyers = *currentFlyer;
    std::vector<Platform::Async::Task<>> landings;
    for (std::size_t index = 0; index < flyers.size(); ++index) {
        const bool last = index + 1 == flyers.size();
        if (auto* flyer = flyers[index].Get()) {
            landings.push_back(flyer->Animate(last));
        }
        // Flyers leave 1110 ms apart: of three, the second goes after 1110 ms and the third after
        // 2220, with no pause behind the last. A flyer that is gone still costs its pause. Flights
        // may overlap, so the landings are awaited together after the loop.
        if (!last) {
            co_await Platform::Async::Delay(1110);
        }
    }
    co_await Platform::Async::WhenAll(std::move(landings));
}

// Gives the piece's place in the picture as a 0 to 1 pivot, held far enough from the edges that
// the zoomed picture still reaches half its old size to each side of the pivot. For zoom 2 the
// margin is 0.25: a piece at x -270 in a rectangle from -450, 900 wide, lies at 0.2 and is moved
// to 0.25, which leaves 0.25 * 900 * 2 = 450 units to the left. A zoom of 1 or less gives a margin
// of 0.5, so the pivot stays central.
Vector2 VisualProgressionViewer::ZoomPivot(const Platform::Ui::RectTransform& picture, const Transform& piece,
                                           float zoomAmount) {
    const Vector3 local = picture.GetTransform().InverseTransformPoint(piece.Position());
    const auto rect = picture.GetRect();
    const float margin = zoomAmount > 0 ? std::min(0.5F / zoomAmount, 0.5F) : 0.5F;
    auto normalised = [margin](float value, float min, float size) {
        const float place = size > 0 ? std::clamp((value - min) / size, 0.0F, 1.0F) : 0.5F;
        return std::clamp(place, margin, 1.0F - margin);
    };
    return Vector2(normalised(local.x, rect.x, rect.width), normalised(local.y, rect.y, rect.height));
}

Platform::Async::Task<> VisualProgressionViewer::Zoom(Platform::Ui::RectTransform& picture,
                                                      float zoomAmount) {
    auto& transform = picture.GetTransform();
    if (targetUnlock < 0 || targetUnlock >= transform.ChildCount()) {
        co_return;
    }
    const Vector2 pivot = ZoomPivot(picture, *transform.GetChild(targetUnlock), zoomAmount);
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    // Both tweens start at 0 and last ZoomDuration, so the pivot reaches the piece just as the
    // scale reaches its full amount.
    sequence.Insert(0.0F, PivotHeld(picture, pivot, ZoomDuration));
    sequence.Insert(0.0F, Platform::Tween::Scale(transform, zoomAmount, ZoomDuration));
    sequence.SetLink(transform.GetGameObject());
    co_await Platform::Tween::ToTask(sequence);
}

// Takes the picture back to scale 1 and a centred pivot in one second. Both tweens are linear, so
// pivot and scale keep in step on the way.
Platform::Async::Task<> VisualProgressionViewer::ZoomOut(Platform::Ui::RectTransform& picture) {
    auto& transform = picture.GetTransform();
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    sequence.Insert(0.0F,
                    PivotHeld(picture, Vector2(0.5F, 0.5F), 1.0F).SetEase(Platform::Tween::Ease::Linear));
    sequence.Insert(0.0F,
                    Platform::Tween::Scale(transform, 1.0F, 1.0F).SetEase(Platform::Tween::Ease::Linear));
    sequence.SetLink(transform.GetGameObject());
    co_await Platform::Tween::ToTask(sequence);
}

// Goes by what hangs under FlyerParent rather than by currentFlyer, which SetupAndLaunch has
// already emptied when FinishReveal calls this.
void VisualProgressionViewer::ClearFlyers() {
    if (auto* parent = FlyerParent.Get()) {
        for (int index = 0; index < parent->ChildCount(); ++index) {
            Platform::Engine::Object::Destroy(parent->GetChild(index)->GetGameObject());
        }
    }
}

// Without a fader in the scene this ends at once, and the callers swap their screens with no
// transition.
Platform::Async::Task<> VisualProgressionViewer::Fade(bool fadeIn) {
    if (auto* fader = TransitionFader::instance) {
        co_await fader->Fade(fadeIn);
    }
}

Platform::Async::Task<> VisualProgressionViewer::SetupAndLaunch(
    std::shared_ptr<Gameplay::Tasks::TaskData> task, Platform::Async::CancellationToken ct) {
    if (!task) {
        co_return;
    }
    const ObjectRef<VisualProgressionViewer> self(this);
    auto* manager = taskManager.get();
    const std::string chain = task->Type();
    const auto [completedBefore, total] =
        manager != nullptr ? manager->GetCompletedAndAll(chain) : std::pair<int32_t, int32_t>{0, 0};
    // Worked out before the task is completed, as the counts are those from before it: with 4
    // tasks and 3 completed, 4 == 3 + 1 makes this the last. Without a manager both counts are 0
    // and the task is not taken as the last.
    const bool last = total == completedBefore + 1;

    // What an earlier launch left is dropped first: LoadVisuals can fail without setting
    // currentVisualObject, and LoadFlyer only appends to the list.
    currentVisualObject = nullptr;
    currentFlyer->clear();
    if (auto* prompt = TapInstructionText.Get()) {
        auto color = prompt->GetColor();
        color.a = 0;
        prompt->SetColor(color);
    }
    bool shown = LoadVisuals(chain);
    targetUnlock = task->Level() - 1;
    // Levels count from 1 and children from 0, so level 3 becomes index 2 and needs at least three
    // children. Out of range, the picture just made is destroyed and the task takes the path
    // without a reveal.
    if (shown && (targetUnlock < 0 || targetUnlock >= currentVisualObject->GetTransform().ChildCount())) {
        Platform::Engine::Object::Destroy(currentVisualObject.Get());
        currentVisualObject = nullptr;
        shown = false;
    }
    if (!shown) {
        // Without its picture the task would stay claimable and its chain stuck: it completes unseen.
        TWDebug::LogWarning("No renovation picture piece for chain " + chain + " level " +
                            std::to_string(task->Level()) + "; the task is completed without its reveal");
        co_await FinishReveal(task, last, ct);
        co_return;
    }
    auto* picture = currentVisualObject.Get();
    if (taskController) {
        MatchVisualsToState(*taskController, chain, *picture, -1);
    }
    // Runs after the picture and targetUnlock are in place, since LoadFlyer reads both. An item
    // without settings is passed as null and still gets its flyer.
    for (const auto& wanted : task->WantedItems()) {
        LoadFlyer(itemSettingsAggregate ? itemSettingsAggregate->GetItemSettings(wanted).GetOrElse(nullptr)
                                        : nullptr);
    }
    co_await Fade(true);
    // The viewer may be destroyed while the fade is awaited, so its members are touched only if
    // self still resolves. It is then switched on between the two fades, which hides the change of
    // screens.
    if (!self) {
        co_return;
    }
    GetGameObject().SetActive(true);
    co_await Fade(false);
    auto* popup = TaskPopup::instance;
    if (popup != nullptr) {
        popup->UpdateTaskListAndVisual();
    }

    const auto tap = WaitForScreenTap();
    if (auto* prompt = TapInstructionText.Get()) {
        Platform::Async::Forget(FadeAlpha(*prompt, 1.0F, 0.5F, ct));
    }
    // One source serves the pulses of all the flyers; it is cancelled right after the tap, so that
    // the pulse does not run against the fade in HideFlyers.
    Platform::Async::CancellationTokenSource pulse;
    for (const auto& flyer : *currentFlyer) {
        if (auto* live = flyer.Get()) {
            Platform::Async::Forget(live->PrePulseWhile(pulse.Token()));
        }
    }
    co_await tap;
    if (hapticsController) {
        hapticsController->Play(Haptics::HapticType::MediumImpact);
    }
    pulse.Cancel();
    if (auto* prompt = TapInstructionText.Get()) {
        Platform::Async::Forget(FadeAlpha(*prompt, 0.0F, 0.5F, ct));
    }
    co_await HideFlyers();
    const ObjectRef<GameObject> pictureRef(picture);
    if (auto* rect = pictureRef ? pictureRef->GetComponent<Platform::Ui::RectTransform>() : nullptr) {
        co_await Zoom(*rect, ZoomAmount);
    }
    // PostZoomDelay is in seconds and Delay takes milliseconds: 0.5 would wait 500.
    co_await Platform::Async::Delay(static_cast<int>(PostZoomDelay * 1000.0F), ct);
    co_await AnimateFlyers();
    if (tasksAnalyticsController) {
        tasksAnalyticsController->SendTaskVisualProgressionTapped(*task);
    }
    co_await Platform::Async::Delay(1150, ct);
    // The component is looked up again through the handle, because the picture may have gone
    // during the flight and the delays.
    if (auto* rect = pictureRef ? pictureRef->GetComponent<Platform::Ui::RectTransform>() : nullptr) {
        co_await ZoomOut(*rect);
    }
    co_await Platform::Async::Delay(1000, ct);
    co_await Fade(true);
    if (!self) {
        co_return;
    }
    // Read again, as the popup found before the tap may have been replaced or removed since.
    popup = TaskPopup::instance;
    auto* preview = popup != nullptr ? popup->visualPreviewParent.Get() : nullptr;
    if (last) {
        if (preview != nullptr) {
            RevealAll(preview->GetGameObject());
        }
    } else {
        Platform::Engine::Object::Destroy(pictureRef.Get());
        // The task is completed only in FinishReveal, so taskController does not count it yet;
        // passing its level as the override shows it in the popup's preview now. After level 2,
        // pieces 1 and 2 are opaque and piece 3 stays hidden.
        if (preview != nullptr && preview->ChildCount() > 0 && taskController) {
            MatchVisualsToState(*taskController, chain, preview->GetChild(0)->GetGameObject(), task->Level());
        }
    }
    for (const auto& flyer : *currentFlyer) {
        if (auto* live = flyer.Get()) {
            Platform::Engine::Object::Destroy(live->GetGameObject());
        }
    }
    currentFlyer->clear();
    GetGameObject().SetActive(false);
    co_await Fade(false);
    co_await FinishReveal(task, last, ct);
}

// Serves both the full reveal and the path without a picture. With no TaskPopup the manager
// completes and grants the task directly, and there is no icon flight, conversation or
// celebration.
Platform::Async::Task<> VisualProgressionViewer::FinishReveal(std::shared_ptr<Gameplay::Tasks::TaskData> task,
                                                              bool last,
                                                              Platform::Async::CancellationToken ct) {
    const ObjectRef<VisualProgressionViewer> self(this);
    auto* popup = TaskPopup::instance;
    if (popup == nullptr) {
        if (auto* manager = taskManager.get()) {
            static_cast<void>(manager->CompleteAndGrant(task, true));
        }
        co_return;
    }
    const ObjectRef<TaskPopup> popupRef(popup);
    // Completed and paid in one save before anything flies, so a quit from here on loses nothing.
    auto handle = popup->ExecuteSynchronousTaskCompletion(task);
    // A handle that is not completed ends the flow here, before an icon flies for a task that did
    // not go through.
    if (!handle.Completed) {
        co_return;
    }
    // Copied out before the handle is moved into the flight call below, because the conversation
    // still needs it afterwards.
    auto next = handle.NextTask;
    GameObject* card = popup->FindTaskCard(*task).GetOrElse(nullptr);
    co_await popup->FlyLevelIconToVisualProgressionBar(task, card, std::move(handle));
    if (!popupRef) {
        co_return;
    }
    co_await popupRef->TryShowConversation(next, ct);
    if (!self || !popupRef) {
        co_return;
    }
    // The task list is put away for the celebration; CelebrationSteps shows it again once its
    // popup has closed.
    if (last) {
        if (auto* list = popupRef->content.Get()) {
            list->GetGameObject().SetActive(false);
        }
    }
    ClearFlyers();
    // The play button comes back here only when no celebration follows; otherwise CelebrationSteps
    // restores it near its end.
    if (!last) {
        RestorePlayButton();
        co_return;
    }
    co_await Platform::Async::Delay(1000, ct);
    co_await Celebrate(ct);
}

Vector3 VisualProgressionViewer::ViewportToWorld(float x, float y) const {
    // The viewer covers the screen, so its rectangle is the viewport.
    const auto* rect = GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    if (rect == nullptr) {
        return GetTransform().Position();
    }
    // x and y run from 0 to 1 from the rectangle's lower corner: with a height of 2000 starting at
    // -1000, y 0.17 gives -660 and y 0.5 gives 0. z is flattened to 0 to match the positions set
    // in CelebrationSteps.
    const auto area = rect->GetRect();
    auto world = GetTransform().TransformPoint(Vector3(area.x + area.width * x, area.y + area.height * y, 0));
    world.z = 0;
    return world;
}

// Wraps CelebrationSteps so that its clean-up runs on a normal end, an early return and an
// exception alike. The reward and the bar are taken as handles beforehand, since the popup may be
// gone afterwards, and celebrating_ is reset only if the viewer still exists. A failure is kept
// until the clean-up is done and then passed on to the caller.
Platform::Async::Task<> VisualProgressionViewer::Celebrate(Platform::Async::CancellationToken ct) {
    const ObjectRef<VisualProgressionViewer> self(this);
    auto* popup = TaskPopup::instance;
    const ObjectRef<GameObject> reward(popup != nullptr ? popup->rewardObject.Get() : nullptr);
    const ObjectRef<Platform::Ui::Slider> bar(popup != nullptr ? popup->chainProgSlider.Get() : nullptr);
    celebrating_ = true;
    std::exception_ptr failure;
    try {
        co_await CelebrationSteps(ct);
    } catch (...) {
        failure = std::current_exception();
    }
    // The chain bar and the reward are put back whichever way it ends; they used to wait for a reload.
    if (bar) {
        bar->GetTransform().SetLocalScale(Vector3(1, 1, 1));
    }
    if (reward) {
        reward->SetActive(true);
    }
    if (self) {
        celebrating_ = false;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Platform::Async::Task<> VisualProgressionViewer::CelebrationSteps(Platform::Async::CancellationToken ct) {
    auto* popup = TaskPopup::instance;
    auto* templateObject = unlockPopup.Get();
    auto* reward = popup != nullptr ? popup->rewardObject.Get() : nullptr;
    auto* parent = GetTransform().Parent();
    // All four are needed, and the test stands before the first change to the screen, so a missing
    // one leaves nothing to undo.
    if (popup == nullptr || templateObject == nullptr || reward == nullptr || parent == nullptr) {
        co_return;
    }
    const ObjectRef<TaskPopup> popupRef(popup);
    const ObjectRef<GameObject> rewardRef(reward);
    const ObjectRef<Platform::Ui::Slider> bar(popup->chainProgSlider.Get());
    if (bar) {
        auto shrink = Platform::Tween::Scale(bar->GetTransform(), 0.0F, 0.5F).SetLink(bar->GetGameObject());
        Platform::Async::Forget(Platform::Tween::ToTask(shrink, ct));
    }
    const Vector3 start = reward->GetTransform().Position();
    auto* instance = Platform::Engine::Object::Instantiate(*templateObject, parent);
    auto* finish = instance->GetComponent<Items::UI::ChainFinishPopup>();
    auto* target = finish != nullptr ? finish->targetImage.Get() : nullptr;
    auto* burst = finish != nullptr ? finish->burstImage.Get() : nullptr;
    auto* background = finish != nullptr ? finish->bgImage.Get() : nullptr;
    auto* map = finish != nullptr ? finish->mapImage.Get() : nullptr;
    if (target == nullptr || burst == nullptr || background == nullptr || map == nullptr) {
        TWDebug::LogWarning("The chain's celebration popup lacks its pictures; it is skipped");
        Platform::Engine::Object::Destroy(instance);
        co_return;
    }
    const ObjectRef<GameObject> popupObject(instance);
    // Sizes are in canvas units, so the reward's size is converted between the two canvases to
    // look the same on screen. With scale factors 2 and 1 the ratio is 2: a reward of 160 becomes
    // a target of 320 and a burst of 640.
    const float ratio = CanvasScale(*reward) / CanvasScale(*instance);
    instance->SetActive(true);
    background->SetRaycastTarget(false);
    target->GetTransform().SetPosition(Vector3(start.x, start.y, 0));
    burst->GetTransform().SetPosition(Vector3(start.x, start.y, 0));
    const auto* rewardRect = reward->GetComponent<Platform::Ui::RectTransform>();
    const Vector2 size = rewardRect != nullptr ? rewardRect->SizeDelta() : Vector2(160, 160);
    if (auto* rect = target->GetGameObject().GetComponent<Platform::Ui::RectTransform>()) {
        rect->SetSizeDelta(size * ratio);
    }
    if (auto* rect = burst->GetGameObject().GetComponent<Platform::Ui::RectTransform>()) {
        rect->SetSizeDelta(size * (ratio * 2));
    }
    if (const auto* rewardImage = reward->GetComponent<Platform::Ui::Image>()) {
        target->SetSprite(rewardImage->GetSprite());
    }
    // Hidden only after its position, size and sprite have been read, so the popup's target image
    // takes its place without a visible jump.
    reward->SetActive(false);
    target->SetColor(Color::White());
    Platform::Async::Forget(ColorTo(*background, Color(0, 0, 0, 0.8F), 0.4F, ct));
    co_await ScaleTo(target->GetTransform(), 1.0F, 0.4F, bumbCurve, ct);
    // The move is left running and the scale is awaited; both last 0.8 seconds, so the steps after
    // it find the image in place. The pairs further down work the same way.
    Platform::Async::Forget(
        MoveTo(target->GetTransform(), ViewportToWorld(0.5F, 0.17F), 0.8F, moveCurve, ct));
    co_await ScaleTo(target->GetTransform(), 2.0F, 0.8F, scaleCurve, ct);
    // target, burst, background and map are raw pointers into the popup, so the popup is tested
    // after the wait and before they are used again.
    if (!popupObject) {
        co_return;
    }
    auto* openedObject =
        Platform::Engine::Object::Instantiate(target->GetGameObject(), target->GetTransform().Parent(), true);
    // The copy is larger than the closed picture: that one has just reached scale 2, so this one
    // stands at 2.6. It starts transparent and fades in while the target fades out over the same
    // 0.6 seconds.
    openedObject->GetTransform().SetLocalScale(target->GetTransform().LocalScale() * 1.3F);
    auto* opened = openedObject->GetComponent<Platform::Ui::Image>();
    opened->SetSprite(openedSprite);
    opened->SetColor(Color(1, 1, 1, 0));
    Platform::Async::Forget(ColorTo(*opened, Color::White(), 0.6F, ct));
    co_await ColorTo(*target, Color(1, 1, 1, 0), 0.6F, ct);
    if (hapticsController) {
        hapticsController->Play(Haptics::HapticType::Success);
    }
    map->SetColor(Color::White());
    map->GetTransform().SetAsLastSibling();
    Platform::Async::Forget(MoveTo(map->GetTransform(), ViewportToWorld(0.5F, 0.55F), 0.8F, moveCurve, ct));
    co_await ScaleTo(map->GetTransform(), 3.0F, 0.8F, scaleCurve, ct);
    if (!popupObject) {
        co_return;
    }
    burst->GetTransform().SetPosition(map->GetTransform().Position());
    burst->GetTransform().SetLocalScale(burst->GetTransform().LocalScale() * 3.0F);
    co_await ColorTo(*burst, Color::White(), 0.78F, ct);
    for (auto* text : {finish->titleText.Get(), finish->continueText.Get()}) {
        if (text != nullptr) {
            Platform::Async::Forget(ColorTo(*text, Color::White(), 0.84F, ct));
        }
    }
    // Switched off when the popup was shown and turned on only now, so the background takes no
    // taps while the pictures are still moving. The 840 ms wait below covers the 0.84 second fade
    // of the texts.
    background->SetRaycastTarget(true);
    co_await Platform::Async::Delay(840, ct);
    // Polled once a frame until the popup is switched off or destroyed; either one lets the flow
    // go on.
    while (popupObject && popupObject->ActiveSelf()) {
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
    }
    if (playerProfileController) {
        // Only failures derived from std::exception are held back here; anything else goes up to
        // Celebrate, which tidies and rethrows it.
        try {
            co_await playerProfileController->RunFTUEFlow(ct);
        } catch (const std::exception& failure) {
            // The town can be named later; the celebration is not held up by it.
            TWDebug::LogWarning(std::string("The town naming after the finished chain did not end: ") +
                                failure.what());
        }
    }
    co_await Platform::Async::Delay(200, ct);
    co_await Fade(true);
    if (!popupRef) {
        co_return;
    }
    // Between the two fades the list, the map and the preview are brought up to date and the bar
    // and the reward put back, so the second fade opens on the finished state. Celebrate sets the
    // bar and the reward once more, to the same values.
    if (auto* list = popupRef->content.Get()) {
        list->GetGameObject().SetActive(true);
    }
    auto* manager = taskManager.get();
    // Without a manager the argument is true, the same as when the manager is not on a visual
    // task.
    popupRef->ToggleMap(manager == nullptr || !manager->IsOnVisualTask());
    popupRef->InitializeVisualization();
    if (bar) {
        bar->GetTransform().SetLocalScale(Vector3(1, 1, 1));
    }
    if (rewardRef) {
        rewardRef->SetActive(true);
    }
    co_await Fade(false);
    if (!popupRef) {
        co_return;
    }
    popupRef->FocusAll();
    RestorePlayButton();
    popupRef->UpdateMapVisualProgression();
    // The follow-ups are awaited one after the other, level-up popups before post-flow tasks, so
    // they do not overlap. infoManager is asked to close the meta screen last, when both have had
    // their turn.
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

// Without a tutorial the button is shown; with one, the tutorial decides. Without infoManager
// nothing happens.
void VisualProgressionViewer::RestorePlayButton() {
    if (infoManager) {
        infoManager->SetPlayButtonVisibility(!tutorial || tutorial->CanPlayButtonBeShowed());
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
