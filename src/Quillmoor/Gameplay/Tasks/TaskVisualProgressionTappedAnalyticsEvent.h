#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Quillmoor/Gameplay/Tasks/ITaskVisualProgressionTappedAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Sent as "task_visual_progression_tapped".
class TaskVisualProgressionTappedAnalyticsEvent final : public ITaskVisualProgressionTappedAnalyticsEvent {
public:
    static constexpr const char* Name = "task_visual_progression_tapped";

    TaskVisualProgressionTappedAnalyticsEvent(int32_t level, std::string taskName)
        : level_(level), taskName_(std::move(taskName)) {}

    [[nodiscard]] int32_t Level() const override { return level_; }
    [[nodiscard]] const std::string& TaskName() const override { return taskName_; }
    [[nodiscard]] const char* EventName() const override { return Name; }
    [[nodiscard]] Platform::Json::JsonValue Parameters() const override;

private:
    int32_t level_;
    std::string taskName_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
