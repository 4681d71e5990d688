#include "Quillmoor/GameSave/Commands/Task/SkipTimeShipmentTaskCommand.h"

#include <algorithm>
#include <utility>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

namespace {

// A damaged save may hold times near the ends of the calendar; a move past them stops at the end
// instead of failing the command.
Platform::DateTime Moved(const Platform::DateTime& time, int32_t seconds) {
    const int64_t delta = static_cast<int64_t>(seconds) * Platform::TimeSpan::TicksPerSecond;
    const int64_t ticks = std::clamp(time.Ticks() + delta, int64_t{0}, Platform::DateTime::MaxTicks);
    return Platform::DateTime(ticks, time.Kind());
}

}  // namespace

SkipTimeShipmentTaskCommand::SkipTimeShipmentTaskCommand(int32_t deltaTimeInSeconds, std::string taskID)
    : deltaTimeInSeconds_(deltaTimeInSeconds), taskID_(std::move(taskID)) {}

void SkipTimeShipmentTaskCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    for (const auto& shipment : save.ShipmentTasks()) {
        if (shipment->TaskId() == taskID_) {
            shipment->SetStartDeliveryTime(Moved(shipment->StartDeliveryTime(), deltaTimeInSeconds_));
            shipment->SetEndDeliveryTime(Moved(shipment->EndDeliveryTime(), deltaTimeInSeconds_));
            return;
        }
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
