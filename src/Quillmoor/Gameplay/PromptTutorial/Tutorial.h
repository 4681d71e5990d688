#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Board {
class Item;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The older tutorial object of the scene, and the hooks the board calls on it. A scene placeholder until
// its feature lands: every hook does nothing and it never holds the board back.
class Tutorial : public Platform::Engine::Component {
public:
    static Tutorial* instance;

    virtual void ItemSelected() {}
    // False while a scripted step forbids clearing the selection.
    [[nodiscard]] virtual bool CanDeselect() const { return true; }
    // A merge of `source` into `target`.
    virtual void MatchMade(Board::Item& /*source*/, Board::Item& /*target*/) {}
    virtual void CollectibleCollected() {}
    // A generator placed an item on `target`.
    virtual void SpawnerSpawned(Board::Item& /*target*/) {}
    // The board holds the items of a task the player can claim.
    virtual void ItemsForTaskGot() {}
    // A task was completed.
    virtual void TaskCompleted() {}
    // A gift from the gift box landed on `cell`.
    virtual void GiftCollected(Board::Item& /*cell*/) {}
    // Stand-in until the tutorials: the play button may always show.
    [[nodiscard]] virtual bool CanPlayButtonBeShowed() const { return true; }
    // Stand-in until the legacy tutorial: its object is never running a step.
    [[nodiscard]] virtual bool InTutorial() const { return false; }
    // Stand-in until the legacy tutorial: it never runs at all.
    [[nodiscard]] virtual bool InTutorialAtAll() const { return false; }
    // Stand-in until the legacy tutorial: the shop and backpack buttons may always show.
    [[nodiscard]] virtual bool CanShopAndBPBeShowed() const { return true; }
    // Stand-in until the legacy tutorial: the tasks button always shows.
    [[nodiscard]] virtual bool ShouldHideTaskButton() const { return false; }
    // Stand-in until the legacy tutorial: the town view opened (true) or closed.
    virtual void MetaScreenOpened(bool /*opened*/) {}
    // Stand-in until the task completion flows: clears the tutorial's pointers and dialogue for a while.
    virtual void HideTutorialTemporarily() {}
    // What a scripted step wants the generator on `cell` to give; none leaves the choice to the generator.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const Data::ItemData>> GetForceSpawn(
        const Board::Item& /*cell*/) const {
        return {};
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
