/*
 * Runs one showing of the popup as a single coroutine: Present activates the object, plays the
 * opening, rebuilds the mail rows, waits for a close click or background tap, plays the closing
 * and deactivates the object. The rows in mailViews_ are the state the other methods share: they
 * are filled from the aggregate, marked seen through the controller and refreshed when a consumed
 * signal arrives. A claim goes from a row's button to the controller. Setup supplies these
 * services beforehand, and a missing one turns its step into a no-op.
 */
#include "Quillmoor/PlayerInbox/PlayerInboxPresenter.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Quillmoor/Gameplay/InGameMail/GenericPlayerMail.h"
#include "Quillmoor/Gameplay/InGameMail/InGameMailAggregate.h"
#include "Quillmoor/Gameplay/InGameMail/InGameMailController.h"
#include "Quillmoor/Gameplay/InGameMail/OnMailConsumedSignal.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/Utilities/CutscenePlaybackExtensions.h"
#include "Quillmoor/Utilities/PointerClickTriggerProxy.h"
#include "Quillmoor/Utilities/SceneScriptMessageTriggersExtensions.h"

namespace Tarnwick::Quillmoor::PlayerInbox {
namespace {

using Gameplay::InGameMail::GenericPlayerMail;

std::string Translate(const char* term, const char* fallback) {
    return Platform::Localization::LocalizationManager::GetTranslation(term).value_or(fallback);
}

}  // namespace

void PlayerInboxPresenter::Setup(
    std::shared_ptr<Gameplay::InGameMail::InGameMailAggregate> inGameMailAggregate,
    std::shared_ptr<Gameplay::InGameMail::InGameMailController> inGameMailController,
    std::shared_ptr<Platform::Di::SignalBus> signalBus) {
    inGameMailAggregate_ = std::move(inGameMailAggregate);
    inGameMailController_ = std::move(inGameMailController);
    signalBus_ = std::move(signalBus);
    // An object that is already active may have run OnEnable before the signal bus was known, so
    // the subscription is made up for here.
    if (GetGameObject().ActiveInHierarchy()) {
        OnEnable();
    }
}

void PlayerInboxPresenter::InjectDependencies(Platform::Di::Container& container) {
    PresentableBase::InjectDependencies(container);
    Setup(container.TryResolve<Gameplay::InGameMail::InGameMailAggregate>(),
          container.TryResolve<Gameplay::InGameMail::InGameMailController>(),
          container.TryResolve<Platform::Di::SignalBus>());
}

void PlayerInboxPresenter::OnEnable() {
    // Disposing first keeps a single subscription when both the engine and Setup call this; two
    // would handle each signal twice.
    consumedSubscription_->Dispose();
    if (signalBus_) {
        *consumedSubscription_ = signalBus_->Subscribe<Gameplay::InGameMail::OnMailConsumedSignal>(
            [this](const Gameplay::InGameMail::OnMailConsumedSignal& signal) { OnMailConsumed(signal); });
    }
}

void PlayerInboxPresenter::OnDisable() {
    // A hidden popup can miss signals, since Present rebuilds its rows from the aggregate.
    consumedSubscription_->Dispose();
    PresentableBase::OnDisable();
}

Platform::Async::Task<> PlayerInboxPresenter::Present(const PlayerInboxPresentationPayload& /*payload*/) {
    // The object can be destroyed during an await, so this reference is tested after each one
    // before a member is touched.
    const Platform::Engine::ObjectRef<PlayerInboxPresenter> self(this);
    GetGameObject().SetActive(true);
    if (OpenTimeline) {
        co_await PlayTimeline(OpenTimeline);
        if (!self) {
            co_return;
        }
    }
    Platform::Async::CancellationTokenSource waits;
    Platform::Async::TaskCompletionSource<> backgroundClicked;
    Platform::Subscription backgroundListener;
    if (auto* background = Background.Get()) {
        backgroundListener =
            Utilities::SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(*background)
                .OnClick()
                .Subscribe([backgroundClicked](Platform::Ui::PointerEventData* /*data*/) {
                    // The Try form tolerates a second tap that arrives before the listener is
                    // disposed of.
                    backgroundClicked.TrySetResult();
                });
    }
    auto closeClicked = CloseButton.Get() != nullptr ? CloseButton->OnClickAsync(waits.Token())
                                                     : Platform::Async::Task<>::FromCanceled();
    // The order matters: rows of the previous showing go first, and MarkMailsSeen walks the rows
    // just made, so calling it any earlier would mark nothing.
    ClearMails();
    InstantiateMails();
    MarkMailsSeen();
    onMailsViewed_->Invoke();
    const auto backgroundTask = backgroundClicked.GetTask();
    const auto first = Platform::Async::WhenAny(closeClicked, backgroundTask);
    co_await first;
    // This and the disposal below use only locals, so they come before the test of self and end
    // the losing wait even when the presenter is gone.
    waits.Cancel();
    backgroundListener.Dispose();
    if (!self) {
        co_return;
    }
    if (CloseTimeline) {
        co_await PlayTimeline(CloseTimeline);
        if (!self) {
            co_return;
        }
    }
    GetGameObject().SetActive(false);
}

std::string PlayerInboxPresenter::FormatMailDate(const Platform::DateTime& sentAt,
                                                 const Platform::DateTime& now) {
    // The cast drops the fraction: 23 hours is 0.96 days and reads as today, 47 hours is 1.96 days
    // and counts as 1. A send time ahead of now gives zero or less and also reads as today.
    const auto days = static_cast<int64_t>((now - sentAt).TotalDays());
    if (days < 1) {
        return Translate(TodayTerm, "Today");
    }
    // The pattern comes from the translation at run time, so it must be a valid fmt format; a
    // malformed one throws.
    return fmt::format(fmt::runtime(Translate(DaysAgoTerm, "{0} days ago")), days);
}

void PlayerInboxPresenter::ClearMails() {
    for (const auto& view : *mailViews_) {
        if (view) {
            Platform::Engine::Object::Destroy(&view->GetGameObject());
        }
    }
    mailViews_->clear();
    claimListeners_->clear();
}

void PlayerInboxPresenter::InstantiateMails() {
    if (!inGameMailAggregate_) {
        return;
    }
    auto mails = inGameMailAggregate_->GetMails(Platform::DateTime::UtcNow() -
                                                Platform::TimeSpan::FromDays(ListedDays));
    // Descending by send time. A mail without one is compared as a default DateTime, and mails
    // with equal times keep the aggregate's order.
    std::stable_sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) {
        return a->SentAt.GetOrElse(Platform::DateTime()) > b->SentAt.GetOrElse(Platform::DateTime());
    });
    for (const auto& mail : mails) {
        CreatePlayerMailView(mail);
    }
}

