#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Gameplay/Tasks/TaskAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskData;

// Questions about task definitions that do not depend on the player's progress.
class ITaskSettingsAggregate {
public:
    using TaskList = std::vector<std::shared_ptr<TaskData>>;

    virtual ~ITaskSettingsAggregate() = default;

    // The chain's definitions (names compared exactly), in catalogue order.
    [[nodiscard]] virtual TaskList GetTasksByType(std::string_view type) const = 0;
    // The definition of the id as defined or in lower case. An id the catalogue does not know is a fault
    // of the catalogue's own data: logged, and a TaskNotFoundException. Ids from the save or from
    // configuration go through GetTaskConfig.
    [[nodiscard]] virtual std::shared_ptr<TaskData> GetTaskByIdentifier(std::string_view target) const = 0;
    // The chains' names in order of first appearance.
    [[nodiscard]] virtual std::vector<std::string> GetTaskChainTypes() const = 0;
    // The ids of the chain's definitions by level, equal levels in catalogue order; empty for an unknown
    // chain.
    [[nodiscard]] virtual std::vector<std::string> GetTaskChain(std::string_view chainId) const = 0;

    // Whether the task has the attribute and it is enabled.
    template <class T>
    [[nodiscard]] bool ContainsAttribute(std::string_view taskId) const {
        std::shared_ptr<const T> attribute;
        return TryGetAttribute<T>(taskId, attribute);
    }
    // Hands out the task's attribute of that type (null when it has none) and says whether it is there and
    // enabled. Only attribute types the catalogue knows may be asked for.
    template <class T>
    bool TryGetAttribute(std::string_view taskId, std::shared_ptr<const T>& attribute) const {
        attribute = std::dynamic_pointer_cast<const T>(GetAttribute(taskId, std::type_index(typeid(T))));
        return attribute != nullptr && attribute->IsEnabled();
    }

    // Whether the task's chain loops (`RandomPool` or `Sequential`).
    [[nodiscard]] virtual bool IsLoopingTask(std::string_view taskId) const = 0;
    // The definition of the id as defined or in lower case; none, quietly, for an unknown id.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetTaskConfig(
        std::string_view taskID) const = 0;

protected:
    ITaskSettingsAggregate() = default;
    ITaskSettingsAggregate(const ITaskSettingsAggregate&) = default;
    ITaskSettingsAggregate& operator=(const ITaskSettingsAggregate&) = default;

    // The task's attribute of the type, null when it has none.
    [[nodiscard]] virtual std::shared_ptr<const TaskAttribute> GetAttribute(std::string_view taskId,
                                                                            std::type_index type) const = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
