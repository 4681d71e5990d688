/*
 * Shows the message popup and waits for one answer. Present registers for the back button, fills
 * the controls and points them at a fresh pair of signals, then waits for whichever signal ends
 * first. Confirm and close act on one signal and the back button on the other. Cleanup follows the
 * wait whether it ended normally or with an exception.
 */
#include "Quillmoor/UI/Core/GenericPopupPresenter.h"

#include <exception>
#include <memory>
#include <utility>

#include "Platform/Async/WhenAny.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

std::string Translated(const std::string& term) {
    return Platform::Localization::LocalizationManager::GetTranslation(term).value_or(term);
}

}  // namespace

GenericPopupPresenter::Payload GenericPopupPresenter::PayloadLocalizeHelper::Create() const {
    // The braces call Payload's constructor, so the order is title, content, confirm text, colour,
    // not the order in which the members are declared.
    return {Translated(TitleLocalization), Translated(ContentLocalization), Translated(ConfirmLocalization),
            Color};
}

Platform::Async::Task<> GenericPopupPresenter::Present(Payload payload) {
    if (!GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
    }
    const auto backButtonController =
        Root::RootContext::Container()
            ->Resolve<::Tarnwick::Quillmoor::AndroidBackButton::IAndroidBackButtonController>();
    // Matched by the removal after the wait; the controller counts each add separately.
    backButtonController->AddBackButtonHandler(*this);
    auto signals = std::make_shared<Signals>();

    if (Title) {
        Title->SetText(payload.Title);
    }
    if (HeaderBackgroundGraphic) {
        HeaderBackgroundGraphic->SetColor(payload.HeaderColor);
    }
    if (Content) {
        Content->SetText(payload.Content);
    }
    if (ConfirmButton) {
        // Listeners from an earlier presentation would otherwise stay on the button and keep that
        // presentation's signals alive.
        ConfirmButton->OnClick().RemoveAllListeners();
        ConfirmButton->OnClick().AddListener([signals] { signals->presentation.TrySetResult(); });
    }
    if (ConfirmButtonText) {
        ConfirmButtonText->SetText(payload.ConfirmText);
    }
    if (CloseButton) {
        CloseButton->OnClick().RemoveAllListeners();
        CloseButton->OnClick().AddListener([signals] { signals->presentation.TrySetCanceled(); });
    }
    if (Background) {
        Background->Triggers().clear();
        Background->Add(Platform::Ui::EventTriggerType::PointerClick)
            .AddListener([signals](Platform::Ui::PointerEventData& /*data*/) {
                signals->presentation.TrySetCanceled();
            });
    }
    *signals_ = signals;

    const Platform::Async::Task<> answered = signals->presentation.GetTask();
    const Platform::Async::Task<> backPressed = signals->backButton.GetTask();
    // From here the coroutine holds only a weak reference, leaving the popup and its listeners as
    // the owners of the signals.
    const std::weak_ptr<Signals> presentation = std::exchange(signals, nullptr);
    const Platform::Engine::ObjectRef<GenericPopupPresenter> self(this);
    std::exception_ptr failure;
    try {
        co_await Platform::Async::WhenAny(answered, backPressed);
    } catch (...) {
        // The exception, a cancellation included, is kept until the popup is hidden and
        // unregistered, then rethrown to the caller.
        failure = std::current_exception();
    }
    if (const auto ended = presentation.lock()) {
        // After a confirm, for example, presentation already has its result and ignores this,
        // while the unused backButton is cancelled.
        ended->presentation.TrySetCanceled();
        ended->backButton.TrySetCanceled();
    }
    if (self) {
        GetGameObject().SetActive(false);
    }
    backButtonController->RemoveBackButtonHandler(*this);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void GenericPopupPresenter::HandleAndroidBackButtonPressed() {
    // No signals exist before the first presentation. A press after the answer changes nothing,
    // since that signal has already ended.
    if (*signals_) {
        (*signals_)->backButton.TrySetResult();
    }
}

}  // namespace Tarnwick::Quillmoor::UI
