// The task screen's town map: zoom, pivot, focus moves, claims on the map and the refresh of its pins,
// houses and progression pictures.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Signals/MapDraggingEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerProfile/PlayerProfileAggregate.h"
#include "Quillmoor/TownMap/HousePresenter.h"
#include "Quillmoor/TownMap/MapPinPresenter.h"
#include "Quillmoor/TownMap/MapProgressionPresenter.h"
#include "Quillmoor/TownMap/MapZoomButtonPresenter.h"
#include "Quillmoor/TownMap/TownNamePresenter.h"
#include "Quillmoor/UI/Common/Tweens/Bump.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::RectTransform;
using Platform::Ui::RectTransformUtility;

// The time a claimed card takes to shrink away before its completion starts, short of the claim's pace.
constexpr float kShrinkHeadStart = 0.17F;

// Gives null both for a missing transform and for one that is no rect, so a caller needs one null
// test before it touches pivot or size.
RectTransform* AsRect(Transform* transform) {
    return transform != nullptr && transform->IsRectTransform() ? static_cast<RectTransform*>(transform)
                                                                : nullptr;
}

// The camera the map's canvas is drawn through; none for an overlay canvas, whose units are pixels.
const Platform::Ui::Camera* MapCamera(const Transform& map) {
    // The lookup takes in inactive objects too, then goes up to the root canvas, whose camera is
    // the one used for the screen conversions.
    auto* canvas = map.GetGameObject().GetComponentInParent<Platform::Ui::Canvas>(true);
    return canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
}

// The pivot that lies under the screen point `screen`.
Vector2 PivotUnder(const RectTransform& rect, Vector2 screen, const Platform::Ui::Camera* camera) {
    Vector2 local;
    // The local point is measured from the rect's current pivot, not from a corner; that is why
    // the pivot's own share is added back below.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
    const Vector2 size = rect.GetRect().Size();
    const Vector2 pivot = rect.Pivot();
    // A rect with no width or height would lead to a division by zero, so it keeps the pivot it
    // has.
    if (size.x == 0 || size.y == 0) {
        return pivot;
    }
    // For a 1000 by 800 rect with pivot (0.5, 0.5) and a local point of (250, -200), this gives
    // (250 + 500) / 1000 = 0.75 and (-200 + 400) / 800 = 0.25. A point outside the rect gives
    // values below 0 or above 1; nothing clamps them.
    return {(local.x + pivot.x * size.x) / size.x, (local.y + pivot.y * size.y) / size.y};
}

Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

}  // namespace

// Inactive objects are injected as well, so those shown later have their dependencies by then.
// Pictures are looked up under the whole popup, houses only under the map.
void TaskPopup::InjectTownMap(Platform::Di::Container& container) {
    if (auto* badge = TownNamePresenter()) {
        container.Inject(*badge);
    }
    for (auto* picture : GetComponentsInChildren<TownMap::MapProgressionPresenter>(true)) {
        container.Inject(*picture);
    }
    if (auto* town = map.Get()) {
        for (auto* house : town->GetGameObject().GetComponentsInChildren<TownMap::HousePresenter>(true)) {
            container.Inject(*house);
        }
    }
}

TownMap::TownNamePresenter* TaskPopup::TownNamePresenter() const {
    return GetComponentInChildren<TownMap::TownNamePresenter>(true);
}

