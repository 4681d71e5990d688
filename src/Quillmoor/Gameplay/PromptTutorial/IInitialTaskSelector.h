/*
 * Abstracts the choice of the task a tutorial begins with, so callers need not know which tutorial
 * was picked.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskData;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The chosen tutorial's first task: where the story starts.
class IInitialTaskSelector {
public:
    virtual ~IInitialTaskSelector() = default;

    // The option can be empty, so check it before use; the task itself is shared and read-only.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const Tasks::ITaskData>> GetInitialTask()
        const = 0;

protected:
    IInitialTaskSelector() = default;
    IInitialTaskSelector(const IInitialTaskSelector&) = default;
    IInitialTaskSelector& operator=(const IInitialTaskSelector&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
