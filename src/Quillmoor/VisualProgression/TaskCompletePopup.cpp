/*
 * Shows the thank-you popup, or its request variant, and holds the claim flow until the player
 * taps. Present renews two promises, lets SetData fill the views, then waits for the tap and after
 * it for the caller's awaitable. SetData starts Animate without waiting for it, so the animation
 * and the wait for the tap run side by side, and ScreenTapped uses the animating flag and the end
 * time to ignore early taps. The coroutines hold a reference to the popup and test it after their
 * waits, because the popup can be destroyed meanwhile.
 */
#include "Quillmoor/VisualProgression/TaskCompletePopup.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainSetting.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskItemBox.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/VisualEffects/Silhouette.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using Gameplay::Tasks::UI::TaskItemBox;
using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

constexpr std::string_view CreatorMaterialPrefix = "CUR_";

// Throws instead of returning null. Animate relies on this: AnimateIn looks up both groups inside
// a try block, and the fades that look them up again run only if that succeeded.
Platform::Ui::CanvasGroup& CanvasGroupOf(const Transform& parent, const char* child) {
    Transform* found = parent.Find(child);
    if (found == nullptr) {
        throw std::runtime_error(std::string("No child \"") + child + "\"");
    }
    auto* group = found->GetGameObject().GetComponent<Platform::Ui::CanvasGroup>();
    if (group == nullptr) {
        throw std::runtime_error(std::string("\"") + child + "\" has no canvas group");
    }
    return *group;
}

Platform::Ui::RectTransform* RectOf(GameObject& object) {
    return object.GetComponent<Platform::Ui::RectTransform>();
}

}  // namespace

TaskCompletePopupPayload::TaskCompletePopupPayload() {
    throw std::logic_error("TaskCompletePopup.Payload needs a task and an awaitable to wait for");
}

TaskCompletePopupPayload::TaskCompletePopupPayload(std::shared_ptr<Gameplay::Tasks::TaskData> task,
                                                   Platform::Async::Task<> waitForFinish)
    : task_(std::move(task)), waitForFinish_(std::move(waitForFinish)) {}

// Each dependency is optional, so any of these members can stay null and has to be tested before
// it is dereferenced.
void TaskCompletePopup::Setup(std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                              std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate,
                              std::shared_ptr<UI::UIController> uiController,
                              std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate,
                              std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
                              std::shared_ptr<PlayerResources::IResourceManager> resources,
                              std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager) {
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    characterAggregate_ = std::move(characterAggregate);
    uiController_ = std::move(uiController);
    taskChainAggregate_ = std::move(taskChainAggregate);
    cancellationToken_ = std::move(cancellationToken);
    resources_ = std::move(resources);
    infoManager_ = std::move(infoManager);
}

void TaskCompletePopup::InjectDependencies(Platform::Di::Container& container) {
    PresentableBase::InjectDependencies(container);
    container.Inject(*this);
}

void TaskCompletePopup::OnEnable() {
    if (auto* tap = TapArea.Get()) {
        *tapListener_ = tap->OnClick().Subscribe([this] { ScreenTapped(); });
    }
}

void TaskCompletePopup::OnDisable() {
    tapListener_->Dispose();
    PresentableBase::OnDisable();
}

// Without an injected token a default one is used, so the animation code needs no separate path.
Platform::Async::CancellationToken TaskCompletePopup::Token() const {
    return cancellationToken_ ? *cancellationToken_ : Platform::Async::CancellationToken{};
}

// Each call replaces both promises, so a tap from an earlier showing cannot end this one. The
// ready-to-exit task is put into the shared payload state before the first wait, which lets the
// caller's copy see it.
Platform::Async::Task<> TaskCompletePopup::Present(const Payload& payload) {
    tapToContinuePressedPromise->emplace();
    readyToExitPromise->emplace();
    const auto tapped = (*tapToContinuePressedPromise)->GetTask();
    // A local copy of the source, so completing it after the wait does not touch a popup that may
    // be gone by then.
    const auto readyToExit = **readyToExitPromise;
    payload.shared_->onReadyToExit = readyToExit.GetTask();
    if (!GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
    }
    SetData(payload);
    const Platform::Engine::ObjectRef<TaskCompletePopup> self(this);
    // The parameter is a reference that may not outlive the first suspension, so the coroutine
    // keeps its own copy.
    const Payload kept = payload;
    co_await tapped;
    // Has to come before the wait for the flow: a flow that itself waits for OnReadyToExit could
    // otherwise never finish, and both sides would hang.
    readyToExit.TrySetResult();
    co_await kept.WaitForFinish();
    if (self) {
        self->GetGameObject().SetActive(false);
    }
}

