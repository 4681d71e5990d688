#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Base of the optional parts of a task definition. An attribute that is there but not enabled counts as
// absent everywhere.
class TaskAttribute {
public:
    virtual ~TaskAttribute() = default;

    [[nodiscard]] bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool value) { isEnabled_ = value; }

    static const Platform::Json::ClassContract<TaskAttribute>& JsonContract();

protected:
    TaskAttribute() = default;
    TaskAttribute(const TaskAttribute&) = default;
    TaskAttribute& operator=(const TaskAttribute&) = default;
    TaskAttribute(TaskAttribute&&) = default;
    TaskAttribute& operator=(TaskAttribute&&) = default;

private:
    bool isEnabled_ = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
