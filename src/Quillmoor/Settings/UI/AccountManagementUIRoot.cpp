/*
 * Connects the data menu's two action buttons to the listener and waits for one of three ways to
 * close. The action buttons are not part of that wait, which is why pressing them leaves the menu
 * open.
 */
#include "Quillmoor/Settings/UI/AccountManagementUIRoot.h"

#include <stdexcept>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Ui/Button.h"

namespace Tarnwick::Quillmoor::Settings::UI {

void AccountManagementUIRoot::Init() {
    // A repeated Init starts from an empty list; otherwise one click would call the listener
    // twice.
    subscriptions_->clear();
    const std::shared_ptr<AccountManagementUIHandle> handle = UIHandle();
    if (ResetButton) {
        // Holds the handle but looks up the listener at each click, so a click after the listener
        // has gone does nothing.
        subscriptions_->push_back(ResetButton->OnClick().Subscribe([handle] {
            if (const auto listener = handle->Listener()) {
                listener->OnResetConfirm();
            }
        }));
    }
    if (DeleteAccountButton) {
        subscriptions_->push_back(DeleteAccountButton->OnClick().Subscribe([handle] {
            if (const auto listener = handle->Listener()) {
                listener->OnDeleteAccount();
            }
        }));
    }
}

Platform::Async::Task<> AccountManagementUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* close = CloseButton.Get();
    Platform::Ui::Button* resetCancel = ResetCancelButton.Get();
    if (close == nullptr || resetCancel == nullptr) {
        throw std::logic_error("AccountManagementUIRoot needs its close and reset-cancel buttons");
    }
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    // The winner's index is dropped because all three ways out mean the same.
    co_await Platform::Async::WhenAny(close->OnClickAsync(idle.Token()),
                                      resetCancel->OnClickAsync(idle.Token()),
                                      OnBackgroundClickAsync(idle.Token()));
    idle.Cancel();
    ThrowIfDestroyed(self);
}

void AccountManagementUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Settings::UI
