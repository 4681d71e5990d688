#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

class DeadlinePresenter;

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::DailyTasks {

// The daily container's face without a chain: a countdown to the end of the local day.
class OutOfDailysPresenter : public Platform::Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/DailyTasks/OutOfDailies";
    static constexpr const char* InstanceName = "OutOfDailies";

    Platform::Engine::ObjectRef<DeadlinePresenter> deadlinePresenter;

    // Counts on `clock` (the game's corrected clock) to the end of its local day; the device clock without.
    void Set(const std::shared_ptr<const Tarnwick::Time::ITimeController>& clock);
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
