/*
 * Keeps the current team's energy wave as a timed, observable cache and runs the player's actions
 * on it. A background loop refreshes the wave from the teams service whenever the cache runs out,
 * and starting, cheering and collecting put their own answers into the same cache through
 * SetCachedEnergyWave. Publishing a wave recomputes the two flags that say whether the player can
 * collect or contribute. Energy is added to the save after a server answer that shows the player's
 * state moving from contributed to claimed. Initialize must run before the loop and the flags
 * work.
 */
#include "Quillmoor/Teams/TeamsEnergyWaveController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Common/Caching/TimeoutCacheValidator.h"
#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/Teams/GetTeamsEnergyWaveResponseExtensions.h"
#include "Quillmoor/Teams/ITeamsAnalyticsController.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsService.h"
#include "Quillmoor/Teams/SetLastSeenEnergyWaveDateTimeCommand.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsConfigOptionExtensions.h"
#include "Quillmoor/Teams/TeamsEnergyWave.h"
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIRoot.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::Teams {

using Platform::Async::Task;
using Tarnwick::Common::Option;
using UIBlock::UIBlockScope;
using UIBlock::UIBlockState;
using Ext = TeamsEnergyWaveExtensions;
using WaveOption = ITeamsEnergyWaveController::WaveOption;
using WavePtr = ITeamsEnergyWaveController::WavePtr;

namespace {

// Passes a dependency through, or throws while the controller is being constructed, so the methods
// can use it without a null check. The text names the culprit, as in "TeamsEnergyWaveController
// needs its clock".
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> dependency, const char* what) {
    if (!dependency) {
        throw std::invalid_argument(std::string("TeamsEnergyWaveController needs its ") + what);
    }
    return dependency;
}

bool Has(const IReadOnlyTeamsEnergyWavePlayerState& user, TeamsEnergyWaveContributionState flag) {
    return HasFlag(user.State(), flag);
}

// Converts a reply; none when there was no reply to convert.
Task<WaveOption> Convert(Option<TeamsEnergyWaveResult> reply,
                         std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                         Platform::Async::CancellationToken ct) {
    if (!reply.HasValue()) {
        co_return WaveOption();
    }
    // The default result is not used here, since a missing reply has already returned above.
    TeamsEnergyWaveResult result = reply.GetOrElse(TeamsEnergyWaveResult());
    auto conversion =
        GetTeamsEnergyWaveResponseExtensions::ToTeamsEnergyWave(std::move(result), onlinePlayController, ct);
    const std::shared_ptr<TeamsEnergyWave> wave = co_await conversion;
    co_return WaveOption(WavePtr(wave));
}

// Walks the option as a range of zero or one element, so no error logs nothing.
template <class TError>
void Warn(const char* what, const Option<TError>& error) {
    for (const auto& failure : error) {
        TWDebug::LogWarning(std::string(what) + failure.Message);
    }
}

}  // namespace

// The teams config and the haptics controller skip the Required check and may be null. A null
// context token is replaced by a default one, so the token can be used without a check.
TeamsEnergyWaveController::TeamsEnergyWaveController(
    std::shared_ptr<ITeamsController> teamsController, std::shared_ptr<ITeamsService> teamsService,
    std::shared_ptr<ITeamsConfig> teamsConfig,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController,
    std::shared_ptr<Platform::Async::CancellationToken> contextToken,
    std::shared_ptr<Haptics::IHapticsController> hapticsController)
    : teamsController_(Required(std::move(teamsController), "teams controller")),
      teamsService_(Required(std::move(teamsService), "teams service")),
      teamsConfig_(std::move(teamsConfig)),
      gameSaveController_(Required(std::move(gameSaveController), "save controller")),
      onlinePlayController_(Required(std::move(onlinePlayController), "game-server calls")),
      timeController_(Required(std::move(timeController), "clock")),
      uiRootController_(Required(std::move(uiRootController), "screen controller")),
      uiBlockController_(Required(std::move(uiBlockController), "input blocks")),
      teamsAnalyticsController_(Required(std::move(teamsAnalyticsController), "teams analytics")),
      contextToken_(contextToken ? *contextToken : Platform::Async::CancellationToken()),
      hapticsController_(std::move(hapticsController)) {}

