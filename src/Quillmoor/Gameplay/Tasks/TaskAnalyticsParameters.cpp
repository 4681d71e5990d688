/*
 * Builds the JSON parameters shared by the analytics events that concern one level of a chain. The
 * event template passes its stored level and chain name to the free function, so these events
 * report the same keys in the same form.
 */
#include "Quillmoor/Gameplay/Tasks/TaskAnalyticsParameters.h"

#include <string>

#include "Platform/Core/AsciiCase.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentDeliveryStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskVisualProgressionTappedAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

Platform::Json::JsonValue TaskAnalyticsParameters(int32_t level, std::string_view taskName) {
    const std::string name = Platform::ToLowerAscii(taskName);
    Platform::Json::JsonValue parameters = Platform::Json::JsonValue::object();
    parameters["task_name"] = name;
    parameters["level"] = static_cast<int64_t>(level);
    // Built from the lowered name, so level 3 of "TildaRenovates" gives "tildarenovates_3".
    parameters["task_id"] = name + "_" + std::to_string(level);
    return parameters;
}

template <class TInterface>
Platform::Json::JsonValue TaskLevelAnalyticsEvent<TInterface>::Parameters() const {
    return TaskAnalyticsParameters(level_, taskName_);
}

// Parameters() is defined here and not in a header, so each interface used with the template needs
// a line here; an event on an unlisted interface would fail to link.
template class TaskLevelAnalyticsEvent<ITaskStartedAnalyticsEvent>;
template class TaskLevelAnalyticsEvent<ITaskCompletedAnalyticsEvent>;
template class TaskLevelAnalyticsEvent<ITaskVisualProgressionTappedAnalyticsEvent>;
template class TaskLevelAnalyticsEvent<IShipmentDeliveryStartedAnalyticsEvent>;

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
