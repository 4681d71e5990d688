/*
 * Answers questions about an event's row: whether a task belongs to it, and whether its epoch
 * times fit the clock. The range checks come first, and FromEpochSeconds relies on them.
 */
#include "Quillmoor/Events/EventConfigExtensions.h"

#include <algorithm>

#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventTasksConfigAttribute.h"
#include "Quillmoor/Events/IEventTriggerConfigAttribute.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

namespace Tarnwick::Quillmoor::Events {

namespace {

constexpr int64_t TicksPerSecond = 10'000'000;
// Integer division rounds toward zero, so both limits stay inside what the clock can hold.
constexpr int64_t MinEpochSeconds = -Platform::DateTime::UnixEpochTicks / TicksPerSecond;
constexpr int64_t MaxEpochSeconds =
    (Platform::DateTime::MaxTicks - Platform::DateTime::UnixEpochTicks) / TicksPerSecond;

}  // namespace

bool EventConfigExtensions::IsTaskPartOfEvent(const IEventConfig& eventConfig,
                                              const Gameplay::Tasks::TaskData& task) {
    // A row without tasks owns no task. Otherwise the task's type is compared with each chain's
    // identifier until one matches.
    return eventConfig.Tasks().Exists(
        [&task](const std::shared_ptr<const IEventTasksConfigAttribute>& tasks) {
            const auto& chains = tasks->TaskChains();
            return std::any_of(chains.begin(), chains.end(),
                               [&task](const auto& chain) { return chain.Identifier == task.Type(); });
        });
}

bool EventConfigExtensions::IsWithinClockRange(int64_t epochSeconds) {
    return epochSeconds >= MinEpochSeconds && epochSeconds <= MaxEpochSeconds;
}

bool EventConfigExtensions::IsWithinClockRange(const IEventTriggerConfigAttribute& trigger) {
    return IsWithinClockRange(trigger.StartEpochTime()) && IsWithinClockRange(trigger.EndEpochTime());
}

Platform::DateTime EventConfigExtensions::FromEpochSeconds(int64_t epochSeconds) {
    // Each second is ten million ticks: 60 adds 600,000,000 to the epoch, and -1 gives the last
    // second of 1969. Nothing is checked here; beyond about 922 billion seconds the product would
    // overflow.
    return Platform::DateTime(Platform::DateTime::UnixEpochTicks + epochSeconds * TicksPerSecond,
                              Platform::DateTimeKind::Unspecified);
}

}  // namespace Tarnwick::Quillmoor::Events
