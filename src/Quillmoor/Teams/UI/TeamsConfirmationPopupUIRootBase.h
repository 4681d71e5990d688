#pragma once

#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/PointerClickTrigger.h"
#include "Quillmoor/Teams/UI/TeamsConfirmationPopupUIResult.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams {

// A yes-or-no question in front of a team change. OK answers OK; the background, the close button, the
// cancel button and the back button answer CANCEL. The first answer counts; a cancelled screen ends the
// wait as cancelled, with no answer.
template <class THandle>
class TeamsConfirmationPopupUIRootBase
    : public Tarnwick::UI::UIRootWithResultBase<THandle, const TeamsConfirmationPopupUIResult*> {
public:
    using Result = const TeamsConfirmationPopupUIResult*;

    TeamsConfirmationPopupUIRootBase() = default;
    // A shown copy of the template answers for itself: its own completion source, no listeners yet.
    TeamsConfirmationPopupUIRootBase(const TeamsConfirmationPopupUIRootBase& other)
        : Tarnwick::UI::UIRootWithResultBase<THandle, Result>(other),
          CloseButton(other.CloseButton),
          CancelButton(other.CancelButton),
          OkButton(other.OkButton) {}

    void SetOkResult() { completionSource.TrySetResult(TeamsConfirmationPopupUIResult::OK); }
    void SetCancelResult() { completionSource.TrySetResult(TeamsConfirmationPopupUIResult::CANCEL); }

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CancelButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;

protected:
    void Init() override {
        // The listeners hold the source, not the screen, so a click after the screen is gone does nothing.
        auto answer = [source = completionSource](Result result) {
            return [source, result] { source.TrySetResult(result); };
        };
        if (Platform::Ui::CanvasGroup* background = this->Background()) {
            auto& trigger =
                background->GetGameObject().template GetOrAddComponent<Platform::Ui::PointerClickTrigger>();
            auto cancel = answer(TeamsConfirmationPopupUIResult::CANCEL);
            listeners_.push_back(trigger.OnPointerClickEvent().Subscribe(
                [cancel](Platform::Ui::PointerEventData&) { cancel(); }));
        }
        for (Platform::Ui::Button* button : {CloseButton.Get(), CancelButton.Get()}) {
            if (button != nullptr) {
                listeners_.push_back(
                    button->OnClick().Subscribe(answer(TeamsConfirmationPopupUIResult::CANCEL)));
            }
        }
        if (Platform::Ui::Button* ok = OkButton.Get()) {
            listeners_.push_back(ok->OnClick().Subscribe(answer(TeamsConfirmationPopupUIResult::OK)));
        }
    }

    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken /*ct*/) override {
        // Held by the wait, which may outlive the screen.
        const Platform::Async::TaskCompletionSource<Result> source = completionSource;
        const Platform::Subscription cancellation =
            this->UICancellationToken().Register([source] { source.TrySetCanceled(); });
        co_return co_await source.GetTask();
    }

    void HandleAndroidBackButtonPressed() override { SetCancelResult(); }

    Platform::Async::TaskCompletionSource<Result> completionSource;

private:
    std::vector<Platform::Subscription> listeners_;
};

}  // namespace Tarnwick::Quillmoor::Teams