TeamsEnergyWaveController::~TeamsEnergyWaveController() = default;

// Rules

int32_t TeamsEnergyWaveController::GetEnergyWaveSingleRewardAmount() const {
    // teamsConfig_ may be null, so it goes through ConfigOption instead of being dereferenced
    // here.
    return TeamsConfigOptionExtensions::GetEnergyWaveSingleRewardAmount(
        TeamsConfigOptionExtensions::ConfigOption(teamsConfig_));
}

int32_t TeamsEnergyWaveController::GetRewardAmount(const IReadOnlyTeamsEnergyWave& wave) const {
    return Ext::GetRewardAmount(wave, GetEnergyWaveSingleRewardAmount());
}

// Finds the player's own entry in the wave. Null means either that the player has no user id yet
// or that the wave does not list them, so callers must test the result before reading its state.
TeamsEnergyWaveController::PlayerStatePtr TeamsEnergyWaveController::PlayerEntry(
    const IReadOnlyTeamsEnergyWave& wave) const {
    const Option<std::string> userId = onlinePlayController_->GetPlayerUserID();
    if (!userId.HasValue()) {
        return nullptr;
    }
    const std::string id = userId.GetOrElse(std::string());
    const auto found = std::find_if(wave.Users().begin(), wave.Users().end(),
                                    [&](const PlayerStatePtr& user) { return user->UserId() == id; });
    return found == wave.Users().end() ? nullptr : *found;
}

// Both ends count as active. If a wave starts at 100, ends at 160 and cools down until 200, then
// 100 and 160 are active, 161 and 200 are cooldown, and 201 is neither.
bool TeamsEnergyWaveController::IsEnergyWaveActive(const IReadOnlyTeamsEnergyWave& wave,
                                                   Platform::DateTime time) const {
    return wave.StartTime() <= time && time <= Ext::GetEnergyWaveEndTime(wave);
}

bool TeamsEnergyWaveController::IsEnergyWaveOnCooldown(const IReadOnlyTeamsEnergyWave& wave,
                                                       Platform::DateTime time) const {
    // The strict comparison with the end keeps this apart from IsEnergyWaveActive, which still
    // claims the end instant itself.
    return Ext::GetEnergyWaveEndTime(wave) < time && time <= Ext::GetCooldownEndTime(wave);
}

// Stays true after the reward was collected if the entry keeps both flags: Contributed (2) with
// Claimed (4) is 6, and 6 & 2 is not zero.
bool TeamsEnergyWaveController::HasCurrentUserContributed(const IReadOnlyTeamsEnergyWave& wave) const {
    const PlayerStatePtr entry = PlayerEntry(wave);
    return entry && Has(*entry, TeamsEnergyWaveContributionState::Contributed);
}

bool TeamsEnergyWaveController::CanCurrentUserContribute(const IReadOnlyTeamsEnergyWave& wave) const {
    // PlayerEntry gives null both for an unknown player and for one who has not cheered. This
    // check separates them, because the second may contribute and the first may not.
    if (!onlinePlayController_->GetPlayerUserID().HasValue()) {
        return false;
    }
    const PlayerStatePtr entry = PlayerEntry(wave);
    if (entry && Has(*entry, TeamsEnergyWaveContributionState::Contributed)) {
        return false;
    }
    // The cooldown is the one time test here, so a player without the Contributed flag may act
    // while the wave runs and again once its cooldown has passed.
    return !IsEnergyWaveOnCooldown(wave, timeController_->CurrentUtc());
}