// A null task leaves the views as they were and starts no animation, though Present still waits
// for a tap.
void TaskCompletePopup::SetData(const Payload& payload) {
    const TaskPtr& task = payload.Task();
    if (!task) {
        return;
    }
    *currentTask = task;
    ClearTray();

    if (auto* tray = rewardTray.Get()) {
        TaskItemBox::SpawnRewards(*tray, *task, itemSettingsAggregate_.get(), resources_.get(),
                                  infoManager_.get());
        using Definition = PlayerResources::Rewards::PlayerRewardDefinition;
        // Only the first reward with the prefix gets a widget in the shared payload state; the
        // break ends the search there even when no resource manager is present.
        for (const auto& reward : Definition::GetRewardsFromTaskData(*task)) {
            if (!reward.ItemData.starts_with(CreatorMaterialPrefix)) {
                continue;
            }
            if (resources_) {
                payload.shared_->creatorCurrency =
                    resources_->SpawnCurrencyTaskIcon(*tray, reward.ItemData, reward.ResourceAmount);
            }
            break;
        }
    }
    // The item tray is filled in both modes but switched on further down only for the request
    // variant.
    PopulateTray(*task);

    if (auto* text = thankText.Get()) {
        text->SetTerm(Localization::LocalizationAggregate::GetTaskDataId(
            task.get(), presentingMode ? "Request" : "Thanks"));
    } else {
        TWDebug::LogError(std::string(ThanksTextMissing) + GetGameObject().Name(), this);
    }

    // Any of the three may stay null. The portrait serves both modes; the house and the full body
    // are used only past the presenting mode return.
    Platform::Ui::SpritePtr house;
    Platform::Ui::SpritePtr fullBody;
    Platform::Ui::SpritePtr portrait;
    if (characterAggregate_) {
        house = characterAggregate_->GetHouse(task->characterName).GetOrElse(nullptr);
        fullBody = characterAggregate_->GetFullBody(task->characterName).GetOrElse(nullptr);
        portrait = characterAggregate_->GetPortraitOrDefault(task->characterName).GetOrElse(nullptr);
    }
    auto* character = characterImage.Get();
    if (character != nullptr) {
        character->SetSprite(portrait);
        const auto* chain =
            taskChainAggregate_ ? taskChainAggregate_->GetChainSetting(task->Type()) : nullptr;
        // Off first: switching on twice would put a second question mark on the shadow.
        VisualEffects::Silhouette::ToggleSilhuette(*character, false);
        if (chain != nullptr && (chain->HouseBuildChain || chain->HouseWarmingChain)) {
            VisualEffects::Silhouette::ToggleSilhuette(
                *character, true,
                TaskPopup::instance != nullptr ? TaskPopup::instance->QuestionMarkTemplate() : nullptr);
        }
    }
    if (auto* items = itemTray.Get()) {
        items->GetGameObject().SetActive(presentingMode);
    }
    // The request variant ends here, so animating is not set. On a fresh popup the end time is
    // still -1e9, so the tap guard has long passed and the first tap can count.
    if (presentingMode) {
        return;
    }
    if (house) {
        if (auto* target = house2.Get()) {
            if (auto* image = target->GetGameObject().GetComponent<Platform::Ui::Image>()) {
                image->SetSprite(house);
            }
        }
    }
    if (character != nullptr) {
        // Replaces the portrait set above; when the character has no full body picture, the
        // portrait stays.
        character->SetSprite(fullBody ? fullBody : portrait);
    }
    // Not awaited, so that Present can go on to its wait for the tap. Animate takes the task by
    // value and therefore keeps it alive for its whole run.
    Platform::Async::Forget(Animate(task, Token()));
}

void TaskCompletePopup::ClearTray() {
    for (Transform* tray : {rewardTray.Get(), itemTray.Get()}) {
        if (tray != nullptr) {
            TaskItemBox::Clear(*tray);
        }
    }
}

