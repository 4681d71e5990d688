/*
 * Picks one notification dot out of three, shows the lock and opens the teams screens on a click.
 * Setup stores the optional services and subscribes to the three pending flags; any change leads
 * to RefreshNotifications, which works out the state afresh and sets all three dots from it.
 * UpdateVisuals does the same on request and also updates the lock. Clicks are hooked up in Awake
 * and pass the unlock check in OnClicked.
 */
#include "Quillmoor/UI/TeamsButtonPresenter.h"

#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Reactive/Observables.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/ITeamsConfig.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"
#include "Quillmoor/Teams/ITeamsNotificationController.h"
#include "Quillmoor/Teams/TeamsConfigOptionExtensions.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"
#include "Quillmoor/UI/UnlockLevelIconPresenter.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

template <class T>
Tarnwick::Common::Option<std::shared_ptr<T>> OptionOf(std::shared_ptr<T> value) {
    return Tarnwick::Common::Option<std::shared_ptr<T>>(std::move(value));
}

// A dot that is not wired up is skipped.
void Show(Platform::Engine::ObjectRef<::NotificationPresenter>& dot, bool shown) {
    if (auto* presenter = dot.Get()) {
        presenter->SetNotificationActive(shown);
    }
}

}  // namespace

void TeamsButtonPresenter::Setup(
    std::shared_ptr<Teams::ITeamsController> teamsController,
    std::shared_ptr<Teams::ITeamsFlowController> teamsFlowController,
    std::shared_ptr<Teams::ITeamsNotificationController> teamsNotificationController,
    std::shared_ptr<Teams::ITeamsConfig> teamsConfig) {
    teamsController_ = OptionOf(std::move(teamsController));
    teamsFlowController_ = OptionOf(std::move(teamsFlowController));
    teamsNotificationController_ = OptionOf(std::move(teamsNotificationController));
    teamsConfig_ = OptionOf(std::move(teamsConfig));
    // A repeated Setup must not leave the earlier subscription running beside the new one.
    notifications_->Dispose();
    for (const auto& controller : teamsNotificationController_) {
        *notifications_ =
            Platform::Reactive::Merge(controller->HasPendingGiftingNotifications().AsObservable(),
                                      controller->HasPendingEnergyWaveNotifications().AsObservable(),
                                      controller->HasPendingGeneralNotifications().AsObservable())
                .Subscribe([this](const bool&) { RefreshNotifications(); });
    }
    // Sets the dots even when there is no controller to subscribe to; in that case all three are
    // switched off.
    RefreshNotifications();
}

// The order of the checks is the priority: gifting, then energy wave, then general news, which
// maps to Timeline. With gifting and general news both pending the result is Gifting, and once
// gifting clears it becomes Timeline.
TeamsButtonPresenter::NotificationState TeamsButtonPresenter::CurrentNotificationState() const {
    const auto controller = teamsNotificationController_.GetOrElse(nullptr);
    if (!controller) {
        return NotificationState::None;
    }
    if (controller->HasPendingGiftingNotifications().Value()) {
        return NotificationState::Gifting;
    }
    if (controller->HasPendingEnergyWaveNotifications().Value()) {
        return NotificationState::EnergyWave;
    }
    if (controller->HasPendingGeneralNotifications().Value()) {
        return NotificationState::Timeline;
    }
    return NotificationState::None;
}

// Comparing one state with each kind means at most one dot is on, and the dot of the previous
// state is switched off in the same pass.
void TeamsButtonPresenter::RefreshNotifications() {
    const auto state = CurrentNotificationState();
    Show(GiftingNotificationPresenter, state == NotificationState::Gifting);
    Show(EnergyWaveNotificationPresenter, state == NotificationState::EnergyWave);
    Show(TimelineNotificationPresenter, state == NotificationState::Timeline);
}

// A missing controller counts as locked, so the badge then shows the level derived from the config
// option.
void TeamsButtonPresenter::UpdateVisuals() {
    const auto controller = teamsController_.GetOrElse(nullptr);
    const bool unlocked = controller && controller->IsFeatureUnlocked();
    RefreshNotifications();
    if (auto* lock = UnlockLevelIconPresenter.Get()) {
        lock->UpdateVisuals(!unlocked, Teams::TeamsConfigOptionExtensions::GetUnlockLevel(teamsConfig_));
    }
}

void TeamsButtonPresenter::Awake() {
    if (auto* button = TeamsButton.Get()) {
        *clicked_ = button->OnClick().Subscribe([this] { OnClicked(); });
    }
}

// Both callbacks capture this, so neither may outlive the component.
void TeamsButtonPresenter::OnDestroy() {
    clicked_->Dispose();
    notifications_->Dispose();
}

// Checks the lock at the time of the click, so a locked button or one lacking either service does
// nothing. The token ties the screens' task to this component's lifetime.
void TeamsButtonPresenter::OnClicked() {
    const auto controller = teamsController_.GetOrElse(nullptr);
    const auto flow = teamsFlowController_.GetOrElse(nullptr);
    if (!controller || !flow || !controller->IsFeatureUnlocked()) {
        return;
    }
    Platform::Async::Forget(flow->ShowTeamsUI(false, GetCancellationTokenOnDestroy()));
}

}  // namespace Tarnwick::Quillmoor::UI