// Needs a finished wave, a cheer and no earlier claim. After the end, state 2 (Contributed) gives
// true and state 6 (Contributed with Claimed) gives false. The end instant already counts,
// although IsEnergyWaveActive is also still true then.
bool TeamsEnergyWaveController::HasCurrentUserRewardToClaim(const IReadOnlyTeamsEnergyWave& wave) const {
    const PlayerStatePtr entry = PlayerEntry(wave);
    return entry && timeController_->CurrentUtc() >= Ext::GetEnergyWaveEndTime(wave) &&
           Has(*entry, TeamsEnergyWaveContributionState::Contributed) &&
           !Has(*entry, TeamsEnergyWaveContributionState::Claimed);
}

// The creator is not stored in the wave, so the member with the earliest contribution time is
// taken for it. An empty wave or an unknown player gives false.
bool TeamsEnergyWaveController::IsCurrentUserCreatorOfEnergyWave(const IReadOnlyTeamsEnergyWave& wave) const {
    const Option<std::string> userId = onlinePlayController_->GetPlayerUserID();
    if (!userId.HasValue() || wave.Users().empty()) {
        return false;
    }
    // A missing time counts as the latest; of equal times the member listed last wins.
    const auto timeOf = [](const PlayerStatePtr& user) {
        return user->ContributionTime().GetOrElse(Platform::DateTime::MaxValue()).Ticks();
    };
    PlayerStatePtr candidate = wave.Users().front();
    for (const PlayerStatePtr& user : wave.Users()) {
        // "Not earlier than" instead of "later than" is what lets a tie move on to the later
        // entry. With times 10, 5, 5 the candidate goes from the first member to the second and
        // ends at the third.
        if (!(timeOf(candidate) < timeOf(user))) {
            candidate = user;
        }
    }
    return candidate->UserId() == userId.GetOrElse(std::string());
}

// The cache

void TeamsEnergyWaveController::RenewValidator() {
    // The deadline counts from the moment of this call, so any publish or failed refresh pass
    // pushes the next automatic refresh back by the full CacheMinutes.
    const Platform::DateTime until =
        timeController_->CurrentUtc() + Platform::TimeSpan::FromMinutes(CacheMinutes);
    energyWaveCacheValidator_ = std::make_shared<Tarnwick::Common::TimeoutCacheValidator>(
        until, std::static_pointer_cast<const Tarnwick::Interfaces::IUtcClock>(timeController_));
    // Kept beside the validator so that CachedUntil reports the same deadline the refresh loop
    // waits for.
    cachedUntil_ = until;
}

// Single way in for server answers, including an empty one. The validator is renewed first, so a
// subscriber that looks at CachedUntil while being notified sees the new deadline. The
// notification is forced because the flags also depend on the clock: an unchanged wave may have
// ended since it was last published, which makes its reward claimable.
void TeamsEnergyWaveController::SetCachedEnergyWave(WaveOption wave) {
    RenewValidator();
    currentEnergyWave_.SetValueAndForceNotify(std::move(wave));
}

Platform::DateTime TeamsEnergyWaveController::Now() const {
    return timeController_->CurrentUtc();
}

Option<Platform::DateTime> TeamsEnergyWaveController::CachedUntil() const {
    return cachedUntil_;
}

// Without a wave both flags become false. They are worked out when a wave is published and not as
// time passes, so a wave that ends between two refreshes shows up as collectable with the next
// publish. Both values are computed before either is set, so an observer of the first flag cannot
// affect the second.
void TeamsEnergyWaveController::HandleCurrentEnergyWaveUpdated(const WaveOption& wave) {
    const bool collect =
        wave.Exists([&](const WavePtr& current) { return HasCurrentUserRewardToClaim(*current); });
    const bool contribute =
        wave.Exists([&](const WavePtr& current) { return CanCurrentUserContribute(*current); });
    userHasEnergyWaveToCollect_.SetValue(collect);
    userHasEnergyWaveToContribute_.SetValue(contribute);
}

