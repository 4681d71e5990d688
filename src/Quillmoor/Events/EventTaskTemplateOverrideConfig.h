/*
 * Pairs one card template name with the tasks it applies to, named by identifier or by chain, for
 * use through the read-only interface. An instance that nothing has filled has an empty name and
 * empty lists.
 */
#pragma once

#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/IEventTaskTemplateOverrideConfig.h"

namespace Tarnwick::Quillmoor::Events {

// One of an event's "TaskPrefabs": {"TaskCardPrefab", "TaskChainIdentifiers", "TaskIdentifiers"}.
class EventTaskTemplateOverrideConfig final : public IEventTaskTemplateOverrideConfig {
public:
    std::string taskCardPrefab;
    std::vector<std::string> taskChainIdentifiers;
    std::vector<Gameplay::Tasks::TaskIdentifierConfig> taskIdentifiers;

    // This getter and the two below return references into the object, so a caller must not keep
    // them beyond its lifetime.
    [[nodiscard]] const std::string& TaskCardPrefab() const override { return taskCardPrefab; }
    [[nodiscard]] const std::vector<std::string>& TaskChainIdentifiers() const override {
        return taskChainIdentifiers;
    }
    [[nodiscard]] const std::vector<Gameplay::Tasks::TaskIdentifierConfig>& TaskIdentifiers() const override {
        return taskIdentifiers;
    }

    static const Platform::Json::ClassContract<EventTaskTemplateOverrideConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Events
