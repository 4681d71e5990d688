#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialVisibleUIElementsFlags.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Backpack {
class IBackpackController;
}
namespace Tarnwick::Quillmoor::Board {
class Item;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

class IForcedSpawn;

// The tutorials' toolkit for leading the player through one action at a time: the hand points at the
// cell or button, every other cell is untouchable, and the task completes once the player has done it.
// The actions share the scene's pointers, cell locks, overlay and dialogue box, so a caller runs them one
// after another. Each action puts back what it changed when it ends, also when it is cancelled.
class ITutorialUtility {
public:
    virtual ~ITutorialUtility() = default;

    // Ends when `source` is dragged onto `target` and merges.
    virtual Platform::Async::Task<> GuidedMove(Board::Item& source, Board::Item& target,
                                               Platform::Async::CancellationToken ct) = 0;
    // Ends when this generator spawns.
    virtual Platform::Async::Task<> GuidedSpawn(Board::Item& generator,
                                                Platform::Async::CancellationToken ct) = 0;
    // Ends when the cell is the board's selection.
    virtual Platform::Async::Task<> GuidedItemSelect(Board::Item& cell,
                                                     Platform::Async::CancellationToken ct) = 0;
    // Ends at a tap on the gift holder.
    virtual Platform::Async::Task<> GuidedGiftHolderClaim(Platform::Async::CancellationToken ct) = 0;
    // Leads to the backpack item on `cell` until the backpack is open; every element but play shows after.
    virtual Platform::Async::Task<> GuidedBackpackOpen(Backpack::IBackpackController& backpackController,
                                                       Board::Item& cell,
                                                       Platform::Async::CancellationToken ct) = 0;
    // The generator gives `itemId` until the returned scope goes.
    [[nodiscard]] virtual std::unique_ptr<IForcedSpawn> ForceItemSpawn(Board::Item& generator,
                                                                       std::string itemId) = 0;
    // Ends at a tap on `button`; `pointerCallback` gets the hand at once, to adjust it.
    virtual Platform::Async::Task<> WaitForButtonClick(
        Platform::Engine::GameObject& button, Platform::Async::CancellationToken ct,
        std::function<void(Platform::Engine::GameObject&)> pointerCallback = {}) = 0;
    virtual Platform::Async::Task<> WaitForTaskCompletion(std::string taskId,
                                                          Platform::Async::CancellationToken ct) = 0;
    // The first unlocked, unwebbed cell of any board holding the id (letter case aside); null without one.
    [[nodiscard]] virtual Board::Item* FindAvailableItem(std::string_view itemId) const = 0;
    // At once when the task can be claimed already.
    virtual Platform::Async::Task<> WaitForTaskToBecomeCompletable(std::string taskId,
                                                                   Platform::Async::CancellationToken ct) = 0;
    virtual void SetVisibleUIElements(TutorialVisibleUIElementsFlags flags) = 0;
    // Ends at a tap on the info card's action button.
    virtual Platform::Async::Task<> GuidedInfoCardAction(Platform::Async::CancellationToken ct) = 0;
    virtual void OpenTutorialDialogueCardState(const std::string& term) = 0;
    virtual void CloseTutorialDialogueCardState() = 0;
    // The first unlocked, unwebbed cell holding a collectable, once there is one.
    virtual Platform::Async::Task<Board::Item*> WaitForCollectableItemOnBoard(
        Platform::Async::CancellationToken ct) = 0;
    // Selects the cell, then ends when its item has been collected.
    virtual Platform::Async::Task<> GuidedCollectableCollection(Board::Item& cell,
                                                                Platform::Async::CancellationToken ct) = 0;

protected:
    ITutorialUtility() = default;
    ITutorialUtility(const ITutorialUtility&) = default;
    ITutorialUtility& operator=(const ITutorialUtility&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