// Matches the map's direct children to the tasks by name: a pin stands for the first task whose
// type equals its object name. A child that is no house and has no matching task is hidden, so the
// method can be called again with a changed list.
void TaskPopup::UpdateMapTickers(const TaskList& tasks) {
    auto* town = map.Get();
    if (town == nullptr) {
        return;
    }
    // Child 0 is the map's background with its own pictures.
    for (int index = 1; index < town->ChildCount(); ++index) {
        auto* child = town->GetChild(index);
        auto& object = child->GetGameObject();
        bool shown = false;
        // Houses are shown whatever the list holds; their look is brought up to date in
        // UpdateHouses.
        if (object.GetComponent<TownMap::HousePresenter>() != nullptr) {
            shown = true;
        } else {
            const auto found = std::find_if(tasks.begin(), tasks.end(), [&object](const TaskPtr& task) {
                return task && task->Type() == object.Name();
            });
            if (found != tasks.end()) {
                const auto& task = *found;
                const auto level = fmt::format("{0}", task->Level());
                if (auto* pin = object.GetComponent<TownMap::MapPinPresenter>()) {
                    const bool looping =
                        taskSettingsAggregate && taskSettingsAggregate->IsLoopingTask(task->GetId());
                    pin->SetPinMode(looping ? TownMap::MapPinMode::Infinite : TownMap::MapPinMode::Number);
                    pin->SetText(level);
                } else if (auto* text = object.GetComponentInChildren<Platform::Ui::Text>(true)) {
                    text->SetText(level);
                }
                // A pin without a portrait is still brought up to date.
                if (auto* character = child->Find("Character")) {
                    if (auto* portrait = character->GetGameObject().GetComponent<Platform::Ui::Image>()) {
                        // Without a character aggregate, or when it yields no portrait, the sprite
                        // is set to null, so the pin does not keep the picture of an earlier task.
                        portrait->SetSprite(
                            characterAggregate ? characterAggregate->GetPortraitOrDefault(task->characterName)
                                                     .GetOrElse(nullptr)
                                               : nullptr);
                    }
                }
                child->SetLocalScale(Vector3::One());
                shown = true;
            }
        }
        // Only children with children of their own are switched on or off; a childless one keeps
        // its active state, even when a task matched it.
        if (child->ChildCount() > 0) {
            object.SetActive(shown);
        }
    }
}

void TaskPopup::UpdateHouses() {
    if (auto* town = map.Get()) {
        for (auto* house : town->GetGameObject().GetComponentsInChildren<TownMap::HousePresenter>(true)) {
            house->Present();
        }
    }
}

void TaskPopup::UpdateMapVisualProgression() {
    // Passing false leaves out pictures on inactive objects; they keep their state until an update
    // runs while they are active.
    for (auto* picture : GetComponentsInChildren<TownMap::MapProgressionPresenter>(false)) {
        picture->UpdateVisualization();
    }
}

void TaskPopup::HandleMapZoomButtonClicked() {
    const auto* town = map.Get();
    // A tap during a running move or zoom is dropped. A second flow would change the pivot and
    // start another scale tween while the first is still under way.
    if (town == nullptr || Platform::Tween::Tweens::IsTweening(town)) {
        return;
    }
    Platform::Async::Forget(ZoomButtonFlow(cancellationToken));
}

// Toggles between the two zoom levels: 0 is zoomed in, 1 is zoomed out. The button is hidden for
// the length of the tween and comes back showing the new state.
Platform::Async::Task<> TaskPopup::ZoomButtonFlow(Platform::Async::CancellationToken ct) {
    // Held as a reference that is looked up again after the wait, since the button may be
    // destroyed while the map is scaling.
    ObjectRef<TownMap::MapZoomButtonPresenter> zoom(MapZoomButton.Get());
    if (auto* button = zoom.Get()) {
        Platform::Async::Forget(button->Hide(ct));
    }
    const bool wasZoomedIn = mapZoomLevel == 0;
    if (wasZoomedIn) {
        co_await ZoomOut(ct);
        // Written after the tween has been awaited, so during the zoom the field still names the
        // level being left.
        mapZoomLevel = 1;
    } else {
        co_await ZoomIn(ct);
        mapZoomLevel = 0;
    }
    if (auto* button = zoom.Get()) {
        // True means the map is now zoomed in, the same meaning as `level == 0` in FocusMap.
        button->SetButtonState(!wasZoomedIn);
        Platform::Async::Forget(button->Show(ct));
    }
}

Platform::Async::Task<> TaskPopup::ZoomIn(Platform::Async::CancellationToken ct) {
    // The zoomed-in scale is a sum, not a product: a minimum of 1 and an extra of 0.5 scale the
    // map to 1.5.
    return ZoomTo(minMapScale + extraMapScale, ct);
}

Platform::Async::Task<> TaskPopup::ZoomOut(Platform::Async::CancellationToken ct) {
    return ZoomTo(minMapScale, ct);
}

Platform::Async::Task<> TaskPopup::ZoomTo(float scale, Platform::Async::CancellationToken ct) {
    auto* town = map.Get();
    if (town == nullptr) {
        return Platform::Async::Task<>::CompletedTask();
    }
    // Scaling works around the pivot, so the pivot has to be moved first; otherwise the spot being
    // looked at would drift during the zoom.
    ChangeMapPivotToCenter();
    return Platform::Tween::ToTask(Platform::Tween::Scale(*town, Uniform(scale), MapTweenDuration), ct);
}

