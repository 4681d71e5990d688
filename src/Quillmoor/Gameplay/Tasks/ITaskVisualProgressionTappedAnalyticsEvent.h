#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The player tapped a task's renovation picture.
class ITaskVisualProgressionTappedAnalyticsEvent {
public:
    virtual ~ITaskVisualProgressionTappedAnalyticsEvent() = default;

    [[nodiscard]] virtual int32_t Level() const = 0;
    // The chain's name.
    [[nodiscard]] virtual const std::string& TaskName() const = 0;
    // The event as the providers send it: its name and {"task_name", "level", "task_id"}.
    [[nodiscard]] virtual const char* EventName() const = 0;
    [[nodiscard]] virtual Platform::Json::JsonValue Parameters() const = 0;

protected:
    ITaskVisualProgressionTappedAnalyticsEvent() = default;
    ITaskVisualProgressionTappedAnalyticsEvent(const ITaskVisualProgressionTappedAnalyticsEvent&) = default;
    ITaskVisualProgressionTappedAnalyticsEvent& operator=(const ITaskVisualProgressionTappedAnalyticsEvent&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
