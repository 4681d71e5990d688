/*
 * Answers team membership, the teams screen and gifting from public fields read at call time,
 * through tasks that are already complete, except for a gifting popup on hold. The four classes
 * share no state. Nothing here raises the events: after changing `currentTeam` or the gifting
 * fields, a test must raise the matching event itself if listeners are to hear of it.
 */
#pragma once

#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingFlowController.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"
#include "Quillmoor/Teams/Team.h"

namespace Tarnwick::Quillmoor::Testing {

// Teams switched on (unless `enabled` is cleared), unlocked from player level 12; the current team is
// `currentTeam`, answered at once and counted.
class FakeTeams final : public Teams::ITeamsController {
public:
    [[nodiscard]] Platform::Event<TeamOption, Teams::TeamsMembershipStatus>& TeamsStateUpdated() override {
        return stateUpdated;
    }
    [[nodiscard]] Platform::Event<TeamPtr>& CurrentUserJoinedTeam() override { return joined; }
    [[nodiscard]] Platform::Event<TeamPtr>& CurrentUserLeftTeam() override { return left; }
    [[nodiscard]] bool IsFeatureEnabled() const override { return enabled; }
    // Independent of `enabled`. With the default level of 1 the feature is on but locked; 11 is
    // still locked and 12 unlocks it.
    [[nodiscard]] bool IsFeatureUnlocked() const override { return playerLevel >= 12; }
    [[nodiscard]] Platform::Async::Task<TeamOption> UpdateCurrentTeam(
        Platform::Async::CancellationToken) override {
        ++updates;
        return Platform::Async::Task<TeamOption>::FromResult(currentTeam);
    }
    [[nodiscard]] Platform::Async::Task<TeamOption> GetCurrentTeamCached(
        Platform::Async::CancellationToken) override {
        // Gives the same team as UpdateCurrentTeam but leaves `updates` alone, so a test can tell
        // a refresh from a cached read.
        return Platform::Async::Task<TeamOption>::FromResult(currentTeam);
    }
    // A member or the leader; a pending join request does not count.
    [[nodiscard]] Platform::Async::Task<bool> IsCurrentUserInTeam(
        Platform::Async::CancellationToken) override {
        const bool inTeam = currentTeam.Exists([](const TeamPtr& team) {
            // The option may hold a null pointer, so the pointer is tested before its status is
            // read.
            return team && (team->MembershipStatus() == Teams::TeamsMembershipStatus::Member ||
                            team->MembershipStatus() == Teams::TeamsMembershipStatus::Leader);
        });
        return Platform::Async::Task<bool>::FromResult(inTeam);
    }
    [[nodiscard]] bool HasCurrentTeamUpdateFailed() const override { return false; }
    [[nodiscard]] Platform::Async::Task<> ShowTeamsInformationUI(
        TeamPtr, Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] Platform::Async::Task<> ShowTeamsEditTeamInformationUI(
        Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }

    bool enabled = true;
    int playerLevel = 1;
    TeamOption currentTeam;
    int updates = 0;
    Platform::Event<TeamOption, Teams::TeamsMembershipStatus> stateUpdated;
    Platform::Event<TeamPtr> joined;
    Platform::Event<TeamPtr> left;
};

// The teams screen closes as soon as it is shown; each showing's highlight is kept.
class FakeTeamsFlow final : public Teams::ITeamsFlowController {
public:
    Platform::Async::Task<> ShowTeamsUI(bool highlight, Platform::Async::CancellationToken /*ct*/) override {
        // One entry for each showing, in order, so the size is also the number of showings.
        shown.push_back(highlight);
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<bool> shown;
};

// Gifting whose operations succeed or fail together by one switch. They change no gifting state:
// asking for help neither adds to `requests` nor sets `activeRequest`, and claiming leaves
// `claimable` as it was.
class FakeGifting final : public Teams::Gifting::ITeamsGiftingController {
public:
    template <class T>
    using Task = Platform::Async::Task<T>;
    using Ct = Platform::Async::CancellationToken;

    [[nodiscard]] bool IsFeatureEnabled() const override { return enabled; }
    // Nothing is recomputed; this and GetRecommendedItems both return the offer the test set.
    OfferOption UpdateRecommendedItems() override { return offer; }
    Task<std::vector<RequestPtr>> GetHelpRequestsCached(Ct /*ct*/) override {
        return Task<std::vector<RequestPtr>>::FromResult(requests);
    }
    Task<bool> RequestHelp(std::shared_ptr<const Teams::Gifting::ITeamsGiftingRecommendedItem> /*item*/,
                           Ct /*ct*/) override {
        // Refused requests count as well, since the counter rises whatever `answer` holds.
        ++asks;
        return Task<bool>::FromResult(answer);
    }
    Task<std::pair<bool, int32_t>> GiveHelp(RequestPtr /*helpRequest*/, Ct /*ct*/) override {
        ++helps;
        // The amount follows the answer: accepted help gives {true, 3}, refused help gives {false,
        // 0}.
        return Task<std::pair<bool, int32_t>>::FromResult({answer, answer ? 3 : 0});
    }
    Task<bool> CancelHelpRequest(RequestPtr /*helpRequest*/, Ct /*ct*/) override {
        // Cancelling and claiming are not counted, unlike asking and giving.
        return Task<bool>::FromResult(answer);
    }
    Task<bool> ClaimHelpRequest(RequestPtr /*helpRequest*/, Ct /*ct*/) override {
        return Task<bool>::FromResult(answer);
    }
    Platform::Async::Task<bool> HasCurrentUserActiveHelpRequest(Ct /*ct*/) override {
        return Platform::Async::Task<bool>::FromResult(activeRequest);
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& HasCurrentUserClaimableRequest()
        const override {
        return claimable;
    }
    OfferOption GetRecommendedItems() override { return offer; }
    [[nodiscard]] Platform::Event<>& CachedTeamsGiftingStateInvalidated() override { return invalidated; }

    bool enabled = true;
    Platform::Reactive::ReactiveProperty<bool> claimable{false};
    bool activeRequest = false;
    // What every operation answers.
    bool answer = true;
    int asks = 0;
    int helps = 0;
    std::vector<RequestPtr> requests;
    OfferOption offer;
    Platform::Event<> invalidated;
};

// The gifting popup answers `result` at once and counts its showings; with `hold` it stays open until its
// token is cancelled, which it notes.
class FakeGiftingFlow final : public Teams::Gifting::ITeamsGiftingFlowController {
public:
    using Result = Teams::Gifting::TeamsGiftingFlowRequestPopupResult;
    Platform::Async::Task<Result> ShowTeamsGiftingPopup(Platform::Async::CancellationToken ct) override {
        ++shown;
        // On this path the token is not watched, so `cancelled` keeps its value.
        if (!hold) {
            return Platform::Async::Task<Result>::FromResult(result);
        }
        const Platform::Async::TaskCompletionSource<Result> open;
        // The callback holds its own copy of `open`, because the local one is gone once the method
        // returns. `cancelled` is set first, so code that resumes on the cancellation already sees
        // it.
        registration_ = ct.Register([this, open] {
            cancelled = true;
            open.TrySetCanceled();
        });
        return open.GetTask();
    }
    int shown = 0;
    Result result = Result::None;
    // While set, `result` is unused and only the token ends the popup.
    bool hold = false;
    bool cancelled = false;

private:
    // Kept as a member so the registration outlasts the call. A further held showing replaces it.
    // The callback uses `this`, so the object must still exist when it runs.
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Testing
