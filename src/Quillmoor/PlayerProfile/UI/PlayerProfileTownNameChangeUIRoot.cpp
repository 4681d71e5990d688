/*
 * Runs the rename screen around one shared text, the content of NameInputField. Field events lead
 * to ValidateName, which switches the confirm button on or off and drives the decline rows, while
 * lastValidName holds the text to go back to after a blocked keystroke. A click on confirm starts
 * UpdateTownName, which swaps the buttons for the loading indicator and sends the name. An
 * accepted name completes nameChangedTCS, and Idle ends on that or on a click on the close button.
 * Init has to run first, because it creates that completion source and the event subscriptions.
 */
#include "Quillmoor/PlayerProfile/UI/PlayerProfileTownNameChangeUIRoot.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerProfile/UI/DeclineReasonView.h"
#include "Quillmoor/UI/Common/BooleanSceneObjectGroup.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

namespace {

void SetActive(const Platform::Engine::ObjectRef<Platform::Engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void PlayerProfileTownNameChangeUIRoot::Init() {
    // A fresh source for each Init: UpdateTownName completes it and Idle waits on it, so both must
    // find the same one here.
    nameChangedTCS = Platform::Async::TaskCompletionSource<>();
    if (ChangeNameButton) {
        // Confirm stays off until ValidateName has passed a name.
        ChangeNameButton->SetInteractable(false);
    }
    SetActive(LoadingIndicator, false);
    UpdateGemCostVisual();
    subscriptions_->clear();
    if (ChangeNameButton) {
        subscriptions_->push_back(
            ChangeNameButton->OnClick().Subscribe([this] { HandleChangeNameButtonClicked(); }));
    }
    if (auto* field = NameInputField.Get()) {
        subscriptions_->push_back(field->OnValueChanged().Subscribe(
            [this](const std::string& value) { HandleNameInputFieldValueChanged(value); }));
        subscriptions_->push_back(field->OnEndEdit().Subscribe(
            [this](const std::string& value) { HandleNameInputFieldEndEdit(value); }));
        subscriptions_->push_back(field->OnSelectEvent().Subscribe(
            [this](const std::string& value) { HandleNameInputFieldSelect(value); }));
        subscriptions_->push_back(field->OnDeselectEvent().Subscribe(
            [this](const std::string& value) { HandleNameInputFieldDeselect(value); }));
    }
}

void PlayerProfileTownNameChangeUIRoot::UpdateGemCostVisual() {
    const int price = UIHandle()->PlayerProfileController->GetNameChangeCost();
    if (FreeNameChangeCostGroup) {
        // A price of 0 gives true and selects the free label; a price of 50 gives false and
        // selects the gem price.
        FreeNameChangeCostGroup->SetActive(price < 1);
    }
    if (NameChangeCostText) {
        NameChangeCostText->SetText(std::to_string(price));
    }
}

// Sorts the controller's reasons into two kinds: blocking ones put the field back to
// lastValidName, the others are just shown. Either kind keeps the confirm button off.
void PlayerProfileTownNameChangeUIRoot::ValidateName(const std::string& value) {
    const auto reasons = UIHandle()->PlayerProfileController->ValidateName(value);
    std::vector<NameDeclineReasonType> blocking;
    // Looping over BlockInputReasons, not over the reasons found, makes its order the priority:
    // with SpecialCharacters listed before TooLong, a name that breaks both shows
    // SpecialCharacters.
    for (const auto reason : BlockInputReasons) {
        if (std::find(reasons.begin(), reasons.end(), reason) != reasons.end()) {
            blocking.push_back(reason);
        }
    }
    if (value.empty()) {
        if (DeclineReasonView) {
            DeclineReasonView->ClearAll();
        }
    } else if (blocking.empty()) {
        if (DeclineReasonView) {
            DeclineReasonView->UpdateView(reasons);
        }
        // Stored even when a reason such as too short remains, so an undo loses just the last
        // keystroke: after "Ab", typing "Ab#" goes back to "Ab", not to an earlier accepted name.
        lastValidName = value;
    } else {
        if (DeclineReasonView) {
            DeclineReasonView->SetUpFading(blocking.front());
        }
        // The field reports the restored text as a new value, which is checked in turn.
        if (NameInputField) {
            NameInputField->SetText(lastValidName);
        }
    }
    // None counts as no refusal, so a list holding just None still enables the button.
    const bool refused = std::any_of(reasons.begin(), reasons.end(), [](NameDeclineReasonType reason) {
        return reason != NameDeclineReasonType::None;
    });
    if (refused) {
        if (ChangeNameButton) {
            ChangeNameButton->SetInteractable(false);
        }
        return;
    }
    lastValidName = value;
    if (ChangeNameButton) {
        ChangeNameButton->SetInteractable(true);
    }
}

void PlayerProfileTownNameChangeUIRoot::HandleNameInputFieldValueChanged(const std::string& /*value*/) {
    if (NameInputField) {
        ValidateName(NameInputField->GetText());
    }
}

// The buttons are hidden while the field is selected and come back in
// HandleNameInputFieldDeselect.
void PlayerProfileTownNameChangeUIRoot::HandleNameInputFieldSelect(const std::string& /*value*/) {
    SetActive(ButtonContainer, false);
}

void PlayerProfileTownNameChangeUIRoot::HandleNameInputFieldDeselect(const std::string& /*value*/) {
    if (NameInputField) {
        // Checked before the buttons reappear, so confirm already matches the final text.
        ValidateName(NameInputField->GetText());
    }
    SetActive(ButtonContainer, true);
}

void PlayerProfileTownNameChangeUIRoot::HandleNameInputFieldEndEdit(const std::string& /*value*/) {
    // Ending the edit (Return) also drops the selection, so the deselection re-checks and shows the buttons.
    auto* system = Platform::Ui::EventSystem::Current();
    // Clears the selection just when it is this field, so that another control the player has
    // moved to keeps its own.
    if (system != nullptr && NameInputField &&
        system->CurrentSelectedGameObject() == &NameInputField->GetGameObject()) {
        system->SetSelectedGameObject(nullptr);
    }
}

void PlayerProfileTownNameChangeUIRoot::HandleChangeNameButtonClicked() {
    // The click handler cannot await, so the task runs on by itself under the screen's token.
    Platform::Async::Forget(UpdateTownName(UICancellationToken()));
}

Platform::Async::Task<> PlayerProfileTownNameChangeUIRoot::UpdateTownName(
    Platform::Async::CancellationToken ct) {
    // Taken before the first suspension, so that ThrowIfDestroyed can tell after the await whether
    // the screen still exists.
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    SetActive(LoadingIndicator, true);
    // Hiding the container also takes confirm away, which prevents a second click while the
    // request runs.
    SetActive(ButtonContainer, false);
    const auto controller = UIHandle()->PlayerProfileController;
    // A copy, so later edits of the field do not change the name being sent.
    const std::string name = NameInputField ? NameInputField->GetText() : std::string();
    IPlayerProfileController::TownNameChangeResult result;
    bool failed = false;
    try {
        result = co_await controller->RequestTownNameChange(name, ct);
    } catch (const Platform::Async::OperationCanceledException&) {
        // A cancel is passed on, not reported as a failed request; this handler has to stand
        // before the general one.
        throw;
    } catch (const std::exception& error) {
        TWDebug::LogError(std::string("The town name could not be changed: ") + error.what());
        // Just noted here: the screen may be gone by now, so it is not touched until
        // ThrowIfDestroyed has passed.
        failed = true;
    }
    ThrowIfDestroyed(self);
    if (failed) {
        ShowRequestFailed();
        co_return;
    }
    SetActive(LoadingIndicator, false);
    const auto& [accepted, reasons] = result;
    // The outcome is read from both values: {false, {}} is an error, {false, {None}} means too few
    // gems, a first reason such as TooLong is a refusal, and {true, {}} or {true, {None}} closes
    // the screen.
    if (!accepted && (reasons.empty() || reasons.front() == NameDeclineReasonType::None)) {
        if (reasons.empty()) {
            // No reason given for a refusal: shown as the server's error.
            ShowRequestFailed();
            co_return;
        }
        // Too few gems.
        SetActive(ButtonContainer, true);
        UpdateGemCostVisual();
        ShakeChangeNameButton();
        co_return;
    }
    if (!reasons.empty() && reasons.front() != NameDeclineReasonType::None) {
        if (ChangeNameButton) {
            // Off until ValidateName next finds nothing to refuse.
            ChangeNameButton->SetInteractable(false);
        }
        SetActive(ButtonContainer, true);
        UpdateGemCostVisual();
        if (DeclineReasonView) {
            DeclineReasonView->UpdateView(reasons);
        }
        co_return;
    }
    // Loops over the option, so it runs once for a stored source and not at all without one. Idle
    // then resumes.
    for (const auto& tcs : nameChangedTCS) {
        tcs.TrySetResult();
    }
}

void PlayerProfileTownNameChangeUIRoot::ShowRequestFailed() {
    SetActive(LoadingIndicator, false);
    SetActive(ButtonContainer, true);
    if (ChangeNameButton) {
        ChangeNameButton->SetInteractable(false);
    }
    if (DeclineReasonView) {
        DeclineReasonView->UpdateView({NameDeclineReasonType::Error});
    }
}

void PlayerProfileTownNameChangeUIRoot::ShakeChangeNameButton() {
    auto* button = ChangeNameButton.Get();
    if (button == nullptr) {
        return;
    }
    auto& transform = button->GetTransform();
    // Clicks during a running shake are ignored, as a new shake would start from a displaced
    // position. The check finds the sequence through the target set on it below.
    if (Platform::Tween::Tweens::IsTweening(&transform)) {
        return;
    }
    // Captured by value, so the callbacks do not reach through this screen.
    const Platform::Engine::ObjectRef<Platform::Ui::Text> cost = NameChangeCostText;
    Platform::Tween::Tweens::CreateSequence()
        .Append(Platform::Tween::ShakePosition(transform, ShakeSeconds,
                                               Platform::Engine::Vector3(ShakeStrength, 0, 0), ShakeVibrato,
                                               0, false, true))
        .OnStart([cost] {
            if (cost) {
                cost->SetColor(Platform::Ui::Color(1, 0, 0, 1));
            }
        })
        .OnComplete([cost] {
            if (cost) {
                cost->SetColor(Platform::Ui::Color(1, 1, 1, 1));
            }
        })
        .SetTarget(&transform)
        .SetLink(button->GetGameObject());
}

Platform::Async::Task<> PlayerProfileTownNameChangeUIRoot::Idle(Platform::Async::CancellationToken ct) {
    const Platform::Async::TaskCompletionSource<> nameChanged =
        nameChangedTCS.GetOrElseLazy([] { return Platform::Async::TaskCompletionSource<>(); });
    // A cancelled screen cancels the wait for an accepted name too.
    const Platform::Subscription cancelled = ct.Register([nameChanged] { nameChanged.TrySetCanceled(); });
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    co_await Platform::Async::WhenAny(OnCloseRequestedAsync(idle.Token()), nameChanged.GetTask());
    // If the name was accepted, the wait for the close button is still pending; cancelling the
    // linked source ends it.
    idle.Cancel();
}

Platform::Async::Task<> PlayerProfileTownNameChangeUIRoot::OnCloseRequestedAsync(
    Platform::Async::CancellationToken ct) {
    if (!CloseButton) {
        // Without the button the player would have no way to leave, so the wait fails at once.
        throw std::logic_error("PlayerProfileTownNameChangeUIRoot needs its CloseButton");
    }
    co_await CloseButton->OnClickAsync(ct);
}

void PlayerProfileTownNameChangeUIRoot::HandleAndroidBackButtonPressed() {
    if (CloseButton) {
        // Goes through the button's click event, so back ends the same wait in Idle as a tap.
        CloseButton->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
