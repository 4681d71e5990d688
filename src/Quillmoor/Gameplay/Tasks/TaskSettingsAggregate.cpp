/*
 * Answers questions about task definitions from two sources: a hash table from id to definition,
 * built in the constructor, and the catalogue's own list, scanned in order for chains and filters.
 * Single-task queries go through the table; IsLoopingTask and GetAttribute use the strict lookup
 * and so share its exception. GetTasksByType and GetTaskChainTypes go to the registered provider
 * first, if there is one.
 */
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/AsciiCase.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskNotFoundException.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The catalogue is dereferenced here unchecked, so it must not be null. An attribute type becomes
// available to GetAttribute by gaining a getter in this map.
TaskSettingsAggregate::TaskSettingsAggregate(std::shared_ptr<const TaskDataAssets> taskDataAssets)
    : taskDataAssets_(std::move(taskDataAssets)) {
    taskAttributesLookUp_.emplace(std::type_index(typeid(VisualProgressionAttribute)),
                                  [](const TaskData& task) -> std::shared_ptr<const TaskAttribute> {
                                      return task.VisualProgressionAttribute;
                                  });
    PopulateLookupTable(taskDataAssets_->Assets);
}

// Each definition is stored under two keys: "Shop_A" is found as "Shop_A" and "shop_a", but not as
// "SHOP_A". Only the id table changes; the list queries go on reading the catalogue.
void TaskSettingsAggregate::PopulateLookupTable(const TaskList& tasks) {
    taskIdLookupTable_.clear();
    for (const auto& task : tasks) {
        const std::string& id = task->GetId();
        taskIdLookupTable_.insert_or_assign(id, task);
        taskIdLookupTable_.insert_or_assign(Platform::ToLowerAscii(id), task);
    }
}

ITaskSettingsAggregate::TaskList TaskSettingsAggregate::GetTasksByType(std::string_view type) const {
    // The provider must not answer by calling this same method back, or the two would recurse
    // without end.
    if (provider_ != nullptr) {
        return provider_->GetTasksByType(type);
    }
    return GetTaskSettings([type](const TaskData& task) { return task.Type() == type; });
}

std::shared_ptr<TaskData> TaskSettingsAggregate::GetTaskByIdentifier(std::string_view target) const {
    const auto found = taskIdLookupTable_.find(target);
    if (found == taskIdLookupTable_.end()) {
        // Logged before the throw, so the missed id is on record even if a caller swallows the
        // exception.
        const TaskNotFoundException error(target);
        TWDebug::LogException(error);
        throw error;
    }
    return found->second;
}

std::vector<std::string> TaskSettingsAggregate::GetTaskChainTypes() const {
    if (provider_ != nullptr) {
        return provider_->GetTaskChainTypes();
    }
    std::vector<std::string> types;
    for (const auto& task : taskDataAssets_->Assets) {
        // A linear search keeps the types in order of first appearance: B, A, B gives B, A.
        if (std::find(types.begin(), types.end(), task->Type()) == types.end()) {
            types.push_back(task->Type());
        }
    }
    return types;
}

std::vector<std::string> TaskSettingsAggregate::GetTaskChain(std::string_view chainId) const {
    TaskList chain = GetTaskSettings([chainId](const TaskData& task) { return task.Type() == chainId; });
    // Stable, so tasks of equal level stay in catalogue order. This list comes from the catalogue
    // even when a provider is registered.
    std::stable_sort(chain.begin(), chain.end(),
                     [](const auto& a, const auto& b) { return a->Level() < b->Level(); });
    std::vector<std::string> ids;
    ids.reserve(chain.size());
    for (const auto& task : chain) {
        ids.push_back(task->GetId());
    }
    return ids;
}

bool TaskSettingsAggregate::IsLoopingTask(std::string_view taskId) const {
    const TaskBehaviour behaviour = GetTaskByIdentifier(taskId)->TaskBehaviour;
    return behaviour == TaskBehaviour::RandomPool || behaviour == TaskBehaviour::Sequential;
}

Tarnwick::Common::Option<std::shared_ptr<TaskData>> TaskSettingsAggregate::GetTaskConfig(
    std::string_view taskID) const {
    const auto found = taskIdLookupTable_.find(taskID);
    if (found == taskIdLookupTable_.end()) {
        return {};
    }
    return found->second;
}

const ITaskSettingsAggregate::TaskList& TaskSettingsAggregate::GetTaskSettings() const {
    return taskDataAssets_->Assets;
}

ITaskSettingsAggregate::TaskList TaskSettingsAggregate::GetTaskSettings(const Predicate& predicate) const {
    TaskList tasks;
    for (const auto& task : taskDataAssets_->Assets) {
        if (predicate(*task)) {
            tasks.push_back(task);
        }
    }
    return tasks;
}

std::string TaskSettingsAggregate::TaskDataToTaskIdentifier(const TaskData& data) {
    return data.GetId();
}

std::shared_ptr<const TaskAttribute> TaskSettingsAggregate::GetAttribute(std::string_view taskId,
                                                                         std::type_index type) const {
    // The id is resolved first, so an unknown id throws TaskNotFoundException even when the
    // attribute type has no getter either.
    const std::shared_ptr<TaskData> task = GetTaskByIdentifier(taskId);
    const auto getter = taskAttributesLookUp_.find(type);
    if (getter == taskAttributesLookUp_.end()) {
        throw std::logic_error(std::string("No task attribute getter for ") + type.name());
    }
    return getter->second(*task);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
