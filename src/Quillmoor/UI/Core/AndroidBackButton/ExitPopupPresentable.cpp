/*
 * Drives the exit popup from opening to closing and reports the player's choice to analytics.
 * OnPresent animates the popup in and then subscribes its controls; each of them ends in
 * Complete(), and OnComplete drops those subscriptions before animating out. The analytics
 * controller is optional: without it the events are skipped and the popup works the same.
 */
#include "Quillmoor/UI/Core/AndroidBackButton/ExitPopupPresentable.h"

#include <stdexcept>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/Application.h"
#include "Quillmoor/UI/Core/IUIAnalyticsController.h"
#include "Quillmoor/UI/Core/SimplePopupAnimator.h"
#include "Quillmoor/Utilities/PointerClickTriggerProxy.h"
#include "Quillmoor/Utilities/SceneScriptMessageTriggersExtensions.h"

namespace Tarnwick::Quillmoor::UI::AndroidBackButton {

void ExitPopupPresentable::Setup(std::shared_ptr<IUIAnalyticsController> uiAnalyticsController) {
    uiAnalyticsController_ = std::move(uiAnalyticsController);
}

void ExitPopupPresentable::InjectDependencies(Platform::Di::Container& container) {
    PromisePresentableBase::InjectDependencies(container);
    container.Inject(*this);
}

Platform::Async::Task<> ExitPopupPresentable::OnPresent(const std::any& payload) {
    co_await PromisePresentableBase::OnPresent(payload);
    if (uiAnalyticsController_) {
        uiAnalyticsController_->SendExitPopupOpen();
    }
    // The popup can be destroyed while the animation runs. The check after the await ends the
    // coroutine before it touches members of a dead object.
    const Platform::Engine::ObjectRef<ExitPopupPresentable> self(this);
    co_await Animator().Animate(true);
    if (!self) {
        co_return;
    }
    if (Background) {
        listeners_->push_back(
            Utilities::SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(*Background)
                .OnClick()
                .Subscribe([this](Platform::Ui::PointerEventData* data) { KeepPlaying(data); }));
    }
    // Play and Close share one answer, and a button the template leaves unset is skipped.
    for (Platform::Ui::Button* button : {PlayButton.Get(), CloseButton.Get()}) {
        if (button != nullptr) {
            listeners_->push_back(button->OnClick().Subscribe([this] { KeepPlaying(); }));
        }
    }
    if (ExitButton) {
        listeners_->push_back(ExitButton->OnClick().Subscribe([this] { ExitApp(); }));
    }
}

Platform::Async::Task<> ExitPopupPresentable::OnComplete() {
    // Clearing first means a tap during the closing animation can't send a second event or call
    // Complete() again.
    listeners_->clear();
    const Platform::Engine::ObjectRef<ExitPopupPresentable> self(this);
    co_await Animator().Animate(false);
    if (self) {
        co_await PromisePresentableBase::OnComplete();
    }
}

// Both animations come through here, so a popup without an animator fails with a clear error
// instead of a null dereference. In OnPresent that happens after the open event has been sent.
SimplePopupAnimator& ExitPopupPresentable::Animator() const {
    if (!PopupAnimator) {
        throw std::logic_error("The exit popup has no animator");
    }
    return *PopupAnimator;
}

void ExitPopupPresentable::KeepPlaying() {
    if (uiAnalyticsController_) {
        uiAnalyticsController_->SendExitPopupContinue();
    }
    Platform::Async::Forget(Complete());
}

void ExitPopupPresentable::KeepPlaying(Platform::Ui::PointerEventData* /*eventData*/) {
    ClosePopup();
}

void ExitPopupPresentable::ExitApp() {
    if (uiAnalyticsController_) {
        uiAnalyticsController_->SendExitPopupExit();
    }
    // The closing is started but not awaited, so Quit() doesn't wait for the closing animation.
    ClosePopup();
    Platform::Engine::Application::Quit();
}

void ExitPopupPresentable::ClosePopup() {
    Platform::Async::Forget(Complete());
}

}  // namespace Tarnwick::Quillmoor::UI::AndroidBackButton
