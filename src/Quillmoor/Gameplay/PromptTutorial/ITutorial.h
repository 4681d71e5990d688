#pragma once

#include <memory>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Board {
class Item;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// What the board, the tasks and the main screen ask of the scene's first-time tutorial: whether it runs
// and what it lets the player see and do, and the hooks that tell it what the player did.
class ITutorial {
public:
    virtual ~ITutorial() = default;

    // The tutorial object is enabled on an active object.
    [[nodiscard]] virtual bool IsRunning() const = 0;
    [[nodiscard]] virtual bool InTutorial() const = 0;
    [[nodiscard]] virtual bool InTutorialAtAll() const = 0;
    [[nodiscard]] virtual bool CanPlayButtonBeShowed() const = 0;
    [[nodiscard]] virtual bool CanShopAndBPBeShowed() const = 0;
    [[nodiscard]] virtual bool ShouldHideTaskButton() const = 0;
    // False while a step speaks about the selected item.
    [[nodiscard]] virtual bool CanDeselect() const = 0;
    // Takes the pointers and the dialogue away for a while; the step stays.
    virtual void HideTutorialTemporarily() = 0;
    // The next item the tutorial wants from the generator on `cell`; none leaves the choice to it.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const Data::ItemData>> GetForceSpawn(
        const Board::Item& cell) = 0;

    // Hooks: a merge of `source` into `target`.
    virtual void MatchMade(Board::Item& source, Board::Item& target) = 0;
    // A generator placed an item on `target`.
    virtual void SpawnerSpawned(Board::Item& target) = 0;
    // The town view opened (true, after its opening delay) or closed.
    virtual void MetaScreenOpened(bool opened) = 0;
    virtual void TaskCompleted() = 0;
    // A gift from the gift box landed on `cell`.
    virtual void GiftCollected(Board::Item& cell) = 0;
    virtual void ItemSelected() = 0;
    // The item bar's action button was pressed.
    virtual void InfoAction() = 0;
    virtual void CollectibleCollected() = 0;
    // At least one active task can be completed now.
    virtual void ItemsForTaskGot() = 0;

protected:
    ITutorial() = default;
    ITutorial(const ITutorial&) = default;
    ITutorial& operator=(const ITutorial&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
