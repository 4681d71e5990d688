/*
 * Awaits the guided opening of the backpack, then reports completion to analytics and writes the
 * prompted flag through a save command. The flag can also be written on its own, without guide or
 * report.
 */
#include "Quillmoor/Backpack/BackpackTutorialController.h"

#include <utility>

#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Backpack/Save/Commands/BackpackTutorialPromptedCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialUtility.h"

namespace Tarnwick::Quillmoor::Backpack {

BackpackTutorialController::BackpackTutorialController(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialAnalyticsController> analytics,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialUtility> tutorialUtility,
    std::shared_ptr<IBackpackController> backpackController)
    : gameSaveController_(std::move(gameSaveController)),
      analytics_(std::move(analytics)),
      tutorialUtility_(std::move(tutorialUtility)),
      backpackController_(std::move(backpackController)) {}

Platform::Async::Task<> BackpackTutorialController::RunBackpackTutorial(
    Board::Item& item, Platform::Async::CancellationToken ct) {
    // The backpack is the one dependency injected as optional, so it alone is tested for null.
    if (!backpackController_) {
        co_return;
    }
    // Held for the whole wait: the context may let go of them first.
    const auto backpack = backpackController_;
    const auto utility = tutorialUtility_;
    const auto analytics = analytics_;
    const auto saves = gameSaveController_;
    co_await utility->GuidedBackpackOpen(*backpack, item, ct);
    // Reached only when the guide returns normally; an exception leaving the await skips both the
    // report and the save.
    analytics->SendTutorialCompleted(TutorialId);
    BackpackTutorialPromptedCommand command;
    saves->ModifySave(command, true);
}

// Uses the save controller straight from the member, since there is no wait here during which it
// could be let go.
void BackpackTutorialController::BackpackTutorialPrompted() {
    BackpackTutorialPromptedCommand command;
    gameSaveController_->ModifySave(command, true);
}

}  // namespace Tarnwick::Quillmoor::Backpack
