#pragma once

#include <memory>

#include "Quillmoor/Gameplay/PromptTutorial/IInitialTaskSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialImplementation.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The newer tutorial, which no path of the shipped game creates. Its run and steps come with the second
// tutorial; until then it plays nothing and has no first task.
class NewTildaRenovatesTutorialImplementation final : public ITutorialImplementation,
                                                      public IInitialTaskSelector {
public:
    void PlayTutorial() override {}
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Tasks::ITaskData>> GetInitialTask()
        const override {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
