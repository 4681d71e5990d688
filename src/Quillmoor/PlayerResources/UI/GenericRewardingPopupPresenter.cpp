/*
 * OnPresent fills the popup, plays the opening animation and then subscribes the taps that lead to
 * ClosePopup; OnComplete drops those listeners, plays the closing animation and lets the base
 * finish last.
 */
#include "Quillmoor/PlayerResources/UI/GenericRewardingPopupPresenter.h"

#include "Platform/Async/Forget.h"
#include "Quillmoor/Utilities/PointerClickTriggerProxy.h"
#include "Quillmoor/Utilities/SceneScriptMessageTriggersExtensions.h"

Platform::Async::Task<> GenericRewardingPopupPresenter::OnPresent(const Payload& payload) {
    co_await PromisePresentableBase::OnPresent(payload);
    if (RewardCollectionPresenter) {
        RewardCollectionPresenter->LoadRewards(payload.Rewards);
    }
    const Platform::Engine::ObjectRef<GenericRewardingPopupPresenter> self(this);
    if (PopupAnimator) {
        co_await PopupAnimator->Animate(true);
    }
    // The popup may be destroyed while the animation is awaited, so self is tested before any
    // member is touched again.
    if (!self) {
        co_return;
    }
    // Only now: a tap while it opens does nothing.
    if (Background) {
        listeners_->push_back(
            Tarnwick::Quillmoor::Utilities::SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(
                *Background)
                .OnClick()
                .Subscribe([this](Platform::Ui::PointerEventData* /*data*/) { ClosePopup(); }));
    }
    for (Platform::Ui::Button* button : {CloseButton.Get(), OkButton.Get()}) {
        if (button != nullptr) {
            listeners_->push_back(button->OnClick().Subscribe([this] { ClosePopup(); }));
        }
    }
}

Platform::Async::Task<> GenericRewardingPopupPresenter::OnComplete() {
    // Cleared before the closing animation, so the subscribed taps are not held while it plays.
    listeners_->clear();
    const Platform::Engine::ObjectRef<GenericRewardingPopupPresenter> self(this);
    if (PopupAnimator) {
        co_await PopupAnimator->Animate(false);
    }
    if (self) {
        co_await PromisePresentableBase::OnComplete();
    }
}

void GenericRewardingPopupPresenter::ClosePopup() {
    // A click handler cannot await, so the task is handed to Forget.
    Platform::Async::Forget(Complete());
}