// Takes the parent's position to the screen and makes the map point lying there the new pivot. The
// map itself does not appear to move, because SetPivot makes up for the change.
void TaskPopup::ChangeMapPivotToCenter() {
    auto* rect = AsRect(map.Get());
    const auto* viewport = rect != nullptr ? rect->Parent() : nullptr;
    if (viewport == nullptr) {
        return;
    }
    const auto* camera = MapCamera(*rect);
    SetPivot(rect, PivotUnder(*rect, RectTransformUtility::WorldToScreenPoint(camera, viewport->Position()),
                              camera));
}

// Changes the pivot and shifts the position by the same distance, so the map stays where it is
// seen. With a width of 1000, a scale of 1.5 and a pivot going from 0.5 to 0.75, x grows by 0.25 *
// 1000 * 1.5 = 375. One scale factor serves both axes, which holds because the map is scaled
// uniformly.
void TaskPopup::SetPivot(RectTransform* rect, Vector2 pivot) {
    if (rect == nullptr) {
        return;
    }
    const Vector2 size = rect->GetRect().Size();
    const Vector2 old = rect->Pivot();
    const float scale = rect->LocalScale().x;
    rect->SetPivot(pivot);
    rect->SetLocalPosition(rect->LocalPosition() - Vector3((old.x - pivot.x) * size.x * scale,
                                                           (old.y - pivot.y) * size.y * scale, 0));
}

void TaskPopup::MapScrollStart() {
    if (signalBus) {
        signalBus->TryFire(Gameplay::Signals::MapDraggingEvent{true});
    }
}

void TaskPopup::MapScrollEnd() {
    if (signalBus) {
        signalBus->TryFire(Gameplay::Signals::MapDraggingEvent{false});
    }
}