// Lifetime

void TeamsEnergyWaveController::Initialize() {
    // With the feature off there is neither a subscription nor a loop. This is asked once, so
    // switching the feature on later has no effect without another Initialize.
    if (!teamsController_->IsFeatureEnabled()) {
        return;
    }
    // The handlers capture a weak reference, since a shared one stored in the controller's own
    // observable would keep the controller alive through itself. The controller must already be
    // owned by a shared_ptr here.
    std::weak_ptr<TeamsEnergyWaveController> weak = weak_from_this();
    teamsStateSubscription_ = teamsController_->TeamsStateUpdated().Subscribe(
        [weak](const ITeamsController::TeamOption& team, TeamsMembershipStatus /*status*/) {
            if (const auto self = weak.lock(); self && !team.HasValue()) {
                // Out of the team: the wave goes at once; the cache's lifetime stays as it was.
                self->currentEnergyWave_.SetValueAndForceNotify(WaveOption());
            }
        });
    waveSubscription_ = currentEnergyWave_.Subscribe([weak](const WaveOption& wave) {
        if (const auto self = weak.lock()) {
            self->HandleCurrentEnergyWaveUpdated(wave);
        }
    });
    // Started after the subscriptions, so the first refreshed wave already reaches
    // HandleCurrentEnergyWaveUpdated.
    Platform::Async::Forget(RefreshLoop(contextToken_));
}

// Drops the two subscriptions but does not stop the refresh loop, which ends when the context
// token is cancelled or the controller is released.
void TeamsEnergyWaveController::Dispose() {
    teamsStateSubscription_.Dispose();
    waveSubscription_.Dispose();
}

Task<> TeamsEnergyWaveController::RefreshLoop(Ct ct) {
    // The loop holds only a weak reference between its waits, so the context can let the controller go.
    std::weak_ptr<TeamsEnergyWaveController> weak = weak_from_this();
    try {
        while (!ct.IsCancellationRequested()) {
            {
                const auto self = weak.lock();
                if (!self) {
                    co_return;
                }
                try {
                    auto refresh = self->UpdateTeamsEnergyWave(ct);
                    co_await refresh;
                } catch (const Platform::Async::OperationCanceledException&) {
                    // Cancellation is passed on to the outer handler, which ends the loop quietly;
                    // the general handler below would take it for a failed pass and go on polling.
                    throw;
                } catch (const std::exception& error) {
                    // One failed pass must not end the poll for the rest of the context's life.
                    TWDebug::LogWarning(std::string("The energy wave could not be refreshed: ") +
                                        error.what());
                    // A pass that throws has not reached SetCachedEnergyWave. Without this renewal
                    // a failed first pass would leave no validator, and the wait below would not
                    // end; a later one would leave an expired validator, and the loop would retry
                    // at once.
                    self->RenewValidator();
                }
            }
            while (true) {
                {
                    const auto self = weak.lock();
                    if (!self) {
                        co_return;
                    }
                    // Checked again after each wait instead of sleeping until one fixed deadline,
                    // because a cheer or a collect in the meantime installs a new validator and
                    // moves the deadline.
                    if (self->energyWaveCacheValidator_ && !self->energyWaveCacheValidator_->IsValid()) {
                        break;
                    }
                }
                auto wait =
                    Platform::Async::Delay(PollMilliseconds, ct, Platform::Async::DelayType::Realtime);
                co_await wait;
            }
        }
    } catch (const Platform::Async::OperationCanceledException&) {
    }
}

// Refresh

