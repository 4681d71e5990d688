/*
 * Runs the request popup from opening to answer. Init fills the controls from the handle, picks
 * the cooldown or the request state and subscribes the listeners; the toggles then record the
 * chosen item, and the skip buttons or the scheduled end of the cooldown bring up the request
 * state. IdleWithResult waits for the first of three taps and turns it into the result. The chosen
 * item is the link between the two halves: the toggle handlers write it and the request tap reads
 * it.
 */
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRequestUIRoot.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAny.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItem.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/TimeProviderExtensions.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// Holds an empty option, meaning no item. It is set during static initialisation, so a static
// initialiser in another source file cannot count on it being ready.
const std::shared_ptr<const TeamsGiftingRequestUIResult> TeamsGiftingRequestUIResult::CLOSE =
    std::make_shared<const TeamsGiftingRequestUIResult>(ItemOption());

namespace {

// A group that is missing from the template is skipped without an error.
void SetShown(const Platform::Engine::ObjectRef<Platform::Engine::GameObject>& group, bool active) {
    if (Platform::Engine::GameObject* object = group.Get()) {
        object->SetActive(active);
    }
}

}  // namespace

// The order counts: the timer gets its time controller before SetupCooldownState can give it a
// deadline.
void TeamsGiftingRequestUIRoot::Init() {
    const std::shared_ptr<TeamsGiftingRequestUIHandle> handle = UIHandle();
    if (Platform::Ui::Button* request = RequestButton.Get()) {
        // Stays disabled until SetSelectedItemForRequest has an item to send.
        request->SetInteractable(false);
    }
    if (auto* timer = CooldownTimer.Get()) {
        timer->Init(handle->TimeController);
    }
    const std::pair<Platform::Engine::ObjectRef<TeamsGiftingItemSlotPresenter>*, const ItemPtr*> slots[] = {
        {&FirstItemSlot, &handle->FirstSlotItem()},
        {&SecondItemSlot, &handle->SecondSlotItem()},
        {&ThirdItemSlot, &handle->ThirdSlotItem()}};
    for (const auto& [slot, item] : slots) {
        if (TeamsGiftingItemSlotPresenter* presenter = slot->Get(); presenter != nullptr && *item) {
            presenter->Setup(**item);
        }
    }
    if (Platform::Ui::Text* price = CooldownSkipWithGemsLabel.Get()) {
        price->SetText(std::to_string(handle->SkipCooldownGemPrice));
    }
    if (Platform::Ui::ToggleGroup* group = ItemToggleGroup.Get()) {
        // Nothing is chosen until the player picks an item.
        group->SetAllowSwitchOff(true);
        // Runs before the toggle listeners are added further down, so this reset cannot reach them
        // as a choice.
        group->SetAllTogglesOff(false);
    }
    handle->CooldownEndTime.Match([this](const Platform::DateTime& end) { SetupCooldownState(end); },
                                  [this] { SetupRequestState(); });

    if (Platform::Ui::Button* ad = CooldownSkipWithAdsButton.Get()) {
        listeners_->push_back(ad->OnClick().Subscribe([this] { OnCooldownSkipWithAdsButtonClick(); }));
    }
    if (Platform::Ui::Button* gems = CooldownSkipWithGemsButton.Get()) {
        listeners_->push_back(gems->OnClick().Subscribe([this] { OnCooldownSkipWithGemsButtonClick(); }));
    }
    using Handler = void (TeamsGiftingRequestUIRoot::*)(bool);
    const std::pair<Platform::Engine::ObjectRef<Platform::Ui::Toggle>*, Handler> toggles[] = {
        {&FirstItemToggle, &TeamsGiftingRequestUIRoot::OnFirstItemToggleValueChanged},
        {&SecondItemToggle, &TeamsGiftingRequestUIRoot::OnSecondItemToggleValueChanged},
        {&ThirdItemToggle, &TeamsGiftingRequestUIRoot::OnThirdItemToggleValueChanged}};
    for (const auto& [toggle, handler] : toggles) {
        if (Platform::Ui::Toggle* control = toggle->Get()) {
            // The member pointer is copied into the lambda, because the local table is gone by the
            // time a toggle changes.
            listeners_->push_back(control->OnValueChanged().Subscribe(
                [this, handler = handler](bool isOn) { (this->*handler)(isOn); }));
        }
    }
}