// Serves three cases: no task shows the whole map around "Center", a task alone moves to its
// place, and a task with `autoFocus` also claims it. A claim passes from here through MoveEnd to
// StartCompletion, and `completingTask` turns away further calls until it is released.
void TaskPopup::FocusMap(const TaskPtr& task, bool autoFocus, GameObject* disableObject) {
    auto* town = map.Get();
    if ((town != nullptr && Platform::Tween::Tweens::IsTweening(town)) || completingTask) {
        return;
    }
    const auto destroyed = GetCancellationTokenOnDestroy();
    if (autoFocus && task && (!IsOnMapView() || town == nullptr)) {
        // Off the map view the claim starts at once and the map stays where it is.
        completingTask = true;
        SetPlayButtonActive(false);
        // No claim button was hidden on this path, so none is handed on for ReleaseClaim to bring
        // back.
        Platform::Async::Forget(StartCompletion(task, nullptr, destroyed));
        return;
    }
    auto* rect = AsRect(town);
    if (rect == nullptr) {
        return;
    }
    // A null task and a type with no place on the map both end at "Center", so a claim for such a
    // task can still go ahead.
    Transform* target = task ? GetTargetOnMap(task->Type()).GetOrElse(nullptr) : nullptr;
    if (target == nullptr) {
        target = town->Find("Center");
    }
    // This check stands before the claim's flags are set, so leaving here has nothing to undo.
    if (target == nullptr) {
        TWDebug::LogWarning(fmt::format("The town map \"{0}\" has no \"Center\" to move to; it stays.",
                                        town->GetGameObject().Name()));
        return;
    }
    const bool claim = autoFocus && task;
    ObjectRef<GameObject> claimButton(disableObject);
    if (claim) {
        // The pointer at the claim button goes; the tutorial moves on when the completion is saved.
        if (tutorial && tutorial->InTutorial()) {
            tutorial->HideTutorialTemporarily();
        }
        completingTask = true;
        autoComplete = true;
        if (disableObject != nullptr) {
            disableObject->SetActive(false);
            SetPlayButtonActive(false);
        }
    }

    const auto* camera = MapCamera(*rect);
    // With a task the pivot goes under the parent's position, so zooming works around what is in
    // view. Without one it goes to the target itself, so the map shrinks around "Center".
    const Transform* marked = task ? rect->Parent() : target;
    const float offset = task ? TaskFocusOffset : 0;
    SetPivot(rect,
             PivotUnder(*rect, RectTransformUtility::WorldToScreenPoint(camera, marked->Position()), camera));
    // Read after SetPivot, so that it fits the new pivot. A target at (120, -40) with an offset of
    // 30 gives an end position of (-120, 10).
    mapEndPos = -target->LocalPosition() - Vector3(0, offset, 0);

    auto move = Platform::Tween::MoveLocal(*town, mapEndPos, MapTweenDuration).SetEase(moveMapCurve);
    // Has to be read before `targetOnMap` is overwritten below. A focus on the whole map leaves
    // that field null, so the next focus is never taken for the same target.
    const bool same = target == targetOnMap.Get();
    ObjectRef<TownMap::MapZoomButtonPresenter> zoom(MapZoomButton.Get());
    auto hideZoom = [zoom, ct = cancellationToken] {
        if (auto* button = zoom.Get()) {
            Platform::Async::Forget(button->Hide(ct));
        }
    };
    ObjectRef<TaskPopup> self(this);
    // Runs when the scale tween completes. Popup and button are checked separately, since either
    // may be gone by then; without the popup there is no token of its own left to pass on.
    auto zoomSettled = [self, zoom](int level) {
        if (auto* popup = self.Get()) {
            popup->mapZoomLevel = level;
        }
        if (auto* button = zoom.Get()) {
            button->SetButtonState(level == 0);
            Platform::Async::Forget(button->Show(self.Get() != nullptr
                                                     ? self->cancellationToken
                                                     : Platform::Async::CancellationToken::None()));
        }
    };
    if (!task) {
        hideZoom();
        targetOnMap = nullptr;
        Platform::Tween::Scale(*town, Uniform(minMapScale), MapTweenDuration).OnComplete([zoomSettled] {
            zoomSettled(1);
        });
    } else {
        targetOnMap = target;
        // At level 0 the map already has the larger scale, so only the move runs and the zoom
        // button stays as it is.
        if (mapZoomLevel == 1) {
            hideZoom();
            Platform::Tween::Scale(*town, Uniform(minMapScale + extraMapScale), MapTweenDuration)
                .SetEase(zoomMapOnlyInCurve)
                .OnComplete([zoomSettled] { zoomSettled(0); });
        }
    }

    // Shared between the two callbacks below, which each hold a copy. It is set on completion, so
    // a kill that comes after arrival does not release a claim already handed to MoveEnd.
    auto arrived = std::make_shared<bool>(false);
    move.OnComplete([self, task, claimButton, destroyed, arrived] {
        *arrived = true;
        if (auto* popup = self.Get()) {
            Platform::Async::Forget(popup->MoveEnd(task, claimButton, destroyed));
        }
    });
    if (claim) {
        // A move killed before it arrived (the map torn down, a tween killed) ends the claim.
        move.OnKill([self, claimButton, arrived] {
            if (auto* popup = self.Get(); popup != nullptr && !*arrived) {
                popup->ReleaseClaim(claimButton);
            }
        });
    }
    // The map is already at this target, so the move is finished at once. This comes last because
    // the callbacks must be attached before the tween completes.
    if (same) {
        move.Complete();
    }
}

Platform::Async::Task<> TaskPopup::MoveEnd(TaskPtr task, ObjectRef<GameObject> disableObject,
                                           Platform::Async::CancellationToken ct) {
    auto* manager = taskManager.get();
    // Completeness is asked again here because the task may have changed while the map was moving.
    if (autoComplete && task && manager != nullptr && manager->CheckIfTaskComplete(task, false)) {
        auto* card = FindTaskCard(*task).GetOrElse(nullptr);
        const bool house =
            taskChainAggregate && taskChainAggregate->IsCharacterHouseBuildOrWarmingChain(task->Type());
        // Only `autoComplete` is cleared; `completingTask` stays set, so FocusMap keeps refusing
        // calls while the completion runs.
        autoComplete = false;
        // Tasks of a house chain skip both the shrinking card and the wait, and go straight to
        // completion.
        if (!house) {
            if (card != nullptr) {
                AddBumpEffect(*card, 1 / transitionToPopupSpeed, shrinkCurve, -1);
            }
            // The field is used as a length in seconds and its reciprocal as the bump's speed: 0.5
            // gives a speed of 2 and a wait of 0.5 - 0.17 = 0.33 seconds.
            co_await Platform::Async::Delay(Platform::TimeSpan::FromSeconds(static_cast<double>(
                                                transitionToPopupSpeed - kShrinkHeadStart)),
                                            ct);
        }
        Platform::Async::Forget(StartCompletion(task, disableObject, ct));
        co_return;
    }
    if (autoComplete) {
        // The task stopped being complete during the move: no completion, and the screen takes taps again.
        ReleaseClaim(disableObject);
        co_return;
    }
    RefreshPlayButton();
}