void TaskCompletePopup::PopulateTray(const Gameplay::Tasks::TaskData& task) {
    if (auto* tray = itemTray.Get()) {
        TaskItemBox::SpawnAll(*tray, itemSettingsAggregate_.get(), task.WantedItems(), resources_.get(),
                              infoManager_.get());
    }
}

GameObject& TaskCompletePopup::SpawnItemObject(Transform& parent,
                                               const std::shared_ptr<const Gameplay::Data::ItemData>& item) {
    return TaskItemBox::Spawn(parent, item, resources_.get(), infoManager_.get());
}

// Sets the starting state for the two opening fades. The layout is rebuilt at once, while the box
// is invisible, because later steps read positions and sizes from it.
void TaskCompletePopup::AnimateIn() {
    auto& box = CanvasGroupOf(GetTransform(), "Box");
    box.SetAlpha(0);
    if (auto* rect = RectOf(GetGameObject())) {
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    auto& background = CanvasGroupOf(GetTransform(), "Background");
    background.SetAlpha(0);
}

// Plays the steps in a fixed order: background, box, item flights, rewards with the character,
// speech bubble, hint. Taps are ignored until animating is cleared at the end.
Platform::Async::Task<> TaskCompletePopup::Animate(TaskPtr task, Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<TaskCompletePopup> self(this);
    animating = true;
    if (auto* title = titleText.Get()) {
        auto color = title->GetColor();
        color.a = 0;
        title->SetColor(color);
    }
    if (auto* bottom = BottomContent.Get()) {
        const Transform& content = bottom->GetTransform();
        // Switches off the children, not the container. No loop switches them on again; the later
        // steps activate the tray, character, bubble and hint one at a time.
        for (int index = 0; index < content.ChildCount(); ++index) {
            content.GetChild(index)->GetGameObject().SetActive(false);
        }
    }

    bool opened = false;
    // A failure here costs only the opening fades. The rest still plays, so animating is cleared
    // at the end and the player can tap to go on.
    try {
        AnimateIn();
        opened = true;
    } catch (const std::exception&) {
        TWDebug::LogError(AnimateInFailed, this);
    }
    if (opened) {
        // The two fades run one after the other, so the opening takes one second.
        co_await Platform::Tween::ToTask(
            Platform::Tween::Fade(CanvasGroupOf(GetTransform(), "Background"), 1, 0.5F), ct);
        if (!self) {
            co_return;
        }
        co_await Platform::Tween::ToTask(Platform::Tween::Fade(CanvasGroupOf(GetTransform(), "Box"), 1, 0.5F),
                                         ct);
        if (!self) {
            co_return;
        }
    }

    animDurationScale = 1;
    const float flyTime = FlyTime;
    const float spacing = FlightSpacing;
    // The reward tray waits, shrunk to nothing, at the point where the items land; it appears
    // there once the flights are over and then moves to its own place.
    if (auto* tray = rewardTray.Get(); tray != nullptr && itemEndLocationPos) {
        tray->SetPosition(itemEndLocationPos->Position());
        tray->SetLocalScale(Vector3::Zero());
    }
    if (auto* bubble = speechBubble.Get()) {
        bubble->SetLocalScale(Vector3::Zero());
    }
    // The title is already transparent, so this fade acts as a pause. Without a title a delay of
    // the same length, 350 ms at scale 1, keeps the timing equal.
    if (auto* title = titleText.Get()) {
        co_await Platform::Tween::ToTask(Platform::Tween::Fade(*title, 0, 0.35F * animDurationScale), ct);
    } else {
        co_await Platform::Async::Delay(static_cast<int>(350 * animDurationScale), ct);
    }
    if (!self) {
        co_return;
    }

    // The flights overlap, each starting one spacing after the one before. With a cost and two
    // wanted items at scale 1 the delays are 0, 0.28 and 0.56 s, and the last item lands after
    // about 0.56 + 0.93 = 1.49 s.
    float spawnDelay = 0;
    std::optional<Platform::Async::Task<>> last;
    if (task->CompleteCost >= 1) {
        // A null item stands for the task's cost. An id without settings also arrives as null.
        last = SpawnItemFromHouse1(nullptr, spawnDelay, flyTime * animDurationScale, ct);
        spawnDelay += spacing * animDurationScale;
    }
    for (const std::string& id : task->WantedItems()) {
        auto item =
            itemSettingsAggregate_ ? itemSettingsAggregate_->GetItemSettings(id).GetOrElse(nullptr) : nullptr;
        // Earlier flights are let go and only the final one is awaited. All have the same flight
        // time, so the one that starts last also lands last. A task with neither cost nor items
        // skips the wait.
        if (last) {
            Platform::Async::Forget(*last);
        }
        last = SpawnItemFromHouse1(std::move(item), spawnDelay, flyTime * animDurationScale, ct);
        spawnDelay += spacing * animDurationScale;
    }
    if (last) {
        co_await *last;
    }
    if (!self) {
        co_return;
    }

    if (auto* tray = rewardTray.Get()) {
        tray->SetLocalScale(Vector3::One());
        tray->GetGameObject().SetActive(true);
    }
    // Started before the tray's move and awaited after it, so both slide together. The tray takes
    // 0.7 s at scale 1 and the character 0.5 s, so the later wait matters mainly when there is no
    // tray move.
    auto character = AnimateCharacter(0.5F, ct);
    if (auto* tray = rewardTray.Get(); tray != nullptr && rewardsPosition) {
        auto move = Platform::Tween::Move(*tray, rewardsPosition->Position(), 0.7F * animDurationScale);
        move.SetEase(linearInCurve);
        co_await Platform::Tween::ToTask(move, ct);
    }
    if (!self) {
        co_return;
    }
    if (auto* title = titleText.Get()) {
        Platform::Async::Forget(
            Platform::Tween::ToTask(Platform::Tween::Fade(*title, 1, 0.6F * animDurationScale), ct));
    }
    co_await character;
    if (!self) {
        co_return;
    }
    if (auto* bubble = speechBubble.Get()) {
        bubble->GetGameObject().SetActive(true);
        auto pop = Platform::Tween::Scale(*bubble, 1, 0.5F * animDurationScale);
        pop.SetEase(Platform::Tween::Ease::OutBack);
        Platform::Async::Forget(Platform::Tween::ToTask(pop, ct));
    }
    // The hint starts to appear after 1.5 s, but taps count 0.5 s after the end time set below, so
    // a player can go on a second before the hint shows.
    AnimateTapToContinueText(1, ct, 1.5F);
    animating = false;
    animationEndTime = Platform::Engine::Time::UnscaledTime();
}

// Flies one icon from the first house to the second and bounces each house as the icon leaves or
// lands. Without the first house or its parent there is no flight, and the task simply ends.
Platform::Async::Task<> TaskCompletePopup::SpawnItemFromHouse1(
    std::shared_ptr<const Gameplay::Data::ItemData> item, float delay, float moveTime,
    Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<TaskCompletePopup> self(this);
    co_await Platform::Async::Delay(static_cast<int>(delay * 1000 * animDurationScale), ct);
    if (!self || !house1) {
        co_return;
    }
    Platform::Async::Forget(BounceHouse(*house1, ct));
    Transform* parent = house1->Parent();
    if (parent == nullptr) {
        co_return;
    }
    GameObject& icon = SpawnItemObject(*parent, item);
    if (itemSpawnPos) {
        icon.GetTransform().SetPosition(itemSpawnPos->Position());
    }
    icon.GetTransform().SetSiblingIndex(1);
    // Read after the icon was placed: without an end marker the icon's own position is the target,
    // so it stays put for the flight time and is then removed.
    const Vector3 end = itemEndLocationPos ? itemEndLocationPos->Position() : icon.GetTransform().Position();
    auto move = Platform::Tween::Move(icon.GetTransform(), end, moveTime);
    move.SetEase(Platform::Tween::Ease::OutQuad);
    // The icon can be destroyed during the flight, for example along with its parent, so it is
    // tested before it is destroyed here.
    const Platform::Engine::ObjectRef<GameObject> flying(&icon);
    co_await Platform::Tween::ToTask(move, ct);
    if (flying) {
        Platform::Engine::Object::Destroy(flying.Get());
    }
    if (self && house2) {
        Platform::Async::Forget(BounceHouse(*house2, ct));
    }
}

// A punch swings around the scale it starts from. Completing a running one first brings the house
// back to its resting scale; otherwise repeated bounces could leave it distorted.
Platform::Async::Task<> TaskCompletePopup::BounceHouse(Transform& house,
                                                       Platform::Async::CancellationToken ct) {
    const Platform::Engine::Component* target = &house;
    Platform::Tween::Tweens::Complete(target);
    return Platform::Tween::ToTask(
        Platform::Tween::PunchScale(house, Vector3(-0.13F, 0.2F, 0), 0.15F * animDurationScale, 1, 0), ct);
}

// Slides the character in from the lower right by its own size: with a rest position of (100, 50)
// and a size of 300 by 400 it starts at (400, -350). Without an image a completed task is
// returned, so the caller can await it either way.
Platform::Async::Task<> TaskCompletePopup::AnimateCharacter(float duration,
                                                            Platform::Async::CancellationToken ct) {
    auto* character = characterImage.Get();
    if (character == nullptr) {
        return Platform::Async::Task<>::CompletedTask();
    }
    character->GetGameObject().SetActive(true);
    auto* rect = character->GetRectTransform();
    if (!characterRest_->has_value()) {
        *characterRest_ = rect->AnchoredPosition();
    }
    const Vector2 rest = **characterRest_;
    const auto size = rect->GetRect();
    rect->SetAnchoredPosition(Vector2(rest.x + size.width, rest.y - size.height));
    return Platform::Tween::ToTask(Platform::Tween::AnchorPos(*rect, rest, duration), ct);
}

// Fades the hint in while it rises by its own height: resting at y 40 with a height of 60, it
// starts at -20. If the rect or canvas group is missing the hint does not appear, but taps still
// work.
void TaskCompletePopup::AnimateTapToContinueText(float duration, Platform::Async::CancellationToken ct,
                                                 float delay) {
    auto* hint = InfoContinueText.Get();
    if (hint == nullptr) {
        return;
    }
    auto* rect = RectOf(*hint);
    auto* group = hint->GetComponent<Platform::Ui::CanvasGroup>();
    if (rect == nullptr || group == nullptr) {
        return;
    }
    if (!hintRest_->has_value()) {
        *hintRest_ = rect->AnchoredPosition();
    }
    const Vector2 rest = **hintRest_;
    const float height = rect->GetRect().height;
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    const Platform::Engine::ObjectRef<GameObject> ref(hint);
    // Runs at the same time as the two tweens begin, so the hint stays as it was until the delay
    // is over. It goes through a reference because the hint may be destroyed during the delay.
    sequence.InsertCallback(delay, [ref, rest, height] {
        if (auto* object = ref.Get()) {
            object->SetActive(true);
            object->GetComponent<Platform::Ui::CanvasGroup>()->SetAlpha(0);
            object->GetComponent<Platform::Ui::RectTransform>()->SetAnchoredPosition(
                Vector2(rest.x, rest.y - height));
        }
    });
    sequence.Insert(delay, Platform::Tween::Fade(*group, 1, duration));
    rect->SetAnchoredPosition(Vector2(rest.x, rest.y - height));
    sequence.Insert(delay, Platform::Tween::AnchorPos(*rect, rest, duration));
    sequence.SetLink(*hint);
    Platform::Async::Forget(Platform::Tween::ToTask(sequence, ct));
}

// Also handles the back button. A tap has to pass each gate in turn; one that fails is dropped,
// not remembered for later.
void TaskCompletePopup::ScreenTapped() {
    if (animating) {
        return;
    }
    // If the animation ended at 12.0 s, a tap at 12.3 s is ignored and one at 12.5 s counts.
    if (Platform::Engine::Time::UnscaledTime() - animationEndTime < TapGuardSeconds) {
        return;
    }
    if (presentingMode) {
        // A tap first finishes a running reveal of the request line.
        auto* fader = GetGameObject().GetComponentInChildren<Conversation::TextFader>();
        if (fader != nullptr && fader->IsRunning()) {
            fader->Cancel();
            return;
        }
    }
    // There is no promise before the first Present. Further taps after the one that completed it
    // change nothing.
    if (tapToContinuePressedPromise->has_value()) {
        (*tapToContinuePressedPromise)->TrySetResult();
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