Task<WaveOption> TeamsEnergyWaveController::UpdateTeamsEnergyWave(Ct ct) {
    // Keeps the controller alive across the waits below, even if its other owners let go.
    const auto self = shared_from_this();
    WaveOption result;
    auto inTeam = teamsController_->IsCurrentUserInTeam(ct);
    if (co_await inTeam) {
        auto call = teamsService_->GetEnergyWave(ct);
        auto [reply, error] = co_await call;
        auto conversion = Convert(std::move(reply), onlinePlayController_, ct);
        result = co_await conversion;
        if (error.HasValue()) {
            Warn("The energy wave could not be fetched: ", error);
            // Waits until the screen is closed, so the result is cached, and its lifetime starts,
            // after that. If the wait is cancelled, the old wave stays in place.
            auto failure = ShowConnectionFailure(ct);
            co_await failure;
        }
    }
    SetCachedEnergyWave(result);
    co_return result;
}

Task<> TeamsEnergyWaveController::ShowConnectionFailure(Ct ct) {
    const auto handle = General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, ct);
    co_await handle->OnComplete();
}

// Last seen

Option<Platform::DateTime> TeamsEnergyWaveController::GetLastSeenEnergyWaveDateTime() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    Option<Platform::DateTime> seen;
    for (const auto& teams : save->TeamsSave()) {
        for (const auto& energyWave : teams->EnergyWaveSave()) {
            seen = energyWave->LastSeenDateTime();
        }
    }
    return seen;
}

void TeamsEnergyWaveController::NotifyEnergyWaveSeen() {
    for (const WavePtr& wave : currentEnergyWave_.Value()) {
        // Starts from the later of the clock and the wave's start, then takes in the
        // contributions. With the clock at 100, a start at 90 and cheers at 95 and 105, it stores
        // 105, so a cheer stamped ahead of the local clock also counts as seen.
        Platform::DateTime latest = std::max(timeController_->CurrentUtc(), wave->StartTime());
        for (const auto& user : wave->Users()) {
            // A member without a time falls back to the minimum, which cannot win the comparison.
            latest = std::max(latest, user->ContributionTime().GetOrElse(Platform::DateTime::MinValue()));
        }
        gameSaveController_->ModifySave(SetLastSeenEnergyWaveDateTimeCommand(latest), true);
    }
}

// Start or cheer

Task<> TeamsEnergyWaveController::CreateOrContributeToEnergyWave(Ct ct) {
    const auto self = shared_from_this();
    // Input stays blocked until this scope ends, also when one of the waits throws or is
    // cancelled.
    const UIBlockScope block(
        uiBlockController_->SetState(UIBlockState::Blocked, "CreateOrContributeToEnergyWave"));
    auto call = teamsService_->CreateOrContributeToEnergyWave(ct);
    auto [reply, error] = co_await call;
    auto conversion = Convert(std::move(reply), onlinePlayController_, ct);
    const WaveOption wave = co_await conversion;
    if (wave.HasValue()) {
        auto current = teamsController_->GetCurrentTeamCached(ct);
        const ITeamsController::TeamOption team = co_await current;
        for (const auto& t : team) {
            for (const WavePtr& w : wave) {
                if (IsCurrentUserCreatorOfEnergyWave(*w)) {
                    teamsAnalyticsController_->SendEnergyWaveActivate(*t, *w);
                } else {
                    teamsAnalyticsController_->SendEnergyWaveContribute(*t, *w, GetRewardAmount(*w));
                }
            }
        }
    }
    // Published even when the call failed, in which case an answer without a wave replaces the one
    // shown before.
    SetCachedEnergyWave(wave);
    if (error.HasValue()) {
        Warn("The energy wave could not be started or cheered: ", error);
        // Not awaited, unlike in UpdateTeamsEnergyWave: waiting here would keep the input block in
        // place while the failure screen is open.
        General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, ct);
    }
}

// Collect