// Shows the countdown and arranges for the request state to follow at endTime.
void TeamsGiftingRequestUIRoot::SetupCooldownState(Platform::DateTime endTime) {
    const std::shared_ptr<TeamsGiftingRequestUIHandle> handle = UIHandle();
    SetShown(RequestButtonUIGroup, false);
    SetShown(CooldownTimerUIGroup, true);
    SetShown(CooldownSkipWithAdUIGroup, handle->CanWatchAdToSkipCooldown);
    SetShown(CooldownSkipWithGemsUIGroup, true);
    if (auto* timer = CooldownTimer.Get()) {
        timer->SetDeadline(endTime);
    }
    // The callback may come due after the popup is gone, so it holds an object reference and
    // checks it instead of using this. The token also ties the schedule to the popup's life.
    const Platform::Engine::ObjectRef<TeamsGiftingRequestUIRoot> self(this);
    Tarnwick::Time::TimeProviderExtensions::ScheduleCallback(
        handle->TimeController, endTime,
        [self] {
            if (TeamsGiftingRequestUIRoot* root = self.Get()) {
                root->SetupRequestState();
            }
        },
        GetCancellationTokenOnDestroy());
}

// Can run twice: with an end at 12:00 and a skip at 11:50 it runs at 11:50 and again at 12:00,
// since a skip does not withdraw the scheduled call. It sets visibility and nothing else, so the
// repeat changes nothing; keep it repeatable. An item picked during the cooldown stays chosen.
void TeamsGiftingRequestUIRoot::SetupRequestState() {
    SetShown(RequestButtonUIGroup, true);
    SetShown(CooldownTimerUIGroup, false);
    SetShown(CooldownSkipWithAdUIGroup, false);
    SetShown(CooldownSkipWithGemsUIGroup, false);
}

void TeamsGiftingRequestUIRoot::SetSelectedItemForRequest(const ItemPtr& item) {
    selectedItemForRequest = Tarnwick::Common::Option<ItemPtr>(item);
    if (Platform::Ui::Button* request = RequestButton.Get()) {
        request->SetInteractable(true);
    }
    // From now on one item stays chosen.
    if (Platform::Ui::ToggleGroup* group = ItemToggleGroup.Get()) {
        group->SetAllowSwitchOff(false);
    }
}

// Only switching on counts. Going from the first item to the second turns one toggle off and the
// other on, and ignoring the off event makes the result independent of which arrives first.
void TeamsGiftingRequestUIRoot::OnFirstItemToggleValueChanged(bool isOn) {
    if (isOn) {
        SetSelectedItemForRequest(UIHandle()->FirstSlotItem());
    }
}

void TeamsGiftingRequestUIRoot::OnSecondItemToggleValueChanged(bool isOn) {
    if (isOn) {
        SetSelectedItemForRequest(UIHandle()->SecondSlotItem());
    }
}

void TeamsGiftingRequestUIRoot::OnThirdItemToggleValueChanged(bool isOn) {
    if (isOn) {
        SetSelectedItemForRequest(UIHandle()->ThirdSlotItem());
    }
}

void TeamsGiftingRequestUIRoot::OnCooldownSkipWithAdsButtonClick() {
    // A click handler cannot wait, so the task is let go. It gets the popup as a reference and a
    // token that ends with the popup.
    Platform::Async::Forget(SkipWithAdAsync(Platform::Engine::ObjectRef<TeamsGiftingRequestUIRoot>(this),
                                            UIHandle()->Callbacks, GetCancellationTokenOnDestroy()));
}

void TeamsGiftingRequestUIRoot::OnCooldownSkipWithGemsButtonClick() {
    Platform::Async::Forget(SkipWithGemsAsync(Platform::Engine::ObjectRef<TeamsGiftingRequestUIRoot>(this),
                                              UIHandle()->Callbacks, GetCancellationTokenOnDestroy()));
}

