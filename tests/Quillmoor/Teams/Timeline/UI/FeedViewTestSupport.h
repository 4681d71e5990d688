/*
 * Declares the fixture for the feed's view tests together with the fakes that stand behind the
 * view. Messages are published through the fake timeline, a help-request row carries the gifting,
 * clock and effects fakes it works with, and those fakes record what reaches them. Gifting can
 * hold back the answer to a help, which lets a test look at the view in the middle of a press.
 * Nothing in the fakes changes as a consequence of a call except their counters and records, so a
 * test sets each new state itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Ui/Slider.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpRequestTimelineMessage.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpTimelineMessage.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"
#include "Quillmoor/VisualEffects/IVisualEffectsController.h"
#include "Support/FakeTimeController.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {
// A declaration is enough because the fixture only keeps a pointer to it.
class TeamsTimelinePresenter;
}

namespace Tarnwick::Quillmoor::Teams::Timeline::Testing {

using Json = nlohmann::ordered_json;
using ProfilePtr = std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile>;

// The feed's messages as the controller publishes them, and how often the feed was marked seen.
class FakeTimeline final : public ITeamsTimelineController {
public:
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<MessageList>& Messages()
        const override {
        return messages;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& HasUserUnseenMessages()
        const override {
        return unseen;
    }
    // Not a refresh: it returns the list as it stands and leaves the property untouched.
    Platform::Async::Task<MessageList> UpdateTimelineMessages(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<MessageList>::FromResult(messages.Value());
    }
    // Only counts. The `unseen` flag stays as the test set it, even after the feed was marked
    // seen.
    void NotifyTimelineMessagesSeen() override { ++seen; }

    Platform::Reactive::ReactiveProperty<MessageList> messages{MessageList()};
    Platform::Reactive::ReactiveProperty<bool> unseen{false};
    int seen = 0;
};

// Gifting whose answers wait until the test gives them, so a second press can come while one runs.
class HeldGifting final : public Gifting::ITeamsGiftingController {
public:
    template <class T>
    using Task = Platform::Async::Task<T>;
    using Ct = Platform::Async::CancellationToken;

    [[nodiscard]] bool IsFeatureEnabled() const override { return enabled; }
    OfferOption UpdateRecommendedItems() override { return {}; }
    Task<std::vector<RequestPtr>> GetHelpRequestsCached(Ct) override {
        return Task<std::vector<RequestPtr>>::FromResult({});
    }
    Task<bool> RequestHelp(std::shared_ptr<const Gifting::ITeamsGiftingRecommendedItem>, Ct) override {
        return Task<bool>::FromResult(false);
    }
    Task<std::pair<bool, int32_t>> GiveHelp(RequestPtr, Ct) override {
        ++helps;
        // Each call gets a new completion source, and `help` keeps only the latest. If two helps
        // were started while held, ReleaseHelp would answer the second, and `helps` would show 2.
        help = std::make_shared<Platform::Async::TaskCompletionSource<std::pair<bool, int32_t>>>();
        if (!hold) {
            help->TrySetResult({answer, coins});
        }
        return help->GetTask();
    }
    // Cancelling and claiming do not look at `hold`; they are counted and answered at once.
    Task<bool> CancelHelpRequest(RequestPtr, Ct) override {
        ++cancels;
        return Answer();
    }
    Task<bool> ClaimHelpRequest(RequestPtr, Ct) override {
        ++claims;
        return Answer();
    }
    Task<bool> HasCurrentUserActiveHelpRequest(Ct) override { return Task<bool>::FromResult(activeRequest); }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& HasCurrentUserClaimableRequest()
        const override {
        return claimable;
    }
    OfferOption GetRecommendedItems() override { return {}; }
    [[nodiscard]] Platform::Event<>& CachedTeamsGiftingStateInvalidated() override { return invalidated; }

    // Answers the help that waits.
    void ReleaseHelp() { help->TrySetResult({answer, coins}); }

    bool enabled = true;
    // Set by the test alone; RequestHelp and CancelHelpRequest do not touch it.
    bool activeRequest = false;
    // Shared by giving, cancelling and claiming, so a test that wants different outcomes changes
    // it between the calls.
    bool answer = true;
    // Affects GiveHelp only. For a held help, `answer` and `coins` are read when ReleaseHelp runs,
    // so they can still be changed while it waits.
    bool hold = false;
    // Handed over together with `answer`, even when that is false.
    int32_t coins = 3;
    int helps = 0;
    int cancels = 0;
    int claims = 0;
    // Null until the first GiveHelp, so ReleaseHelp must not be called before one.
    std::shared_ptr<Platform::Async::TaskCompletionSource<std::pair<bool, int32_t>>> help;
    // Claiming does not clear this; the test switches it by hand.
    Platform::Reactive::ReactiveProperty<bool> claimable{false};
    // Nothing in this fake raises it; a test does so to announce changed gifting state.
    Platform::Event<> invalidated;

private:
    Task<bool> Answer() const { return Task<bool>::FromResult(answer); }
};

// Records each coin burst: its parent's name and the amount.
class RecordingEffects final : public VisualEffects::IVisualEffectsController {
public:
    Platform::Async::Task<> PlayGainCoins(Platform::Engine::Transform& parent, int32_t amount,
                                          Platform::Async::CancellationToken) override;
    std::vector<std::pair<std::string, int32_t>> bursts;
    // The slider's value when each burst began.
    std::vector<float> sliderAtBurst;
    // Borrowed and optional. When set, it must stay alive until the last burst, because each burst
    // reads it.
    Platform::Ui::Slider* slider = nullptr;
};

// A help-request row's message as the gifting source builds it.
class HelpRequestMessage final : public TeamsTimelineMessageBase,
                                 public Gifting::ITeamsGiftingHelpRequestTimelineMessage {
public:
    // The request must not be null: its time is read for the base class. Bases are initialized
    // before members, so that read comes before `request` is moved into `request_`.
    HelpRequestMessage(std::shared_ptr<const Gifting::IReadOnlyTeamsGiftingHelpRequest> request,
                       std::shared_ptr<Gifting::ITeamsGiftingController> gifting,
                       std::shared_ptr<Tarnwick::Time::ITimeController> clock,
                       std::shared_ptr<VisualEffects::IVisualEffectsController> effects, ProfilePtr profile,
                       bool own, bool canHelp)
        : TeamsTimelineMessageBase(request->RequestTimeUtc()),
          request_(std::move(request)),
          gifting_(std::move(gifting)),
          clock_(std::move(clock)),
          effects_(std::move(effects)),
          profile_(std::move(profile)),
          own_(own),
          canHelp_(canHelp) {}

    [[nodiscard]] std::shared_ptr<const Gifting::IReadOnlyTeamsGiftingHelpRequest> HelpRequest()
        const override {
        return request_;
    }
    [[nodiscard]] std::shared_ptr<Gifting::ITeamsGiftingController> TeamsGiftingController() const override {
        return gifting_;
    }
    [[nodiscard]] std::shared_ptr<Tarnwick::Time::ITimeController> TimeController() const override {
        return clock_;
    }
    [[nodiscard]] std::shared_ptr<VisualEffects::IVisualEffectsController> VisualEffectsController()
        const override {
        return effects_;
    }
    // A null profile becomes an empty option. This differs from Profile(std::nullopt), which gives
    // a profile that is present but has no town name.
    [[nodiscard]] PlayerProfile::PublicProfileOption PlayerProfile() const override {
        return profile_ ? PlayerProfile::PublicProfileOption(profile_) : PlayerProfile::PublicProfileOption();
    }
    // This and CanHelp are fixed by the test and not worked out from the request, so any
    // combination can be shown.
    [[nodiscard]] bool IsOwnPlayer() const override { return own_; }
    [[nodiscard]] bool CanHelp() const override { return canHelp_; }

private:
    std::shared_ptr<const Gifting::IReadOnlyTeamsGiftingHelpRequest> request_;
    std::shared_ptr<Gifting::ITeamsGiftingController> gifting_;
    std::shared_ptr<Tarnwick::Time::ITimeController> clock_;
    std::shared_ptr<VisualEffects::IVisualEffectsController> effects_;
    ProfilePtr profile_;
    bool own_;
    bool canHelp_;
};

// A message of a kind the feed has no row for.
class StrangeMessage final : public TeamsTimelineMessageBase {
public:
    using TeamsTimelineMessageBase::TeamsTimelineMessageBase;
};

ProfilePtr Profile(const std::optional<std::string>& townName);
Platform::DateTime Utc(int year, int month, int day, int hour, int minute);

// A feed built from the shipped template and terms on the UI fixture's canvas, fed by a fake controller on
// a clock standing at `now`.
class FeedViewFixture : public Platform::Testing::UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void Publish(ITeamsTimelineController::MessageList messages);
    // The feed's view as the dump reports it.
    [[nodiscard]] static Json View();
    [[nodiscard]] static Json Rows();
    // A request of `requester` for "Tool3" asked an hour ago, decaying in a day, with `helpers` helps.
    [[nodiscard]] std::shared_ptr<Gifting::TeamsGiftingHelpRequest> Request(const std::string& requester,
                                                                            int helpers, int required) const;
    [[nodiscard]] TimelineMessagePtr RequestRow(std::shared_ptr<Gifting::TeamsGiftingHelpRequest> request,
                                                ProfilePtr profile, bool own, bool canHelp) const;

    // SetUp copies this into the clock once. Changing it later moves the times that Request
    // derives but not the clock.
    Platform::DateTime now = Utc(2026, 12, 30, 12, 0);
    // This and `blocks` are only created here; SetUp does not pass them to the feed.
    std::shared_ptr<FakeTimeline> timeline = std::make_shared<FakeTimeline>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks =
        std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    std::shared_ptr<HeldGifting> gifting = std::make_shared<HeldGifting>();
    std::shared_ptr<RecordingEffects> effects = std::make_shared<RecordingEffects>();
    // Set at the end of SetUp and not owned by the fixture: it points into the UI built under
    // Root(), so it must not be used after TearDown.
    TeamsTimelinePresenter* feed = nullptr;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline::Testing
