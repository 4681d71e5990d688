/*
 * Moves invite progress forward in steps, each of which reads the current state through the
 * aggregates, sends a command to the save controller and only then fires a signal. The controller
 * keeps no progress of its own, so every step starts from what the aggregates report at that
 * moment. Which tier comes next follows from how many rewards are already unlocked, and whether it
 * is reached follows from the counted users that earlier rewards have not consumed. The signals
 * carry the chain on: claiming the pending users leads, through a binding of the installer, to the
 * check for new rewards.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesController.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/AddInviteFriendRewardsCommand.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/AddReferralUsersCommand.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/ClaimFirstPendingReward.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/ClaimPendingReferralUsersCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModelFactory.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettingsAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/Signals.h"
#include "Quillmoor/Social/GetSocial/GetSocialAggregate.h"
#include "Quillmoor/Social/GetSocial/ReferralUserComparer.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {
namespace {

namespace Commands = GameSave::General::Commands::InviteFriends;

}  // namespace

IncentivizedInvitesController::IncentivizedInvitesController(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Social::GetSocialAggregate> getSocialAggregate,
    std::shared_ptr<IncentivizedInvitesAggregate> aggregate,
    std::shared_ptr<IncentivizedInvitesSettingsAggregate> settingsAggregate,
    std::shared_ptr<IncentivizedInvitesRewardModelFactory> rewardModelFactory,
    std::shared_ptr<Platform::Di::SignalBus> signalBus)
    : gameSaveController_(std::move(gameSaveController)),
      getSocialAggregate_(std::move(getSocialAggregate)),
      aggregate_(std::move(aggregate)),
      settingsAggregate_(std::move(settingsAggregate)),
      rewardModelFactory_(std::move(rewardModelFactory)),
      signalBus_(std::move(signalBus)) {
    // The other methods dereference these services without testing them, so a missing one has to
    // fail here.
    if (!gameSaveController_ || !getSocialAggregate_ || !aggregate_ || !settingsAggregate_ ||
        !rewardModelFactory_ || !signalBus_) {
        throw std::invalid_argument("IncentivizedInvitesController is missing a service");
    }
}

void IncentivizedInvitesController::HandleReferralUsersUpdated() {
    const Social::ReferralUserComparer comparer;
    // Holds pending users as well as claimed ones, so a user who was already counted does not
    // become pending again.
    const auto known = aggregate_->ReferralUsers();
    std::vector<std::string> added;
    // An empty id becomes an empty option and is skipped. The comparer, not plain string equality,
    // decides whether two ids name the same user.
    for (const auto& user : getSocialAggregate_->ReferralUsers()) {
        const Tarnwick::Common::Option<std::string> id = user.Id.empty()
                                                             ? Tarnwick::Common::Option<std::string>()
                                                             : Tarnwick::Common::Option<std::string>(user.Id);
        const auto same = [&](const std::string& other) {
            return comparer.Equals(id, Tarnwick::Common::Option<std::string>(other));
        };
        // A report naming one user twice counts it once.
        if (!id.HasValue() || std::any_of(known.begin(), known.end(), same) ||
            std::any_of(added.begin(), added.end(), same)) {
            continue;
        }
        added.push_back(user.Id);
    }
    // A report without new users sends no command and fires no signal, so it causes no save
    // either.
    if (added.empty()) {
        return;
    }
    gameSaveController_->ModifySave(Commands::AddReferralUsersCommand(std::move(added)), true);
    signalBus_->Fire(Signals::IncentivizedInvitesReferralUsersUpdatedSignal{});
}

// The command has to run before the signal, because the signal's handler calls CheckForNewRewards,
// which works from the counted users. Both happen even when no user is pending.
void IncentivizedInvitesController::ClaimPendingReferralUsers() {
    gameSaveController_->ModifySave(Commands::ClaimPendingReferralUsersCommand(), true);
    signalBus_->Fire(Signals::ClaimedPendingReferralUsers{});
}

void IncentivizedInvitesController::CheckForNewRewards() {
    const auto unlocked = GetRewardsToUnlock();
    if (unlocked.empty()) {
        return;
    }
    // The list is complete before the first command runs, so adding these rewards cannot change
    // which tiers are picked. One signal covers the whole batch.
    for (const auto& tier : unlocked) {
        gameSaveController_->ModifySave(
            Commands::AddInviteFriendRewardsCommand(rewardModelFactory_->Create(tier)), true);
    }
    signalBus_->Fire(Signals::NewIncentivizedInvitesRewardsUnlocked{});
}

// Simulates the unlocking on local counters and changes nothing in the save. With tiers needing 3,
// 5 and 5 users, no reward unlocked and 9 counted users, 9 covers the first tier, the 6 left cover
// the second, and the 1 left ends the loop: two tiers come back.
std::vector<IncentivizedInvitesRewardSettings> IncentivizedInvitesController::GetRewardsToUnlock() const {
    int32_t totalUnlockedRewards = aggregate_->TotalUnlockedRewards();
    int32_t unclaimedUsersCount =
        aggregate_->TotalClaimedReferralUsers() - aggregate_->TotalConsumedReferralUsers();
    std::vector<IncentivizedInvitesRewardSettings> tiers;
    Tarnwick::Common::Option<IncentivizedInvitesRewardSettings> nextReward;
    while (HasRewardsToUnlock(totalUnlockedRewards, unclaimedUsersCount, nextReward)) {
        // The loop condition has just found a value, so the empty fallback is not used here.
        const auto tier = nextReward.GetOrElse({});
        tiers.push_back(tier);
        ++totalUnlockedRewards;
        unclaimedUsersCount -= tier.UsersRequiredForReward;
    }
    return tiers;
}

// The number of unlocked rewards doubles as the index of the next tier, which ties progress to the
// order of the tiers. The output option is overwritten on each call, also when the answer is false
// because users are lacking; past the last tier it is empty.
bool IncentivizedInvitesController::HasRewardsToUnlock(
    int32_t totalUnlockedRewards, int32_t unclaimedUsersCount,
    Tarnwick::Common::Option<IncentivizedInvitesRewardSettings>& nextReward) const {
    nextReward = settingsAggregate_->GetReward(totalUnlockedRewards);
    return nextReward.HasValue() && unclaimedUsersCount >= nextReward.GetOrElse({}).UsersRequiredForReward;
}

void IncentivizedInvitesController::ClaimFirstPendingReward() {
    const auto pending = aggregate_->PendingRewards();
    if (pending.empty()) {
        TWDebug::LogError("Tried to claim reward when there is no pending rewards");
        return;
    }
    // Passes on the very object that the aggregate returned, since the save looks for that object
    // and an equal copy would not do.
    const std::shared_ptr<const IncentivizedInvitesRewardModel> reward = pending.front();
    gameSaveController_->ModifySave(Commands::ClaimFirstPendingReward(reward), true);
    signalBus_->Fire(Signals::ClaimedReward{reward});
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
