/*
 * Holds the settings that decide when the review flow is triggered and when it may run. Values
 * start from the in-class defaults, can be replaced through the JSON contract or the setters, and
 * are read through IInAppReviewConfig. Cooldowns are stored as whole seconds and turned into a
 * TimeSpan on each read, and no setter checks its range.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Json/ClassContract.h"
#include "Platform/Json/ExtensionData.h"
#include "Quillmoor/InAppReview/IInAppReviewConfig.h"

namespace Tarnwick::Quillmoor::InAppReview {

// The first row of "InAppReviewConfig"; a member the row leaves out keeps its default.
class InAppReviewConfig final : public IInAppReviewConfig {
public:
    static constexpr const char* TableKey = "InAppReviewConfig";

    // Returns a reference to the member, so a later SetTaskCompletionTriggers changes what the
    // holder sees and invalidates iterators into it.
    [[nodiscard]] const std::vector<std::string>& TaskCompletionTriggers() const override {
        return taskCompletionTriggers_;
    }
    void SetTaskCompletionTriggers(std::vector<std::string> value) {
        taskCompletionTriggers_ = std::move(value);
    }
    [[nodiscard]] int32_t LevelUpTriggerLevel() const override { return levelUpTriggerLevel_; }
    void SetLevelUpTriggerLevel(int32_t value) { levelUpTriggerLevel_ = value; }
    [[nodiscard]] int32_t MinEnergyToShow() const override { return minEnergyToShow_; }
    void SetMinEnergyToShow(int32_t value) { minEnergyToShow_ = value; }
    [[nodiscard]] int32_t MaxFlowCount() const override { return maxFlowCount_; }
    void SetMaxFlowCount(int32_t value) { maxFlowCount_ = value; }
    [[nodiscard]] Platform::TimeSpan ShortCooldown() const override {
        return Seconds(shortCooldownInSeconds_);
    }
    void SetShortCooldownInSeconds(int32_t value) { shortCooldownInSeconds_ = value; }
    [[nodiscard]] Platform::TimeSpan LongCooldown() const override { return Seconds(longCooldownInSeconds_); }
    void SetLongCooldownInSeconds(int32_t value) { longCooldownInSeconds_ = value; }

    static const Platform::Json::ClassContract<InAppReviewConfig>& JsonContract();

private:
    // The cast comes before the multiplication so that the product is computed in 64 bits; 432000
    // seconds would pass the int32 limit at anything above 4971 ticks per second.
    static Platform::TimeSpan Seconds(int32_t seconds) {
        return Platform::TimeSpan::FromTicks(static_cast<int64_t>(seconds) *
                                             Platform::TimeSpan::TicksPerSecond);
    }

    int32_t levelUpTriggerLevel_ = 9;
    int32_t minEnergyToShow_ = 10;
    int32_t maxFlowCount_ = 5;
    // 432000 seconds is exactly 5 days.
    int32_t shortCooldownInSeconds_ = 432000;
    // 1210000 seconds is 14 days and 400 seconds.
    int32_t longCooldownInSeconds_ = 1210000;
    // Empty by default, so without configured entries no completed task schedules the flow.
    std::vector<std::string> taskCompletionTriggers_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
