/*
 * Holds four lists in two pairs, pending and claimed, for referred users and for rewards. Code
 * with a mutable record edits the lists in place through the non-const getters, while readers
 * going through the interface get const references or read-only record lists. Nothing here keeps a
 * pair consistent: moving an entry from pending to claimed is up to the caller, who must change
 * both lists.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyInviteFriendsSave.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModel.h"

namespace Tarnwick::Quillmoor::GameSave {

// The referred users and the invite rewards; rewards are shared records moved between the lists by
// identity.
class InviteFriendsSave : public IReadOnlyInviteFriendsSave {
public:
    using UserList = std::vector<std::string>;
    using RewardList =
        std::vector<std::shared_ptr<Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>>;

    // Overload choice follows constness: a non-const object yields the live list, a const one the
    // read-only form.
    [[nodiscard]] UserList& ClaimedReferralUsers() { return claimedReferralUsers_; }
    [[nodiscard]] const UserList& ClaimedReferralUsers() const override { return claimedReferralUsers_; }
    void SetClaimedReferralUsers(UserList value) { claimedReferralUsers_ = std::move(value); }
    [[nodiscard]] UserList& PendingReferralUsers() { return pendingReferralUsers_; }
    [[nodiscard]] const UserList& PendingReferralUsers() const override { return pendingReferralUsers_; }
    // Replaces the whole list, so iterators and element references taken from the earlier one must
    // not be used afterwards.
    void SetPendingReferralUsers(UserList value) { pendingReferralUsers_ = std::move(value); }

    [[nodiscard]] RewardList& PendingRewards() { return pendingRewards_; }
    [[nodiscard]] ReadOnlyRecordList<Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>
    PendingRewards() const override {
        return ReadOnlyRecordList<Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>(
            pendingRewards_);
    }
    // Taken by value and moved in; the shared pointers still refer to the caller's records, so
    // later changes to a record show up here too.
    void SetPendingRewards(RewardList value) { pendingRewards_ = std::move(value); }
    [[nodiscard]] RewardList& ClaimedRewards() { return claimedRewards_; }
    [[nodiscard]] ReadOnlyRecordList<Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>
    ClaimedRewards() const override {
        return ReadOnlyRecordList<Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>(
            claimedRewards_);
    }
    void SetClaimedRewards(RewardList value) { claimedRewards_ = std::move(value); }

    static const Platform::Json::ClassContract<InviteFriendsSave>& JsonContract();

private:
    UserList claimedReferralUsers_;
    UserList pendingReferralUsers_;
    // Identity means pointer equality: an equal-looking copy of a reward is a different entry.
    RewardList pendingRewards_;
    RewardList claimedRewards_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
