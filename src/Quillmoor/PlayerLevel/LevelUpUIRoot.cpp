/*
 * Drives the level-up screen from the data and services in its UIHandle. Init plays the sound and
 * fills in the level texts and reward views, Show plays the entrance, and Idle waits for a pointer
 * or Escape release before HandleClosing passes the new level on to items and shipments. The two
 * coroutines check after each await that the component still exists. Audio, haptics, item and task
 * services may be absent, and their step is then skipped.
 */
#include "Quillmoor/PlayerLevel/LevelUpUIRoot.h"

#include <string>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Reactive/AddTo.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskUnlockedPopup.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Haptics/HapticType.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/Utilities/CutscenePlaybackExtensions.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

namespace {

// How small the panel starts while the show timeline plays.
constexpr float ShowStartScale = 0.6F;

}  // namespace

void LevelUpUIRoot::Init() {
    // Dereferenced without a test, so the handle must be set before Init runs.
    const auto& handle = *UIHandle();
    if (handle.AudioController()) {
        handle.AudioController()->PlaySound(Gameplay::SoundDefinitions::SoundType::LevelUp, 1.0F);
    }
    if (LevelText) {
        LevelText->SetText(std::to_string(handle.Level()));
    }
    if (OldLevelText) {
        // The handle carries the level just reached, so the old one is derived: reaching 5 shows 4
        // and 5.
        OldLevelText->SetText(std::to_string(handle.Level() - 1));
    }
    UpdateRewards();
}

void LevelUpUIRoot::UpdateRewards() {
    if (!RewardsTray) {
        return;
    }
    const auto& handle = *UIHandle();
    std::vector<LevelRewardEntry> entries;
    int position = 0;
    for (const auto& id :
         PlayerLevelConfigExtensions::GetRewardsForLevel(handle.PlayerLevelConfig(), handle.Level())) {
        // Stays null when the settings are absent or don't know the id. The entry is still added,
        // so such a reward keeps its place and LoadItem receives null.
        std::shared_ptr<const Gameplay::Data::ItemData> item;
        if (handle.ItemSettingsAggregate()) {
            item = handle.ItemSettingsAggregate()->GetItemSettings(std::string_view(id)).GetOrElse(nullptr);
        }
        entries.push_back({std::move(item), position++});
    }
    // Subscribed first, so each view made from the list gets its item.
    Platform::Reactive::AddTo(
        RewardsTray->ObserveContextCreated().Subscribe([](const LevelRewardsView::EventContext& created) {
            // A view without a presenter is passed over. The presenter gets a raw pointer, while
            // shared ownership of the item stays with the list entry.
            created.Handle()->Presenter().MatchSome([&created](Items::UI::IItemPresenter* presenter) {
                presenter->LoadItem(created.Context().Item.get());
            });
        }),
        *this);
    *rewards_ =
        std::make_shared<Platform::Reactive::ReactiveCollection<LevelRewardEntry>>(std::move(entries));
    // The list lives as long as the views follow it.
    Platform::Reactive::AddTo(Platform::Subscription([subscriptions = RewardsTray->Setup(**rewards_),
                                                      list = *rewards_] { subscriptions->Dispose(); }),
                              *this);
}

Platform::Async::Task<> LevelUpUIRoot::Show(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // Tested before the panel is shrunk; otherwise a screen without a timeline would be left at
    // the small start scale.
    if (!TimelinePlayer || !ShowTimeline) {
        co_return;
    }
    if (auto* content = Content()) {
        auto& panel = content->GetTransform();
        // Grows from 0.6 to 1 over the timeline's length, with OutBack overshooting slightly
        // before it settles. The tween runs alongside and is not awaited; the timeline sets when
        // Show ends.
        panel.SetLocalScale(Platform::Engine::Vector3::One() * ShowStartScale);
        Platform::Tween::Scale(panel, 1.0F, static_cast<float>(ShowTimeline->duration))
            .SetEase(Platform::Tween::Ease::OutBack);
    }
    co_await Utilities::CutscenePlaybackExtensions::PlayAsync(*TimelinePlayer, ShowTimeline, ct);
    ThrowIfDestroyed(self);
}

Platform::Async::Task<> LevelUpUIRoot::Idle(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // From the next frame on: a release in the frame the timeline ended belongs to the showing.
    do {
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
        // Checked every frame, because the code after the loop reads the handle of this component.
        ThrowIfDestroyed(self);
    } while (!Platform::Engine::Input::GetPointerUp() &&
             !Platform::Engine::Input::GetKeyUp(Platform::Engine::KeyCode::Escape));
    if (UIHandle()->HapticsController()) {
        UIHandle()->HapticsController()->Play(Haptics::HapticType::LightImpact);
    }
    HandleClosing();
}

void LevelUpUIRoot::HandleClosing() {
    // The gift visual is reloaded at every level, before the returns that limit the rest to a
    // shipment unlock.
    if (const auto& items = UIHandle()->ItemManager()) {
        items->LoadCurrentGiftVisual();
    }
    const auto& shipments = UIHandle()->TimeTaskAggregate();
    if (!shipments) {
        return;
    }
    const auto unlockLevels = shipments->GetUnlockLevels();
    // Only the first unlock level counts: with 8 and 15 in the list, reaching 8 goes on and
    // reaching 15 returns here.
    if (unlockLevels.empty() || unlockLevels.front() != UIHandle()->Level()) {
        return;
    }
    // The popup's existence is asked first because the result of GetPopup is used directly. If it
    // is missing, the task check and notification below still run.
    if (const auto popups = Root::RootContext::Container()->TryResolve<UI::UIController>();
        popups && popups->DoesPopupExist(Gameplay::Tasks::TimeTaskUnlockedPopup::PopupName)) {
        popups->GetPopup(Gameplay::Tasks::TimeTaskUnlockedPopup::PopupName).SetActive(true);
    }
    if (const auto& tasks = UIHandle()->TaskManager()) {
        tasks->CheckAllTasks();
    }
    if (const auto& taskScreen = UIHandle()->TaskPopup()) {
        taskScreen->ShowTimeTaskNotification();
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