// Runs the completion and gives the claim back if it fails. On success this method resets neither
// the flags nor the button.
Platform::Async::Task<> TaskPopup::StartCompletion(TaskPtr task, ObjectRef<GameObject> disableObject,
                                                   Platform::Async::CancellationToken ct) {
    ObjectRef<TaskPopup> self(this);
    bool failed = false;
    try {
        co_await CompleteTargetTask(task, ct);
    } catch (const Platform::Async::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        TWDebug::LogError(
            fmt::format("The claim of {0} failed: {1}", task ? task->GetId() : std::string(), e.what()));
        failed = true;
    }
    if (failed) {
        // Looked up again because the popup may have been destroyed while the completion was
        // awaited.
        if (auto* popup = self.Get()) {
            popup->ReleaseClaim(disableObject);
        }
    }
}

// Undoes what FocusMap set up for a claim, so that a new one can start. The reference may be
// empty, as it is for a claim made off the map view; then just the flags and the play button are
// dealt with.
void TaskPopup::ReleaseClaim(const ObjectRef<GameObject>& disableObject) {
    completingTask = false;
    autoComplete = false;
    if (auto* button = disableObject.Get()) {
        button->SetActive(true);
    }
    RefreshPlayButton();
}

void TaskPopup::RefreshPlayButton() const {
    // On the grid view, or without an info manager, the play button is left exactly as it is, not
    // hidden.
    if (infoManager && !infoManager->OnGridView()) {
        SetPlayButtonActive(PlayButtonMayShow());
    }
}

void TaskPopup::FocusAll() {
    FocusMap(nullptr, false, nullptr);
}

// Finds the task through the selected UI object, whose name must equal the type of an active task.
// The first match is focused without claiming it; with no match the map stays put.
void TaskPopup::FocusOnSelf() {
    const auto* events = Platform::Ui::EventSystem::Current();
    const auto* selected = events != nullptr ? events->CurrentSelectedGameObject() : nullptr;
    auto* tasks = taskManager.get();
    if (selected == nullptr || tasks == nullptr) {
        return;
    }
    for (const auto& task : tasks->ActiveTasks()) {
        if (task && task->Type() == selected->Name()) {
            FocusMap(task, false, nullptr);
            return;
        }
    }
}

// Direct children are tried by name first, then the houses, inactive ones included, by the task
// types they contain. A pin therefore wins over a house for the same type. An empty result sends
// FocusMap to "Center".
Tarnwick::Common::Option<Transform*> TaskPopup::GetTargetOnMap(std::string_view type) const {
    auto* town = map.Get();
    if (town == nullptr) {
        return {};
    }
    for (int index = 0; index < town->ChildCount(); ++index) {
        auto* child = town->GetChild(index);
        if (child->GetGameObject().Name() == type) {
            return child;
        }
    }
    for (auto* house : town->GetGameObject().GetComponentsInChildren<TownMap::HousePresenter>(true)) {
        if (house->ContainsTaskType(type)) {
            return &house->GetTransform();
        }
    }
    return {};
}

void TaskPopup::BumbCloseCurrentMapIcon() {
    // Null after a focus on the whole map, in which case nothing is bumped.
    if (auto* target = targetOnMap.Get()) {
        // Strength 1 here stands against the -1 that MoveEnd uses to shrink a claimed card.
        AddBumpEffect(target->GetGameObject(), 1 / transitionToPopupSpeed, bumbCurve, 1);
    }
}

void TaskPopup::AddBumpEffect(GameObject& target, float speed, const Platform::Tween::AnimationCurve& curve,
                              float strength) {
    // Each call adds a Bump of its own; one already on the object is not looked up or reused.
    auto& bump = target.AddComponent<Bump>();
    bump.bumpCurve = curve;
    bump.speed = speed;
    bump.strength = strength;
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