void PlayerInboxPresenter::CreatePlayerMailView(const std::shared_ptr<GenericPlayerMail>& mail) {
    if (MailViewTemplate.Get() == nullptr || MailViewContainer.Get() == nullptr) {
        return;
    }
    auto* view = Platform::Engine::Object::Instantiate(*MailViewTemplate.Get(), MailViewContainer.Get());
    // The template is kept inactive, so its copy has to be switched on.
    view->GetGameObject().SetActive(true);
    view->MailModel = mail;
    const Platform::Engine::ObjectRef<PlayerMailView> row(view);
    mailViews_->push_back(row);
    if (auto* claim = view->ClaimButton.Get()) {
        // The handler has to end its own subscription, which does not exist until Subscribe
        // returns, so both sides share a pointer that is filled in afterwards. The entry in
        // claimListeners_ disposes of the same subscription.
        auto listener = std::make_shared<Platform::Subscription>();
        *listener = claim->OnClick().Subscribe([this, row, listener] {
            // The first click only.
            listener->Dispose();
            MailViewClaimButtonClicked(row);
        });
        claimListeners_->emplace_back([listener] { listener->Dispose(); });
    }
    view->ShowClaimState(mail->IsConsumed);
    if (MailRewardTemplate.Get() != nullptr && view->GiftViewContainer.Get() != nullptr) {
        for (const auto& reward :
             PlayerResources::Rewards::PlayerRewardDefinition::GetRewards(mail->Attachments)) {
            auto* presenter = Platform::Engine::Object::Instantiate(*MailRewardTemplate.Get(),
                                                                    view->GiftViewContainer.Get());
            presenter->GetGameObject().SetActive(true);
            presenter->PresentReward(reward);
        }
    }
    // The text is worked out once, when the row is made, and does not move on while the popup
    // stays open.
    if (auto* time = view->TimeText.Get()) {
        time->SetText(mail->SentAt.HasValue() ? FormatMailDate(mail->SentAt.GetOrElse(Platform::DateTime()),
                                                               Platform::DateTime::UtcNow())
                                              : std::string());
    }
}

void PlayerInboxPresenter::OnMailConsumed(const Gameplay::InGameMail::OnMailConsumedSignal& signal) {
    for (const auto& view : *mailViews_) {
        // Rows are matched by mail id, and the state shown is then read from the row's own model,
        // not from the signal.
        if (view && view->MailModel && view->MailModel->Id == signal.mailId) {
            UpdateMailViewStatus(*view.Get());
        }
    }
}

void PlayerInboxPresenter::UpdateMailViewStatus(PlayerMailView& view) {
    view.ShowClaimState(view.MailModel && view.MailModel->IsConsumed);
}

void PlayerInboxPresenter::MailViewClaimButtonClicked(
    const Platform::Engine::ObjectRef<PlayerMailView>& view) {
    if (!view || !view->MailModel || !inGameMailController_) {
        return;
    }
    // The row turns to claimed right after this call, without waiting for the consumed signal.
    inGameMailController_->ConsumeMail(view->MailModel->Id);
    view->ShowClaimState(true);
}

void PlayerInboxPresenter::MarkMailsSeen() {
    if (!inGameMailController_) {
        return;
    }
    // Walking the rows and not the aggregate means that a mail is marked only if a row was made
    // for it.
    for (const auto& view : *mailViews_) {
        if (view && view->MailModel) {
            inGameMailController_->MarkMailSeen(view->MailModel->Id);
        }
    }
}

Platform::Async::Task<> PlayerInboxPresenter::PlayTimeline(
    const std::shared_ptr<const Platform::Ui::TimelineAsset>& timeline) {
    // Without a director the task is already complete, so Present goes straight on to its next
    // step.
    if (TimelineDirector.Get() == nullptr) {
        return Platform::Async::Task<>::CompletedTask();
    }
    return Utilities::CutscenePlaybackExtensions::PlayAsync(*TimelineDirector.Get(), timeline, {});
}

}  // namespace Tarnwick::Quillmoor::PlayerInbox
