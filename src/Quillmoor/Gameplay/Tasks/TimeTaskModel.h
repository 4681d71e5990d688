#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Tasks/IReadOnlyTimeTaskModel.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// One shipment in progress as the task sub-save keeps it. The reward list is held as a shared list: the
// shipment controller hands in the list it drew and the save keeps that very list.
class TimeTaskModel : public IReadOnlyTimeTaskModel {
public:
    using RewardList = std::vector<std::string>;

    TimeTaskModel() = default;

    [[nodiscard]] const std::string& TaskId() const override { return taskId_; }
    void SetTaskId(std::string value) { taskId_ = std::move(value); }
    [[nodiscard]] int32_t Track() const override { return track_; }
    void SetTrack(int32_t value) { track_ = value; }

    [[nodiscard]] const RewardList& Rewards() const override { return *rewards_; }
    [[nodiscard]] RewardList& Rewards() { return *rewards_; }
    [[nodiscard]] const std::shared_ptr<RewardList>& SharedRewards() const { return rewards_; }
    // Keeps the given list itself; null keeps a new empty list.
    void SetRewards(std::shared_ptr<RewardList> value) {
        rewards_ = value ? std::move(value) : std::make_shared<RewardList>();
    }

    [[nodiscard]] bool StartedDelivery() const override { return startedDelivery_; }
    void SetStartedDelivery(bool value) { startedDelivery_ = value; }
    [[nodiscard]] const Platform::DateTime& StartDeliveryTime() const override { return startDeliveryTime_; }
    void SetStartDeliveryTime(const Platform::DateTime& value) { startDeliveryTime_ = value; }
    [[nodiscard]] const Platform::DateTime& EndDeliveryTime() const override { return endDeliveryTime_; }
    void SetEndDeliveryTime(const Platform::DateTime& value) { endDeliveryTime_ = value; }

    static const Platform::Json::ClassContract<TimeTaskModel>& JsonContract();

private:
    std::string taskId_;
    int32_t track_ = 0;
    std::shared_ptr<RewardList> rewards_ = std::make_shared<RewardList>();
    bool startedDelivery_ = false;
    Platform::DateTime startDeliveryTime_;
    Platform::DateTime endDeliveryTime_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
