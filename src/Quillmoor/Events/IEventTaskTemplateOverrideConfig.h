/*
 * Pairs one card template with the tasks that use it, picked by whole chain or one by one.
 */
#pragma once

#include <string>
#include <vector>

#include "Quillmoor/Gameplay/Tasks/TaskIdentifierConfig.h"

namespace Tarnwick::Quillmoor::Events {

// The task card template an event uses for some of its tasks.
class IEventTaskTemplateOverrideConfig {
public:
    virtual ~IEventTaskTemplateOverrideConfig() = default;

    [[nodiscard]] virtual const std::string& TaskCardPrefab() const = 0;
    // Plain strings here, while IEventTasksConfigAttribute gives its chains as
    // TaskChainIdentifierConfig, so the two lists cannot be compared directly.
    [[nodiscard]] virtual const std::vector<std::string>& TaskChainIdentifiers() const = 0;
    // Picks single tasks, for when a whole chain would be too much.
    [[nodiscard]] virtual const std::vector<Gameplay::Tasks::TaskIdentifierConfig>& TaskIdentifiers()
        const = 0;

protected:
    IEventTaskTemplateOverrideConfig() = default;
    IEventTaskTemplateOverrideConfig(const IEventTaskTemplateOverrideConfig&) = default;
    IEventTaskTemplateOverrideConfig& operator=(const IEventTaskTemplateOverrideConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
