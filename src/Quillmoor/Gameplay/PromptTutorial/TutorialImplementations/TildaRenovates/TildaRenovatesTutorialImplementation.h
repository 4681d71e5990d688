#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/PromptTutorial/IInitialTaskSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialImplementation.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskSettingsAggregate;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The shipped first-time tutorial. Its steps come with the legacy tutorial; until then it has none, so
// playing it completes it at once (nothing the tutorial would unlock stays locked), and it names the
// story's first task.
class TildaRenovatesTutorialImplementation final : public ITutorialImplementation, public IInitialTaskSelector {
public:
    using Inject = Platform::Di::Inject<Tasks::ITaskSettingsAggregate, GameSave::IGameSaveController>;

    static constexpr const char* InitialTaskId = "TildaRenovates1";

    TildaRenovatesTutorialImplementation(std::shared_ptr<const Tasks::ITaskSettingsAggregate> taskSettings,
                                         std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    void PlayTutorial() override;
    // "TildaRenovates1"; none when the catalogue lacks it.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Tasks::ITaskData>> GetInitialTask()
        const override;

private:
    std::shared_ptr<const Tasks::ITaskSettingsAggregate> taskSettings_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
