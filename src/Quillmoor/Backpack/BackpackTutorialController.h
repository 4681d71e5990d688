#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Backpack/IBackpackTutorialController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
class ITutorialAnalyticsController;
class ITutorialUtility;
}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial

namespace Tarnwick::Quillmoor::Backpack {

class IBackpackController;

// The one-time guided opening of the backpack: the player is led to tap the backpack item, and once the
// backpack is open the tutorial counts as done and is saved as prompted.
class BackpackTutorialController final : public IBackpackTutorialController {
public:
    using Inject = Platform::Di::Inject<
        GameSave::IGameSaveController, Gameplay::PromptTutorial::ITutorialAnalyticsController,
        Gameplay::PromptTutorial::ITutorialUtility, Platform::Di::Optional<IBackpackController>>;
    using Interfaces = Platform::Di::Interfaces<IBackpackTutorialController>;

    static constexpr const char* TutorialId = "Backpack";

    BackpackTutorialController(
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Gameplay::PromptTutorial::ITutorialAnalyticsController> analytics,
        std::shared_ptr<Gameplay::PromptTutorial::ITutorialUtility> tutorialUtility,
        std::shared_ptr<IBackpackController> backpackController);

    // Without a backpack there is nothing to open: it ends at once and stays unprompted. Cancelled or
    // failed, nothing is saved and it runs again at its next trigger.
    Platform::Async::Task<> RunBackpackTutorial(Board::Item& item,
                                                Platform::Async::CancellationToken ct) override;
    void BackpackTutorialPrompted();

private:
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialAnalyticsController> analytics_;
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialUtility> tutorialUtility_;
    std::shared_ptr<IBackpackController> backpackController_;
};

}  // namespace Tarnwick::Quillmoor::Backpack
