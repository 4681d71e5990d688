/*
 * Read-only view of the tasks section of an event's row. The lists hold their entries by value,
 * which is why the full config headers are included here.
 */
#pragma once

#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Events/EventTaskTemplateOverrideConfig.h"
#include "Quillmoor/Events/IEventEndCondition.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainIdentifierConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskIdentifierConfig.h"

namespace Tarnwick::Quillmoor::Events {

// An event's tasks: those it starts, the chains that belong to it, its end condition, its cards.
class IEventTasksConfigAttribute {
public:
    virtual ~IEventTasksConfigAttribute() = default;

    [[nodiscard]] virtual const std::vector<Gameplay::Tasks::TaskIdentifierConfig>& StartTasks() const = 0;
    // None when the row sets no condition, so no completed chain brings the end popup up early.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IEventEndCondition>> EndCondition()
        const = 0;
    // An empty list means the row overrides no task cards.
    [[nodiscard]] virtual const std::vector<EventTaskTemplateOverrideConfig>& TaskTemplates() const = 0;
    // IEventsController's IsTaskPartOfActiveEvents asks about these chains, whether the event runs
    // or not.
    [[nodiscard]] virtual const std::vector<Gameplay::Tasks::TaskChainIdentifierConfig>& TaskChains()
        const = 0;

protected:
    IEventTasksConfigAttribute() = default;
    IEventTasksConfigAttribute(const IEventTasksConfigAttribute&) = default;
    IEventTasksConfigAttribute& operator=(const IEventTasksConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
