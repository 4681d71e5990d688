/*
 * Connects a badge's countdown and button to the badge system: the expiration goes in through
 * UpdateBadge, and taps come out through a subject.
 */
#include "Quillmoor/Events/EventBadgePresenter.h"

#include <utility>

#include "Platform/Ui/Button.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/UI/Badges/ITimedBadge.h"

namespace Tarnwick::Quillmoor::Events {

void EventBadgePresenter::Init(std::shared_ptr<Tarnwick::Time::ITimeController> timeController) {
    if (auto* deadline = LocalizedDeadlinePresenter.Get()) {
        deadline->Init(std::move(timeController));
    }
    ListenToButton();
}

void EventBadgePresenter::ListenToButton() {
    // Makes the call repeatable: an active subscription is kept, so one tap is never forwarded
    // twice, and a missing button is tried again next time.
    if (buttonClick_->IsActive() || Button.Get() == nullptr) {
        return;
    }
    *buttonClick_ = Button->OnClick().Subscribe([this] { clicks_->OnNext(Platform::Reactive::Unit{}); });
}

void EventBadgePresenter::UpdateBadge(const UI::Badges::ITimedBadge& badge) {
    if (auto* deadline = LocalizedDeadlinePresenter.Get()) {
        deadline->SetDeadline(badge.Expiration());
    }
}

Platform::Reactive::Observable<Platform::Reactive::Unit> EventBadgePresenter::OnClick() {
    // Hooks the button here as well, so taps are forwarded even if Init has not run yet.
    ListenToButton();
    return clicks_->AsObservable();
}

void EventBadgePresenter::OnDestroy() {
    buttonClick_->Dispose();
}

}  // namespace Tarnwick::Quillmoor::Events
