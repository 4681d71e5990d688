/*
 * Carries the task side of an event row: the tasks it starts with, its end condition, its card
 * templates and its chains. Lists are returned by reference and live as long as this object.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/EventEndCondition.h"
#include "Quillmoor/Events/IEventTasksConfigAttribute.h"

namespace Tarnwick::Quillmoor::Events {

// "Tasks" of an "EventsConfig" row: {"StartTasks", "EndCondition", "TaskPrefabs", "TaskChains"}.
class EventTasksConfigAttribute final : public IEventTasksConfigAttribute {
public:
    std::vector<Gameplay::Tasks::TaskIdentifierConfig> startTasks;
    std::shared_ptr<EventEndCondition> endCondition;
    std::vector<EventTaskTemplateOverrideConfig> taskPrefabs;
    std::vector<Gameplay::Tasks::TaskChainIdentifierConfig> taskChains;

    [[nodiscard]] const std::vector<Gameplay::Tasks::TaskIdentifierConfig>& StartTasks() const override {
        return startTasks;
    }
    // The pointer is converted to its read-only interface and shares ownership with the field.
    // endCondition is null until it is set, and the conversion keeps a null a null.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IEventEndCondition>> EndCondition()
        const override {
        return std::shared_ptr<const IEventEndCondition>(endCondition);
    }
    [[nodiscard]] const std::vector<EventTaskTemplateOverrideConfig>& TaskTemplates() const override {
        return taskPrefabs;
    }
    // EventsController compares a task's type with the Identifier of these entries to decide
    // whether the task belongs to the row.
    [[nodiscard]] const std::vector<Gameplay::Tasks::TaskChainIdentifierConfig>& TaskChains() const override {
        return taskChains;
    }

    static const Platform::Json::ClassContract<EventTasksConfigAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Events
