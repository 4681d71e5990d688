#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskDataAssets;

// Task definitions looked up in the catalogue: by id (as defined or all lower case; a later definition
// of one id replaces an earlier one), by chain, by looping and by attribute. The chain lists are asked
// of the registered provider (the task manager) once it is there, and answered from the catalogue until
// then.
class TaskSettingsAggregate final : public ITaskSettingsAggregate {
public:
    using Inject = Platform::Di::Inject<TaskDataAssets>;
    using Interfaces = Platform::Di::Interfaces<ITaskSettingsAggregate>;
    using Predicate = std::function<bool(const TaskData&)>;

    explicit TaskSettingsAggregate(std::shared_ptr<const TaskDataAssets> taskDataAssets);

    [[nodiscard]] TaskList GetTasksByType(std::string_view type) const override;
    [[nodiscard]] std::shared_ptr<TaskData> GetTaskByIdentifier(std::string_view target) const override;
    [[nodiscard]] std::vector<std::string> GetTaskChainTypes() const override;
    [[nodiscard]] std::vector<std::string> GetTaskChain(std::string_view chainId) const override;
    [[nodiscard]] bool IsLoopingTask(std::string_view taskId) const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetTaskConfig(
        std::string_view taskID) const override;

    // Not owned: the provider registers null before it goes.
    void RegisterInstance(ITaskSettingsAggregate* instance) { provider_ = instance; }
    [[nodiscard]] const TaskList& GetTaskSettings() const;
    [[nodiscard]] TaskList GetTaskSettings(const Predicate& predicate) const;
    [[nodiscard]] static std::string TaskDataToTaskIdentifier(const TaskData& data);
    // Rebuilds the id lookup from these definitions.
    void PopulateLookupTable(const TaskList& tasks);

protected:
    [[nodiscard]] std::shared_ptr<const TaskAttribute> GetAttribute(std::string_view taskId,
                                                                    std::type_index type) const override;

private:
    struct TransparentHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Getter = std::function<std::shared_ptr<const TaskAttribute>(const TaskData&)>;

    std::shared_ptr<const TaskDataAssets> taskDataAssets_;
    std::unordered_map<std::string, std::shared_ptr<TaskData>, TransparentHash, std::equal_to<>>
        taskIdLookupTable_;
    ITaskSettingsAggregate* provider_ = nullptr;
    std::unordered_map<std::type_index, Getter> taskAttributesLookUp_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
