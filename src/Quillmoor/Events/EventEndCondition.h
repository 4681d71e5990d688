/*
 * Stores how an event's tasks can end it, as a type and a list of entries, and exposes both
 * read-only.
 */
#pragma once

#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/IEventEndCondition.h"

namespace Tarnwick::Quillmoor::Events {

// "EndCondition" of an event's tasks: {"EndConditionType", "ConditionEntries"}.
class EventEndCondition final : public IEventEndCondition {
public:
    // The Events:: prefix is needed because the getter below has the enum's name and would hide it
    // inside the class. A row that gives no type keeps None.
    Events::EndConditionType endConditionType = Events::EndConditionType::None;
    std::vector<std::string> conditionEntries;

    [[nodiscard]] Events::EndConditionType EndConditionType() const override { return endConditionType; }
    [[nodiscard]] const std::vector<std::string>& ConditionEntries() const override {
        return conditionEntries;
    }

    static const Platform::Json::ClassContract<EventEndCondition>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Events
