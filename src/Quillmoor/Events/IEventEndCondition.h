#pragma once

#include <string>
#include <vector>

#include "Quillmoor/Events/EndConditionType.h"

namespace Tarnwick::Quillmoor::Events {

// Which completed task chains bring up an event's end popup early.
class IEventEndCondition {
public:
    virtual ~IEventEndCondition() = default;

    [[nodiscard]] virtual Events::EndConditionType EndConditionType() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& ConditionEntries() const = 0;

protected:
    IEventEndCondition() = default;
    IEventEndCondition(const IEventEndCondition&) = default;
    IEventEndCondition& operator=(const IEventEndCondition&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
