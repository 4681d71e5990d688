/*
 * Holds the survey part of the save in memory: two plain values and two lists of shared reward
 * records. Code with a mutable object edits the lists in place through the non-const accessors,
 * while code that holds a const object or the interface gets a read-only list. No setter checks
 * one member against another, so whoever moves a reward must take it out of one list and add it to
 * the other.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlySurveySave.h"
#include "Quillmoor/Gameplay/Survey/SurveyRewardModel.h"
#include "Quillmoor/Gameplay/Survey/SurveyState.h"

namespace Tarnwick::Quillmoor::GameSave {

// The player survey's state, its rewards (each a shared record, moved between the lists by identity) and
// the advertisement count.
class SurveySave : public IReadOnlySurveySave {
public:
    using RewardList = std::vector<std::shared_ptr<Gameplay::Survey::SurveyRewardModel>>;

    [[nodiscard]] Gameplay::Survey::SurveyState State() const override { return state_; }
    void SetState(Gameplay::Survey::SurveyState value) { state_ = value; }

    // Constness picks the overload: a non-const SurveySave yields the stored list itself, so
    // additions and removals change the save's state at once.
    [[nodiscard]] RewardList& PendingRewards() { return pendingRewards_; }
    [[nodiscard]] ReadOnlyRecordList<Gameplay::Survey::SurveyRewardModel> PendingRewards() const override {
        return ReadOnlyRecordList<Gameplay::Survey::SurveyRewardModel>(pendingRewards_);
    }
    // Replaces the whole list, so iterators taken from the old contents must not be used
    // afterwards.
    void SetPendingRewards(RewardList value) { pendingRewards_ = std::move(value); }
    [[nodiscard]] RewardList& ClaimedRewards() { return claimedRewards_; }
    [[nodiscard]] ReadOnlyRecordList<Gameplay::Survey::SurveyRewardModel> ClaimedRewards() const override {
        return ReadOnlyRecordList<Gameplay::Survey::SurveyRewardModel>(claimedRewards_);
    }
    void SetClaimedRewards(RewardList value) { claimedRewards_ = std::move(value); }

    [[nodiscard]] int32_t AdvertisementDisplayCount() const override { return advertisementDisplayCount_; }
    void SetAdvertisementDisplayCount(int32_t value) { advertisementDisplayCount_ = value; }

    static const Platform::Json::ClassContract<SurveySave>& JsonContract();

private:
    Gameplay::Survey::SurveyState state_ = Gameplay::Survey::SurveyState::NotStarted;
    RewardList pendingRewards_;
    RewardList claimedRewards_;
    int32_t advertisementDisplayCount_ = 0;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
