#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Gameplay/PromptTutorial/IForcedSpawn.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialUtility.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::Quillmoor::Board {
class BoardsCollectionView;
class IItemManager;
}  // namespace Tarnwick::Quillmoor::Board
namespace Tarnwick::Quillmoor::Conversation {
class IDialogue;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskManager;
}
namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
}
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The guided actions on the main scene. It keeps nothing between calls: the scene's objects are looked up
// on each use (the boards once, as they come with the scene), so it can be bound before the scene loads.
class TutorialUtility final : public ITutorialUtility {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Optional<Tasks::ITaskManager>, Platform::Di::Container>;
    using Interfaces = Platform::Di::Interfaces<ITutorialUtility>;

    // Registered on its generator while it lives; the generator may go first.
    class ForcedSpawnScope final : public IForcedSpawn {
    public:
        ForcedSpawnScope(Board::Item& generator, std::string itemId);
        ForcedSpawnScope(const ForcedSpawnScope&) = delete;
        ForcedSpawnScope& operator=(const ForcedSpawnScope&) = delete;
        ~ForcedSpawnScope() override;

        [[nodiscard]] const std::string& ItemID() const override { return itemId_; }

    private:
        Platform::Engine::ObjectRef<Board::Item> generator_;
        std::string itemId_;
    };

    TutorialUtility(std::shared_ptr<Tasks::ITaskManager> taskManager, Platform::Di::Container& container);

    Platform::Async::Task<> GuidedMove(Board::Item& source, Board::Item& target,
                                       Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> GuidedSpawn(Board::Item& generator,
                                        Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> GuidedItemSelect(Board::Item& cell,
                                             Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> GuidedGiftHolderClaim(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> GuidedBackpackOpen(Backpack::IBackpackController& backpackController,
                                               Board::Item& cell,
                                               Platform::Async::CancellationToken ct) override;
    [[nodiscard]] std::unique_ptr<IForcedSpawn> ForceItemSpawn(Board::Item& generator,
                                                               std::string itemId) override;
    Platform::Async::Task<> WaitForButtonClick(
        Platform::Engine::GameObject& button, Platform::Async::CancellationToken ct,
        std::function<void(Platform::Engine::GameObject&)> pointerCallback) override;
    Platform::Async::Task<> WaitForTaskCompletion(std::string taskId,
                                                  Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Board::Item* FindAvailableItem(std::string_view itemId) const override;
    Platform::Async::Task<> WaitForTaskToBecomeCompletable(std::string taskId,
                                                           Platform::Async::CancellationToken ct) override;
    void SetVisibleUIElements(TutorialVisibleUIElementsFlags flags) override;
    Platform::Async::Task<> GuidedInfoCardAction(Platform::Async::CancellationToken ct) override;
    void OpenTutorialDialogueCardState(const std::string& term) override;
    void CloseTutorialDialogueCardState() override;
    Platform::Async::Task<Board::Item*> WaitForCollectableItemOnBoard(
        Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> GuidedCollectableCollection(Board::Item& cell,
                                                        Platform::Async::CancellationToken ct) override;

private:
    // What an action touches, copied into its clean-up so that it never needs this object.
    struct Scene {
        Platform::Engine::ObjectRef<Board::BoardsCollectionView> boards;
        std::weak_ptr<Platform::Di::Container> container;

        // Every cell of every board, board by board; none before the scene has its boards.
        [[nodiscard]] std::vector<Board::Item*> Cells() const;
        // Only the listed cells take touches; an empty list locks the whole board.
        void AllowOnly(std::initializer_list<const Board::Item*> allowed) const;
        void UnlockAll() const;
        [[nodiscard]] Board::Item* FirstCollectable() const;
        void SetVisibleUIElements(TutorialVisibleUIElementsFlags flags) const;
        // Bound in the container, else the first in the scene, inactive ones too.
        template <class T>
        [[nodiscard]] T* Find() const;
        // The main screen bound in the container; null without one.
        [[nodiscard]] std::shared_ptr<UI::IInfoManager> MainScreen() const;
    };

    [[nodiscard]] Scene Here() const;
    // The board rules bound in the container; a guided action cannot run without them.
    [[nodiscard]] Board::IItemManager& Rules() const;
    // The dialogue box bound in the container; null without one.
    [[nodiscard]] std::shared_ptr<Conversation::IDialogue> DialogueBox() const;
    // The scene's effects bound in the container; null without.
    [[nodiscard]] std::shared_ptr<VisualEffects::IEffectSpawner> Effects() const;

    std::shared_ptr<Tasks::ITaskManager> taskManager_;
    // Weak: the container owns this object.
    std::weak_ptr<Platform::Di::Container> container_;
    mutable Platform::Engine::ObjectRef<Board::BoardsCollectionView> boards_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
