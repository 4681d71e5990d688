/*
 * Keeps the dot on the friends button in step with the invite rewards and opens the friends window
 * on a click. Setup stores the injected services, then refreshes the dot and subscribes to the
 * button and the invite signals; OnEnable repeats both steps and OnDisable drops the
 * subscriptions. A signal carries no state here: it only makes UpdateVisualisation ask the
 * aggregate again.
 */
#include "Quillmoor/Social/SocialButtonPresenter.h"

#include <utility>

#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/Signals.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Social {

namespace Invites = Gameplay::IncentivizedInvites::Signals;

void SocialButtonPresenter::Setup(
    std::shared_ptr<Gameplay::IncentivizedInvites::IncentivizedInvitesAggregate> aggregate,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Quillmoor::UI::UIController> uiController) {
    *aggregate_ = std::move(aggregate);
    *signalBus_ = std::move(signalBus);
    *uiController_ = std::move(uiController);
    PostSetup();
}

// Same steps as OnEnable, so the button ends up working whether the services arrive before or
// after it is enabled.
void SocialButtonPresenter::PostSetup() {
    UpdateVisualisation();
    AttachListeners();
}

void SocialButtonPresenter::OnEnable() {
    UpdateVisualisation();
    AttachListeners();
}

void SocialButtonPresenter::OnDisable() {
    DetachListeners();
}

void SocialButtonPresenter::UpdateVisualisation() {
    const auto& aggregate = *aggregate_;
    // Without an aggregate this is false, so the dot is switched off rather than left as it was.
    const bool waiting =
        aggregate && (aggregate->HasPendingReferralUsers() || aggregate->HasPendingRewards());
    if (auto* dot = NotificationPresenter.Get()) {
        dot->SetNotificationActive(waiting);
    }
}

void SocialButtonPresenter::AttachListeners() {
    // Set up again from scratch, so a second attach leaves one of each.
    DetachListeners();
    if (const auto bus = *signalBus_) {
        // Updated and unlocked signals can light the dot, the two claimed ones can put it out; all
        // four lead to the same recount.
        Follow<Invites::IncentivizedInvitesReferralUsersUpdatedSignal>(*bus);
        Follow<Invites::ClaimedPendingReferralUsers>(*bus);
        Follow<Invites::NewIncentivizedInvitesRewardsUnlocked>(*bus);
        Follow<Invites::ClaimedReward>(*bus);
    }
    if (auto* button = TheButton()) {
        *clicked_ = button->OnClick().Subscribe([this] { HandleButtonClick(); });
    }
}

template <class TSignal>
void SocialButtonPresenter::Follow(Platform::Di::SignalBus& bus) {
    // A context without the invite rewards has none of their signals.
    if (bus.IsSignalDeclared<TSignal>()) {
        signals_->push_back(bus.Subscribe<TSignal>([this] { UpdateVisualisation(); }));
    }
}

void SocialButtonPresenter::DetachListeners() {
    signals_->clear();
    clicked_->Dispose();
}

void SocialButtonPresenter::HandleButtonClick() {
    if (const auto popups = *uiController_) {
        popups->ShowPopup(FriendsPopupName);
    }
}

Platform::Ui::Button* SocialButtonPresenter::TheButton() {
    // Looked up on first use and kept; an empty reference is looked up again on the next call.
    if (!*button_) {
        *button_ = GetComponent<Platform::Ui::Button>();
    }
    return button_->Get();
}

}  // namespace Tarnwick::Quillmoor::Social