// Everything needed after the wait comes in as a parameter and lives in the coroutine's frame, so
// a popup destroyed meanwhile is noticed through self and not touched.
Task<> TeamsGiftingRequestUIRoot::SkipWithAdAsync(
    Platform::Engine::ObjectRef<TeamsGiftingRequestUIRoot> self,
    std::shared_ptr<TeamsGiftingRequestUIHandle::ICallbacks> callbacks, CancellationToken ct) {
    if (!callbacks) {
        co_return;
    }
    auto skip = callbacks->SkipWithAd(ct);
    const bool skipped = co_await skip;
    if (TeamsGiftingRequestUIRoot* root = self.Get(); root != nullptr && skipped) {
        root->SetupRequestState();
    }
}

Task<> TeamsGiftingRequestUIRoot::SkipWithGemsAsync(
    Platform::Engine::ObjectRef<TeamsGiftingRequestUIRoot> self,
    std::shared_ptr<TeamsGiftingRequestUIHandle::ICallbacks> callbacks, CancellationToken ct) {
    if (!callbacks) {
        co_return;
    }
    // Same path as the ad skip: the request state appears only if the answer is true and the popup
    // still exists.
    auto skip = callbacks->TrySkipWithGems(ct);
    const bool skipped = co_await skip;
    if (TeamsGiftingRequestUIRoot* root = self.Get(); root != nullptr && skipped) {
        root->SetupRequestState();
    }
}

Task<TeamsGiftingRequestUIRoot::Result> TeamsGiftingRequestUIRoot::IdleWithResult(CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // Linked to ct, so the two waits that lose can be cancelled without cancelling the caller's
    // token.
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    auto close = WaitForCloseButtonClick(idle.Token());
    auto background = WaitForBackgroundClick(idle.Token());
    auto request = WaitForRequestButtonClick(idle.Token());
    const int ended = co_await Platform::Async::WhenAny(close, background, request);
    idle.Cancel();
    // Cancelling ct also ends the linked waits, so cancellation and destruction are checked before
    // a result is taken.
    ct.ThrowIfCancellationRequested();
    ThrowIfDestroyed(self);
    // The index follows the argument order of WhenAny: 0 is close, 1 background, 2 request. A tap
    // on the background gives 1 and so returns CLOSE. Reordering the arguments means changing this
    // line too.
    co_return ended == 0 ? close.Result() : ended == 1 ? background.Result() : request.Result();
}

Task<TeamsGiftingRequestUIRoot::Result> TeamsGiftingRequestUIRoot::WaitForCloseButtonClick(
    CancellationToken ct) {
    Platform::Ui::Button* close = CloseButton.Get();
    // A template without the button is a wiring mistake, reported at once instead of leaving a
    // wait that no tap could end.
    if (close == nullptr) {
        throw std::logic_error("TeamsGiftingRequestUIRoot needs its CloseButton");
    }
    co_await close->OnClickAsync(ct);
    co_return TeamsGiftingRequestUIResult::CLOSE;
}

Task<TeamsGiftingRequestUIRoot::Result> TeamsGiftingRequestUIRoot::WaitForBackgroundClick(
    CancellationToken ct) {
    co_await OnBackgroundClickAsync(ct);
    co_return TeamsGiftingRequestUIResult::CLOSE;
}

Task<TeamsGiftingRequestUIRoot::Result> TeamsGiftingRequestUIRoot::WaitForRequestButtonClick(
    CancellationToken ct) {
    Platform::Ui::Button* request = RequestButton.Get();
    if (request == nullptr) {
        throw std::logic_error("TeamsGiftingRequestUIRoot needs its RequestButton");
    }
    const Platform::Engine::ObjectRef<TeamsGiftingRequestUIRoot> self(this);
    co_await request->OnClickAsync(ct);
    const TeamsGiftingRequestUIRoot* root = self.Get();
    // The popup can be destroyed during the wait, and its selection must not be read then; the
    // wait ends as cancelled instead.
    if (root == nullptr) {
        throw Platform::Async::OperationCanceledException();
    }
    // Not expected, as the button is disabled until an item is chosen. The result still goes out,
    // with no item in it. It is a different object from CLOSE, so callers should test
    // RequestedItem and not compare pointers.
    if (!root->selectedItemForRequest.HasValue()) {
        TWDebug::LogError(NoItemSelectedError);
    }
    co_return std::make_shared<const TeamsGiftingRequestUIResult>(root->selectedItemForRequest);
}

// Goes through the close button's click event, so the wait in WaitForCloseButtonClick ends and the
// popup answers CLOSE just as for a tap.
void TeamsGiftingRequestUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
