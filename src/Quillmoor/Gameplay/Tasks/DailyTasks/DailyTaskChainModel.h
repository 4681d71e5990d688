#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskChainModel.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// A daily task chain given to the player, kept in the task sub-save. Older saves held the chain's end in
// `EndTime` only; the loader copies it into `Deadline` for records not yet marked as moved.
class DailyTaskChainModel : public IDailyTaskChainModel {
public:
    // What a read starts from: a record of an older save is not marked as moved until the loader did it.
    DailyTaskChainModel() = default;
    // A chain given now: its deadline is already where it belongs.
    DailyTaskChainModel(std::string identifier, const Platform::DateTime& deadline)
        : identifier_(std::move(identifier)), deadline_(deadline), hasMigratedEndTimeToDeadline_(true) {}

    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(std::string value) { identifier_ = std::move(value); }
    [[nodiscard]] int32_t CompletedTaskCount() const override { return completedTaskCount_; }
    void SetCompletedTaskCount(int32_t value) { completedTaskCount_ = value; }
    [[nodiscard]] const Platform::DateTime& Deadline() const override { return deadline_; }
    void SetDeadline(const Platform::DateTime& value) { deadline_ = value; }
    [[nodiscard]] bool HasMigratedEndTimeToDeadline() const { return hasMigratedEndTimeToDeadline_; }
    void SetHasMigratedEndTimeToDeadline(bool value) { hasMigratedEndTimeToDeadline_ = value; }
    [[nodiscard]] const Platform::DateTime& EndTime() const { return endTime_; }
    void SetEndTime(const Platform::DateTime& value) { endTime_ = value; }

    static const Platform::Json::ClassContract<DailyTaskChainModel>& JsonContract();

private:
    std::string identifier_;
    int32_t completedTaskCount_ = 0;
    Platform::DateTime deadline_;
    bool hasMigratedEndTimeToDeadline_ = false;
    Platform::DateTime endTime_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
