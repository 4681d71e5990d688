/*
 * Picks the player's first task by looking up one fixed id in the task catalogue and handing the
 * result out as a read-only interface.
 */
#pragma once

#include <memory>
#include <utility>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/PromptTutorial/IInitialTaskSelector.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Stands in until the tutorials choose the first task: the older tutorial's "TildaRenovates1", none when
// the catalogue lacks it.
class InitialTaskSelector final : public PromptTutorial::IInitialTaskSelector {
public:
    using Inject = Platform::Di::Inject<Tasks::ITaskSettingsAggregate>;
    using Interfaces = Platform::Di::Interfaces<PromptTutorial::IInitialTaskSelector>;

    // Must match an id in the task catalogue exactly, or the lookup finds no task.
    static constexpr const char* InitialTaskId = "TildaRenovates1";

    explicit InitialTaskSelector(std::shared_ptr<const Tasks::ITaskSettingsAggregate> taskSettings)
        : taskSettings_(std::move(taskSettings)) {}

    // Dereferences the catalogue without a check, so the constructor must be given a non-null
    // pointer.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Tasks::ITaskData>> GetInitialTask()
        const override {
        return taskSettings_->GetTaskConfig(InitialTaskId)
            .Map([](const std::shared_ptr<Tasks::TaskData>& task) {
                // Converts inside the option, from the concrete task to its const interface; the
                // new pointer shares ownership with the catalogue's, so no task data is copied.
                return std::shared_ptr<const Tasks::ITaskData>(task);
            });
    }

private:
    std::shared_ptr<const Tasks::ITaskSettingsAggregate> taskSettings_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
