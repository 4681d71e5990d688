/*
 * Declares the controller behind the gifting popups, which serves two callers through one object.
 * Game code awaits ShowTeamsGiftingPopup, while the request popup calls back through its handle's
 * ICallbacks for the two cooldown skips. The private flows run inside ShowTeamsGiftingPopup, which
 * keeps the object alive for them, and the seen mark in the game save decides whether the tutorial
 * is part of the showing.
 */
#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingFlowController.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRequestUIHandle.h"

namespace Tarnwick::Time {
// The collaborators are held only as shared_ptr, so forward declarations are enough here and the
// full headers stay in the source file.
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::ScriptedFlow {
class IScriptedFlowController;
}
namespace Tarnwick::Quillmoor::Teams {
class ITeamsController;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

class ITeamsGiftingController;
class ITeamsGiftingTimeSkipController;

// The one way into gifting from the game's buttons: the teaser outside a team, else the request popup
// with its first-time tutorial, and the request for the item the player chose. Keeps no state between
// showings.
class TeamsGiftingFlowController final : public ITeamsGiftingFlowController,
                                         public UI::TeamsGiftingRequestUIHandle::ICallbacks,
                                         public std::enable_shared_from_this<TeamsGiftingFlowController> {
public:
    using Interfaces =
        Platform::Di::Interfaces<ITeamsGiftingFlowController, UI::TeamsGiftingRequestUIHandle::ICallbacks>;
    using Inject = Platform::Di::Inject<ITeamsGiftingController, ITeamsGiftingTimeSkipController,
                                        ITeamsController, Tarnwick::UI::IUIRootController,
                                        UIBlock::IUIBlockController, Tarnwick::Time::ITimeController,
                                        GameSave::IGameSaveController, ScriptedFlow::IScriptedFlowController>;

    // Program and node together form the identifier that RequestPopupFlow hands to the scripted
    // flow controller.
    static constexpr const char* TutorialProgram = "Teams/Yarn/Teams";
    static constexpr const char* TutorialNode = "TeamGifting";
    // Logged when there is no recommended offer; the showing then ends with None.
    static constexpr const char* NoOfferError =
        "Unable to show gifting request popup: Failed to get recommended items.";

    // The parameters come in the same order as the Inject list above, so change both together.
    // None of the pointers is checked for null before use.
    TeamsGiftingFlowController(
        std::shared_ptr<ITeamsGiftingController> teamsGiftingController,
        std::shared_ptr<ITeamsGiftingTimeSkipController> teamsGiftingTimeSkipController,
        std::shared_ptr<ITeamsController> teamsController,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<ScriptedFlow::IScriptedFlowController> scriptedFlowController);

    // Gives HasShownTeaser outside a team, HasRequestedHelp when the request was accepted, and
    // None otherwise. Cancellation arrives as an exception, not as a result.
    Platform::Async::Task<TeamsGiftingFlowRequestPopupResult> ShowTeamsGiftingPopup(
        Platform::Async::CancellationToken ct) override;
    // Called while the request popup is open, during the wait for its result.
    Platform::Async::Task<bool> SkipWithAd(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<bool> TrySkipWithGems(Platform::Async::CancellationToken ct) override;

private:
    // True when the player chose an item and the team was asked for it.
    Platform::Async::Task<bool> RequestPopupFlow(Platform::Async::CancellationToken ct);
    // Finishes when the teaser's handle completes, and has no outcome to report.
    Platform::Async::Task<> TeaserPopupFlow(Platform::Async::CancellationToken ct);
    // Reads the save afresh on each call, so a mark written in one showing counts in the next.
    [[nodiscard]] bool HasSeenRequestPopupTutorial() const;

    // Supplies the offer and takes the request for the chosen item.
    std::shared_ptr<ITeamsGiftingController> teamsGiftingController_;
    std::shared_ptr<ITeamsGiftingTimeSkipController> teamsGiftingTimeSkipController_;
    std::shared_ptr<ITeamsController> teamsController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    // Not read by this class itself, just passed on to the request popup's handle.
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    // Read for the tutorial mark and written once the tutorial has run to its end.
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<ScriptedFlow::IScriptedFlowController> scriptedFlowController_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
