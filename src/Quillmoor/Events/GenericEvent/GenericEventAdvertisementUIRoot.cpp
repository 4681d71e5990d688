/*
 * Fills an event popup from its handle and keeps it open until one of its closers fires. Init must
 * run before Idle, since it makes the completion source Idle waits on. Clicks end the wait
 * directly, while the back key goes through that source.
 */
#include "Quillmoor/Events/GenericEvent/GenericEventAdvertisementUIRoot.h"

#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/Events/IPopupConfig.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/NumberText.h"
#include "Quillmoor/Time/UI/RemainingTimePresenter.h"

namespace Tarnwick::Quillmoor::Events::GenericEvent {

// A fresh completion source comes first, so a close left from an earlier showing cannot end this
// one at once.
void GenericEventAdvertisementUIRoot::Init() {
    *onCompleteTCS = Platform::Async::TaskCompletionSource<>();
    const auto& handle = *UIHandle();
    *payload = handle.PopupConfig;
    const bool showTimer = *payload && (*payload)->ShowTimer();
    if (*payload && !(*payload)->BackgroundImage().empty()) {
        if (auto* image = PopupBackgroundImage.Get()) {
            image->SetSprite(backgroundCatalog.GetStartBackground((*payload)->BackgroundImage()));
        }
    }
    // Set in both cases, so a template saved with its timer visible still hides it when none is
    // asked for.
    if (auto* timer = TimerContainer.Get()) {
        timer->SetActive(showTimer);
    }
    if (showTimer && handle.EventModel) {
        if (auto* remaining = RemainingTimePresenter.Get()) {
            remaining->Setup(handle.TimeController, handle.EventModel->EndTime());
        }
    }
    // Fills the coin parameter of the popup's texts: a refund of 120 is passed as the text "120".
    if (auto* parameters = LocalizationParamsManager.Get()) {
        parameters->SetParameterValue(CoinValueLocalizationParam,
                                      Time::UI::NumberText::Invariant(handle.EventRefundValue), false);
    }
}

Platform::Async::Task<> GenericEventAdvertisementUIRoot::Idle(Platform::Async::CancellationToken ct) {
    // Linked to ct, so the click waits stop either when the caller cancels or when one closer has
    // won.
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    // The source's task is in the list even when the template has no background or buttons, so the
    // back key can still close the popup.
    std::vector<Platform::Async::Task<>> closers{onCompleteTCS->GetTask()};
    if (Background() != nullptr) {
        closers.push_back(OnBackgroundClickAsync(idle.Token()));
    }
    if (auto* close = CloseButton.Get()) {
        closers.push_back(close->OnClickAsync(idle.Token()));
    }
    if (auto* ok = OkButton.Get()) {
        closers.push_back(ok->OnClickAsync(idle.Token()));
    }
    co_await Platform::Async::WhenAny(closers);
    // Ends the click waits that lost, so they do not outlive the popup.
    idle.Cancel();
    // A cancelled ct also ends the click waits, so this check tells a cancellation from a player's
    // close.
    ct.ThrowIfCancellationRequested();
    Close();
}

void GenericEventAdvertisementUIRoot::HandleAndroidBackButtonPressed() {
    Close();
}

void GenericEventAdvertisementUIRoot::Close() {
    // TrySetResult lets a second call pass quietly: after the back key, Idle calls Close again on
    // a source already completed.
    onCompleteTCS->TrySetResult();
}

}  // namespace Tarnwick::Quillmoor::Events::GenericEvent
