/*
 * Works out how far the player has come with invite rewards from two sources: the invites part of
 * the save, and the reward tiers in the settings. Save fetches the current save on each call, the
 * list getters read from it, and the counts, sums and checks build on those getters, so nothing is
 * cached and results follow the save. Tiers are unlocked in settings order, and each one uses up
 * the number of users it requires. Nothing here changes the save.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyInviteFriendsSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {
namespace {

using State = IncentivizedInvitesRewardState;

// Turns the save's indexed record list into a plain vector in the same order, which the counts and
// sums below work on.
IncentivizedInvitesAggregate::Rewards Copy(
    const GameSave::ReadOnlyRecordList<IncentivizedInvitesRewardModel>& records) {
    IncentivizedInvitesAggregate::Rewards rewards;
    for (std::size_t index = 0; index < records.Count(); ++index) {
        rewards.push_back(records.At(index));
    }
    return rewards;
}

// Adds up the users that the given rewards used: rewards requiring 1 and 2 users give 3, and an
// empty list gives 0. The entries must not be null.
int32_t UsersOf(const IncentivizedInvitesAggregate::Rewards& rewards) {
    int32_t users = 0;
    for (const auto& reward : rewards) {
        users += reward->UsersRequiredForReward;
    }
    return users;
}

}  // namespace

IncentivizedInvitesAggregate::IncentivizedInvitesAggregate(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<IncentivizedInvitesSettingsAggregate> settingsAggregate)
    : gameSaveController_(std::move(gameSaveController)), settingsAggregate_(std::move(settingsAggregate)) {
    if (!gameSaveController_ || !settingsAggregate_) {
        throw std::invalid_argument("IncentivizedInvitesAggregate is missing a service");
    }
}

// Null when there is no save or it has no invites part. The list getters turn that into an empty
// list, so the counts built on them come out as 0.
std::shared_ptr<const GameSave::IReadOnlyInviteFriendsSave> IncentivizedInvitesAggregate::Save() const {
    std::shared_ptr<const GameSave::IReadOnlyInviteFriendsSave> found;
    if (const auto save = gameSaveController_->GetReadOnlySave()) {
        for (const auto& invites : save->InviteFriendsSave()) {
            found = invites;
        }
    }
    return found;
}

std::vector<std::string> IncentivizedInvitesAggregate::ClaimedReferralUsers() const {
    const auto save = Save();
    return save ? save->ClaimedReferralUsers() : std::vector<std::string>();
}

std::vector<std::string> IncentivizedInvitesAggregate::PendingReferralUsers() const {
    const auto save = Save();
    return save ? save->PendingReferralUsers() : std::vector<std::string>();
}

IncentivizedInvitesAggregate::Rewards IncentivizedInvitesAggregate::PendingRewards() const {
    const auto save = Save();
    return save ? Copy(save->PendingRewards()) : Rewards();
}

IncentivizedInvitesAggregate::Rewards IncentivizedInvitesAggregate::ClaimedRewards() const {
    const auto save = Save();
    return save ? Copy(save->ClaimedRewards()) : Rewards();
}

// Claimed users come first, then pending ones, and an id in both lists appears once: claimed a, b
// and pending b, c give a, b, c.
std::vector<std::string> IncentivizedInvitesAggregate::ReferralUsers() const {
    std::vector<std::string> users;
    for (const auto& list : {ClaimedReferralUsers(), PendingReferralUsers()}) {
        for (const auto& id : list) {
            if (std::find(users.begin(), users.end(), id) == users.end()) {
                users.push_back(id);
            }
        }
    }
    return users;
}

int32_t IncentivizedInvitesAggregate::ClaimedReferralUsersCount() const {
    return static_cast<int32_t>(ClaimedReferralUsers().size());
}

int32_t IncentivizedInvitesAggregate::ReferralsConsumedByClaimsRewards() const {
    return UsersOf(ClaimedRewards());
}

int32_t IncentivizedInvitesAggregate::ReferralsConsumedByPendingRewards() const {
    return UsersOf(PendingRewards());
}

int32_t IncentivizedInvitesAggregate::TotalConsumedReferralUsers() const {
    return ReferralsConsumedByClaimsRewards() + ReferralsConsumedByPendingRewards();
}

int32_t IncentivizedInvitesAggregate::TotalUnlockedRewards() const {
    return ClaimedRewardsCount() + PendingRewardsCount();
}

int32_t IncentivizedInvitesAggregate::PendingRewardsCount() const {
    return static_cast<int32_t>(PendingRewards().size());
}

int32_t IncentivizedInvitesAggregate::ClaimedRewardsCount() const {
    return static_cast<int32_t>(ClaimedRewards().size());
}

bool IncentivizedInvitesAggregate::HasPendingReferralUsers() const {
    return !PendingReferralUsers().empty();
}

bool IncentivizedInvitesAggregate::HasPendingRewards() const {
    return !PendingRewards().empty();
}

// Users used by pending rewards are not taken off. With 4 claimed users, a claimed reward that
// took 1 and a pending one that needs 2, the result is 3.
int32_t IncentivizedInvitesAggregate::UsersClaimedTowardsNewRewards() const {
    return ClaimedReferralUsersCount() - ReferralsConsumedByClaimsRewards();
}

bool IncentivizedInvitesAggregate::HasUnlockedAllRewards() const {
    // Claimed and pending rewards both count as unlocked, and their total is the position of the
    // next reward. When the settings have none there, nothing is left to unlock.
    return !settingsAggregate_->GetReward(TotalUnlockedRewards()).HasValue();
}

Tarnwick::Common::Option<IncentivizedInvitesRewardSettings>
IncentivizedInvitesAggregate::GetCurrentRewardSettings() const {
    // Looks up by claimed rewards alone, so a pending reward stays the current one until it is
    // claimed. With 1 claimed and 1 pending this asks for position 1, while HasUnlockedAllRewards
    // asks for position 2.
    return settingsAggregate_->GetReward(ClaimedRewardsCount());
}

// Walks the tiers in settings order and spends the claimed users on them. For tiers needing 1, 2
// and 3 users, with 4 claimed users and 1 claimed reward, the first is Claimed and leaves 3 users,
// the second is Pending and leaves 1, and the third is Inactive. With 2 claimed users instead, the
// second tier has only 1 user left and is Active.
std::vector<IncentivizedInvitesRewardViewModel> IncentivizedInvitesAggregate::GetAllRewards() const {
    int32_t claimedUsers = ClaimedReferralUsersCount();
    int32_t claimedRewardCount = ClaimedRewardsCount();
    // Starting from Claimed lets the first tier be Active or Pending, as if a claimed tier came
    // before it.
    State lastFoundState = State::Claimed;
    std::vector<IncentivizedInvitesRewardViewModel> views;
    for (const auto& tier : settingsAggregate_->GetAllRewards()) {
        State state;
        if (claimedUsers < tier.UsersRequiredForReward) {
            // The tier right after a claimed one is the one being worked on; one that follows any
            // other state has to wait.
            state = lastFoundState == State::Claimed ? State::Active : State::Inactive;
        } else {
            // Claimed rewards are matched to tiers by count, not by comparing records: the first
            // tiers with enough users take them up.
            if (claimedRewardCount >= 1) {
                state = State::Claimed;
                --claimedRewardCount;
            } else {
                state = lastFoundState == State::Claimed ? State::Pending : State::Inactive;
            }
            // The users are used up whether the tier is claimed, pending or inactive, so later
            // tiers see just what remains.
            claimedUsers -= tier.UsersRequiredForReward;
        }
        lastFoundState = state;
        views.push_back({state, tier.UsersRequiredForReward, tier.MaxEnergyIncrement});
    }
    return views;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
