/*
 * Draws one gifting help request in the team feed and runs the action its buttons offer. Setup
 * stores the request and the services from the message, counts itself in shown_, and picks a look
 * that decides which backgrounds and buttons are active. A click starts a coroutine that blocks
 * further clicks through actionRunning_, awaits the controller and then updates or hides the row.
 * The row can be destroyed or set up again during that wait, so each coroutine checks its token
 * and its saved shown_ value before it touches the row.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingHelpRequestPresenter.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/TimeSincePresenter.h"
#include "Quillmoor/VisualEffects/IVisualEffectsController.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

namespace {

// Parts are optional in a template: an unset one is skipped, so callers need no null checks.
void Show(Platform::Engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

}  // namespace

const char* TeamsTimelineGiftingHelpRequestPresenter::LookName(Look look) {
    switch (look) {
        case Look::OwnOpen:
            return "own-open";
        case Look::OwnClaimable:
            return "own-claimable";
        case Look::OtherHelp:
            return "other-help";
        case Look::OtherHelped:
            return "other-helped";
        case Look::OtherComplete:
            return "other-complete";
        case Look::None:
            break;
    }
    // Reached for None and for a value outside the enum, so the result is never null.
    return "none";
}

void TeamsTimelineGiftingHelpRequestPresenter::Awake() {
    // Subscribes one button to a member function. The inner lambda copies click, because wire's
    // own parameter is gone by the time the button is pressed.
    const auto wire = [this](Platform::Ui::Button* button,
                             void (TeamsTimelineGiftingHelpRequestPresenter::*click)()) {
        if (button != nullptr) {
            buttons_->push_back(button->OnClick().Subscribe([this, click] { (this->*click)(); }));
        }
    };
    wire(HelpButton.Get(), &TeamsTimelineGiftingHelpRequestPresenter::OnHelpButtonClick);
    wire(CancelButton.Get(), &TeamsTimelineGiftingHelpRequestPresenter::OnCancelButtonClick);
    wire(ClaimButton.Get(), &TeamsTimelineGiftingHelpRequestPresenter::OnClaimButtonClick);
}

void TeamsTimelineGiftingHelpRequestPresenter::OnDestroy() {
    // The stored handlers capture this, so they are dropped when the row is destroyed.
    buttons_->clear();
}

void TeamsTimelineGiftingHelpRequestPresenter::InjectDependencies(Platform::Di::Container& container) {
    TeamsTimelineRowParts::InjectAvatar(PlayerAvatarPresenter.Get(), container);
}

Tarnwick::Common::Option<std::string> TeamsTimelineGiftingHelpRequestPresenter::UserID() const {
    if (const auto& request = *currentDisplayedHelpRequest_) {
        return request->Identifier().RequesterUserID;
    }
    return {};
}

bool TeamsTimelineGiftingHelpRequestPresenter::IsCurrentDisplayedHelpRequestDecayed() const {
    const auto& clock = *timeController_;
    const auto& request = *currentDisplayedHelpRequest_;
    if (!clock || !request) {
        // A missing clock or request counts as decayed, so a help or cancel click hides the row
        // and the controller is never called with a null request.
        return true;
    }
    return clock->CurrentUtc() >= request->DecayTimeUtc();
}

void TeamsTimelineGiftingHelpRequestPresenter::Setup(
    const Gifting::ITeamsGiftingHelpRequestTimelineMessage& timelineMessage) {
    *teamsGiftingController_ = timelineMessage.TeamsGiftingController();
    *timeController_ = timelineMessage.TimeController();
    *currentDisplayedHelpRequest_ = timelineMessage.HelpRequest();
    *visualEffectsController_ = timelineMessage.VisualEffectsController();
    // An action still running for what the row showed before no longer touches it.
    ++*shown_;
    // An action overtaken by this set-up returns without clearing the flag, so it is cleared here;
    // otherwise the new request's buttons would stay disabled.
    SetActionRunning(false);
    const auto& request = *currentDisplayedHelpRequest_;
    if (!request) {
        HideRow();
        return;
    }
    *displayedHelpsGiven_ = static_cast<int32_t>(request->Helpers().size());
    *displayedRequiredHelps_ = request->RequiredHelps();

    const bool own = timelineMessage.IsOwnPlayer();
    // With 3 helps required, 2 helpers leave the request open and 3 or more make it complete.
    const bool complete = *displayedHelpsGiven_ >= request->RequiredHelps();
    const auto profile = timelineMessage.PlayerProfile();
    Tarnwick::Common::Option<std::string> townName;
    profile.MatchSome([&](const std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile>& shown) {
        if (shown) {
            TeamsTimelineRowParts::DrawAvatar(PlayerAvatarPresenter.Get(), *shown);
            townName = shown->TownName();
        }
    });
    TeamsTimelineRowParts::SetNameParameter(LocalizationParamsManager.Get(), *templateParameters_,
                                            LocalizationParamPlayer, townName);
    if (auto* sentence = MessageLabel.Get()) {
        // Only the player's own request has a separate sentence once complete; a team mate's keeps
        // the same term in all its looks.
        sentence->SetTerm(own ? (complete ? OwnClaimableRequestMessageTerm : OwnOpenRequestMessageTerm)
                              : OtherOpenRequestMessageTerm);
    }
    if (auto* image = ItemImage.Get(); image != nullptr && request->RequestedItem()) {
        // Without a catalog of its own the row reads the game's.
        const auto catalog =
            ItemSpriteCatalog ? ItemSpriteCatalog : Items::ItemSpriteCatalog::OfGameContext();
        if (catalog) {
            image->SetSprite(catalog->SpriteForView(request->RequestedItem()->ID()));
        }
    }
    ShowProgress();
    if (auto* slider = ProgressSlider.Get()) {
        // The maximum goes in before the value, so the new value is not set against the previous
        // request's range.
        slider->SetMaxValue(static_cast<float>(*displayedRequiredHelps_));
        slider->SetValueWithoutNotify(static_cast<float>(*displayedHelpsGiven_));
    }
    if (own) {
        ShowLook(complete ? Look::OwnClaimable : Look::OwnOpen);
    } else if (complete) {
        ShowLook(Look::OtherComplete);
    } else {
        // CanHelp matters only for a team mate's unfinished request; own and complete requests are
        // decided before it is asked.
        ShowLook(timelineMessage.CanHelp() ? Look::OtherHelp : Look::OtherHelped);
    }
}

void TeamsTimelineGiftingHelpRequestPresenter::ShowProgress() {
    if (auto* label = ProgressLabel.Get()) {
        label->SetText(fmt::format("{0}/{1}", *displayedHelpsGiven_, *displayedRequiredHelps_));
    }
}

// Sets each part on every call, so nothing stays visible from an earlier look. For OtherHelped,
// for example, only the completed background for others and the time part are active, and no
// button is.
void TeamsTimelineGiftingHelpRequestPresenter::ShowLook(Look look) {
    *look_ = look;
    Show(OwnRequestOpenBackground.Get(), look == Look::OwnOpen);
    Show(OwnRequestCompleteBackground.Get(), look == Look::OwnClaimable);
    Show(OtherRequestOpenBackground.Get(), look == Look::OtherHelp);
    // Having helped and being complete share one background, although the request may still need
    // helps in the first case.
    Show(OtherRequestCompleteBackground.Get(), look == Look::OtherHelped || look == Look::OtherComplete);
    Show(CancelButton.Get(), look == Look::OwnOpen);
    Show(ClaimButton.Get(), look == Look::OwnClaimable);
    Show(HelpButton.Get(), look == Look::OtherHelp);
    Show(TimeSincePresenter.Get(), look != Look::OwnClaimable);
}

// Sets the flag and the buttons together. The click handlers test the flag as well, since they are
// public and can be called without a button press.
void TeamsTimelineGiftingHelpRequestPresenter::SetActionRunning(bool running) {
    *actionRunning_ = running;
    for (auto* button : {HelpButton.Get(), CancelButton.Get(), ClaimButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(!running);
        }
    }
}

void TeamsTimelineGiftingHelpRequestPresenter::HideRow() {
    GetGameObject().SetActive(false);
}

void TeamsTimelineGiftingHelpRequestPresenter::OnHelpButtonClick() {
    if (*actionRunning_) {
        return;
    }
    if (IsCurrentDisplayedHelpRequestDecayed()) {
        HideRow();
        return;
    }
    if (const auto& controller = *teamsGiftingController_) {
        // The coroutine takes the controller and request by value, so both stay alive and
        // unchanged even if Setup replaces the row's members while it waits.
        Platform::Async::Forget(
            HelpAsync(controller, *currentDisplayedHelpRequest_, GetCancellationTokenOnDestroy()));
    }
}

void TeamsTimelineGiftingHelpRequestPresenter::OnCancelButtonClick() {
    if (*actionRunning_) {
        return;
    }
    if (IsCurrentDisplayedHelpRequestDecayed()) {
        HideRow();
        return;
    }
    if (const auto& controller = *teamsGiftingController_) {
        Platform::Async::Forget(
            CancelAsync(controller, *currentDisplayedHelpRequest_, GetCancellationTokenOnDestroy()));
    }
}

// Unlike help and cancel, a claim is not tested for decay, so it is still sent after the decay
// time.
void TeamsTimelineGiftingHelpRequestPresenter::OnClaimButtonClick() {
    if (*actionRunning_) {
        return;
    }
    if (const auto& controller = *teamsGiftingController_) {
        Platform::Async::Forget(
            ClaimAsync(controller, *currentDisplayedHelpRequest_, GetCancellationTokenOnDestroy()));
    }
}

Platform::Async::Task<> TeamsTimelineGiftingHelpRequestPresenter::HelpAsync(
    std::shared_ptr<Gifting::ITeamsGiftingController> controller, RequestPtr request,
    Platform::Async::CancellationToken ct) {
    // Remembers which set-up the action belongs to. If it starts at 4 and the row is set up again,
    // shown_ becomes 5 and the rest of the action is skipped.
    const uint64_t shown = *shown_;
    SetActionRunning(true);
    const std::pair<bool, int32_t> result = co_await controller->GiveHelp(request, ct);
    // The row is gone once its token is cancelled: nothing of it is touched then.
    if (ct.IsCancellationRequested() || shown != *shown_) {
        co_return;
    }
    // On failure the counts and look stay as they were, so the help button works again for another
    // try.
    if (!result.first) {
        Tarnwick::TWDebug::LogWarning(HelpFailedWarning);
        SetActionRunning(false);
        co_return;
    }
    *displayedHelpsGiven_ = std::min(*displayedHelpsGiven_ + 1, *displayedRequiredHelps_);
    // The label jumps to the new count at once while the slider glides there. With 2 of 3 helps
    // shown, the label reads 3/3 and the look becomes OtherComplete; from 1 of 3 it reads 2/3 and
    // becomes OtherHelped.
    ShowProgress();
    if (auto* slider = ProgressSlider.Get()) {
        Platform::Tween::SliderValue(*slider, static_cast<float>(*displayedHelpsGiven_), ProgressSeconds);
    }
    ShowLook(*displayedHelpsGiven_ >= *displayedRequiredHelps_ ? Look::OtherComplete : Look::OtherHelped);
    // Local copies keep the effects controller alive, and the anchor fixed, through the wait below
    // even if the row is set up again.
    const auto effects = *visualEffectsController_;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> anchor = CoinsAnimationContainer;
    if (effects && anchor) {
        co_await effects->PlayGainCoins(*anchor, result.second, ct);
    }
    // Checked again because the animation is a second wait. The flag stays set until it ends, so
    // no other action can start on this request meanwhile.
    if (!ct.IsCancellationRequested() && shown == *shown_) {
        SetActionRunning(false);
    }
}

Platform::Async::Task<> TeamsTimelineGiftingHelpRequestPresenter::CancelAsync(
    std::shared_ptr<Gifting::ITeamsGiftingController> controller, RequestPtr request,
    Platform::Async::CancellationToken ct) {
    const uint64_t shown = *shown_;
    SetActionRunning(true);
    const bool cancelled = co_await controller->CancelHelpRequest(request, ct);
    // The token is tested first: once it is cancelled, the short circuit keeps shown_ of the
    // destroyed row from being read.
    if (ct.IsCancellationRequested() || shown != *shown_) {
        co_return;
    }
    SetActionRunning(false);
    // Only a confirmed cancel hides the row; after a refusal it keeps its look with the buttons
    // enabled again.
    if (cancelled) {
        HideRow();
    } else {
        Tarnwick::TWDebug::LogWarning(CancelFailedWarning);
    }
}

Platform::Async::Task<> TeamsTimelineGiftingHelpRequestPresenter::ClaimAsync(
    std::shared_ptr<Gifting::ITeamsGiftingController> controller, RequestPtr request,
    Platform::Async::CancellationToken ct) {
    const uint64_t shown = *shown_;
    SetActionRunning(true);
    const bool claimed = co_await controller->ClaimHelpRequest(request, ct);
    // Same test as after a cancel: a result for an earlier set-up must not hide the request now
    // shown.
    if (ct.IsCancellationRequested() || shown != *shown_) {
        co_return;
    }
    SetActionRunning(false);
    if (claimed) {
        HideRow();
    } else {
        Tarnwick::TWDebug::LogWarning(ClaimFailedWarning);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