Task<> TeamsEnergyWaveController::CollectEnergyWaveReward(Ct ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(uiBlockController_->SetState(UIBlockState::Blocked, "CollectEnergyWaveReward"));
    auto current = teamsController_->GetCurrentTeamCached(ct);
    const ITeamsController::TeamOption team = co_await current;
    // Read after the wait for the team, so a refresh that finished in the meantime is taken into
    // account.
    const WaveOption cached = currentEnergyWave_.Value();
    if (!cached.HasValue() || !team.HasValue()) {
        co_return;
    }
    const std::shared_ptr<Team> teamPtr = team.GetOrElse(nullptr);
    // This snapshot holds the player's state before the claim. UpdateInternal compares the
    // server's answer with it, so it must be taken before the cache is replaced.
    const WavePtr before = cached.GetOrElse(nullptr);
    teamsAnalyticsController_->SendEnergyWaveCollectRewardRequested(*teamPtr, *before,
                                                                    GetRewardAmount(*before));
    auto collect = UpdateInternal(teamPtr, before, ct);
    WaveOption after = co_await collect;
    SetCachedEnergyWave(std::move(after));
}

// Claims the reward on the server, pays it into the save and returns the wave to cache. A failed
// call or an empty answer returns none, which makes the caller clear the cached wave until the
// next refresh.
Task<WaveOption> TeamsEnergyWaveController::UpdateInternal(std::shared_ptr<Team> team, WavePtr before,
                                                           Ct ct) {
    const auto self = shared_from_this();
    auto call = teamsService_->CollectEnergyWaveReward(ct);
    auto [reply, error] = co_await call;
    if (error.HasValue()) {
        Warn("The energy wave's reward could not be collected: ", error);
        General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, ct);
        co_return WaveOption();
    }
    auto conversion = Convert(std::move(reply), onlinePlayController_, ct);
    const WaveOption converted = co_await conversion;
    if (!converted.HasValue()) {
        co_return WaveOption();
    }
    const WavePtr wave = converted.GetOrElse(nullptr);
    // Only a move from cheered to collected pays: a repeated or stale answer must not pay twice.
    const PlayerStatePtr was = PlayerEntry(*before);
    const PlayerStatePtr now = PlayerEntry(*wave);
    // With the player's state going from 2 to 6 the reward is paid. From 6 to 6 nothing was owed,
    // and from 2 to 2 the server did not confirm the claim, so neither pays.
    const bool owed = was && Has(*was, TeamsEnergyWaveContributionState::Contributed) &&
                      !Has(*was, TeamsEnergyWaveContributionState::Claimed);
    if (!owed || !now || !Has(*now, TeamsEnergyWaveContributionState::Claimed)) {
        TWDebug::LogWarning("The energy wave's answer grants nothing: the player had no reward waiting");
        // The answer is still returned, so the cache takes over the server's view although nothing
        // was granted.
        co_return converted;
    }
    // Worked out from the server's answer and not from the cached wave, so late cheers missing
    // from the cache are included.
    const int32_t reward = GetRewardAmount(*wave);
    int32_t totalBefore = 0;
    for (const auto& general : gameSaveController_->GetReadOnlySave()->GeneralSave()) {
        // Must be read before the grant below, since the reward screen is given the total without
        // the reward. It stays 0 if there is no general save.
        totalBefore = general->Energy();
    }
    // Saved before the reward screen opens, so cancelling the wait for that screen cannot lose the
    // energy.
    gameSaveController_->ModifySave(GameSave::General::Commands::AddEnergyCommand(reward), true);
    teamsAnalyticsController_->SendEnergyWaveCollectRewardCompleted(*team, *wave, reward);
    const auto handle = uiRootController_->ShowUI<TeamsEnergyWaveRewardUIRoot>(
        std::make_shared<TeamsEnergyWaveRewardUIHandle>(reward, totalBefore, hapticsController_), ct, {},
        true);
    co_await handle->OnComplete();
    // Fetches the wave again once the reward screen is closed. This already publishes the result,
    // and CollectEnergyWaveReward then publishes the returned wave a second time.
    auto refresh = UpdateTeamsEnergyWave(ct);
    co_return co_await refresh;
}

}  // namespace Tarnwick::Quillmoor::Teams
