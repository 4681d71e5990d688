#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Conversation/IDialogue.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfigExtensions.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Board {
class BoardsCollectionView;
class Item;
}  // namespace Tarnwick::Quillmoor::Board
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
class ItemInfoActionPresenter;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelController;
}
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

class ITutorialAnalyticsController;

// The first-time tutorial of the main scene: 21 steps that lead a new player through merges, generator
// taps, the first three tasks, a gift and its opening. The board, the task code and the main screen call
// its hooks, through ITutorial, when the player acts; a step completes on the hook it waits for. Its
// component being enabled is the tutorial running; `sleeping` is a paused tutorial (free play until a hook
// wakes it).
class Tutorial : public Platform::Engine::Component, public ITutorial {
public:
    static Tutorial* instance;

    static constexpr const char* StartedTutorialId = "Tutorial1";
    static constexpr const char* TutorialId = "Tutorial";
    static constexpr const char* CompletedPrefKey = "tutorial_completed";
    static constexpr int32_t LastStep = 20;
    static constexpr float DelayedSetupSeconds = 0.5F;
    static constexpr int32_t ForcedLevelOneExperience = 8;

    // Scene data: one description per step (its count is the number of steps), the items generators
    // must give while the tutorial runs (taken from the front), and the main-screen controls the steps
    // hide and show, addressed by position (an unset entry is skipped).
    std::vector<std::string> tutorialTexts;
    std::vector<std::string> ForceSpawns;
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> disableTransforms;

    int32_t tutorialIndex = 0;
    bool sleeping = false;
    // The cell of the gift taken at step 15, and the one that got the latest generator output.
    [[nodiscard]] Board::Item* CollectedGift() const;
    [[nodiscard]] Board::Item* LastSpawned() const;

    void Setup(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
               std::shared_ptr<Board::BoardsCollectionView> boardsCollectionView,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<ITutorialAnalyticsController> tutorialAnalyticsController,
               std::shared_ptr<PlayerLevel::PlayerLevelTable> playerLevelConfigs,
               std::shared_ptr<PlayerLevel::IPlayerLevelController> playerLevelController,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr,
               std::shared_ptr<VisualProgression::ITaskPopup> taskPopup = nullptr,
               std::shared_ptr<Conversation::IDialogue> dialogue = nullptr,
               std::shared_ptr<VisualEffects::IEffectSpawner> effects = nullptr,
               std::shared_ptr<UI::IInfoManager> infoManager = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<
        &Tutorial::Setup, Platform::Di::Optional<GameSave::IGameSaveController>,
        Platform::Di::Optional<Board::BoardsCollectionView>,
        Platform::Di::Optional<Items::IItemSettingsAggregate>,
        Platform::Di::Optional<ITutorialAnalyticsController>,
        Platform::Di::Optional<PlayerLevel::PlayerLevelTable>,
        Platform::Di::Optional<PlayerLevel::IPlayerLevelController>,
        Platform::Di::Optional<Board::IItemManager>, Platform::Di::Optional<VisualProgression::ITaskPopup>,
        Platform::Di::Optional<Conversation::IDialogue>,
        Platform::Di::Optional<VisualEffects::IEffectSpawner>, Platform::Di::Optional<UI::IInfoManager>>;

    void SetUpTutorial(int32_t step);
    // Completes the current step and sets up the next, or finishes after the last.
    void CompleteTutorial();
    // Takes the pointers and the dialogue away for a while; the step stays.
    void HideTutorialTemporarily() override;
    // The next item the tutorial wants from the generator on `cell`; none leaves the choice to it.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Data::ItemData>> GetForceSpawn(
        const Board::Item& cell) override;
    void GoToSleep();
    // Shows every entry of disableTransforms (the shop-and-backpack ones only while allowed).
    void ActivateAll();

    // The first unlocked cell over all boards holding `itemId` (any case); null when there is none.
    struct Tile {
        Board::Item* cell = nullptr;
        int32_t index = -1;
    };
    [[nodiscard]] Tile FindTileForItemID(std::string_view itemId) const;

    // ITutorial
    [[nodiscard]] bool IsRunning() const override { return IsActiveAndEnabled(); }
    [[nodiscard]] bool InTutorial() const override;
    [[nodiscard]] bool InTutorialAtAll() const override;
    [[nodiscard]] bool CanPlayButtonBeShowed() const override;
    [[nodiscard]] bool CanShopAndBPBeShowed() const override;
    [[nodiscard]] bool ShouldHideTaskButton() const override;
    [[nodiscard]] bool CanDeselect() const override;
    void MatchMade(Board::Item& source, Board::Item& target) override;
    void SpawnerSpawned(Board::Item& target) override;
    void MetaScreenOpened(bool opened) override;
    void TaskCompleted() override;
    void GiftCollected(Board::Item& cell) override;
    void ItemSelected() override;
    void InfoAction() override;
    void CollectibleCollected() override;
    void ItemsForTaskGot() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Missing descriptions leave the steps as they are: the tutorial still ends after its last step.
    [[nodiscard]] int32_t StepCount() const {
        return std::max(static_cast<int32_t>(tutorialTexts.size()), LastStep + 1);
    }
    void AnyActionMade();
    // Where every hook starts: false outside the tutorial; inside, the action may end the last step.
    bool TakeAction();
    void CompleteStepIn(std::initializer_list<int32_t> steps);
    void SaveStep(int32_t step);
    void RunStepSetup(int32_t step);
    void FinishTutorial();
    void GiftSequence();
    void InfoActionSequence();
    // Step 17 with an item whose bar has no action: the dim goes and the board opens again.
    void LeaveStepSeventeenOpen();

    [[nodiscard]] std::vector<Board::Item*> FirstBoardCells() const;
    [[nodiscard]] std::vector<Board::Item*> AllCells() const;
    [[nodiscard]] Board::Item* CellAt(int32_t index) const;
    void AllowTouching(std::initializer_list<const Board::Item*> cells);
    void AllowNoTouching();
    void ResetTouching();
    void ResetTouchingEverywhere();
    // The cell holding `itemId`, or null after logging the step's missing item once.
    [[nodiscard]] Board::Item* RequireTile(int32_t step, std::string_view itemId);
    // The first unlocked cell over all boards whose item is `wanted`.
    [[nodiscard]] Board::Item* FirstCellWhere(const std::function<bool(const Data::ItemData&)>& wanted) const;
    // Step 19's cell: the latest spawn, else (after a restart) the first gems, else the first collectable.
    Board::Item* CollectableToCollect();
    // "Tutorial/Dialogue{step}", for step 19 the line naming the collectable's kind where there is one.
    [[nodiscard]] std::string DialogueTerm(int32_t step);

    [[nodiscard]] Platform::Engine::GameObject* Entry(std::size_t index) const;
    void ShowEntry(std::size_t index, bool active);
    void SetItemInfoHolderActive(bool active);
    void PointAtEntryZero();
    void PointAtClaimButton();
    // A pointer travelling from cell `from` to cell `to`, only those two touchable.
    void GuideMerge(int32_t from, int32_t to);
    Platform::Engine::GameObject* TravellingPointer(int32_t from, int32_t to);
    Platform::Engine::GameObject* TravellingPointer(const Board::Item& from, const Board::Item& to);
    Platform::Engine::GameObject* TappingPointer(const Board::Item& cell);
    Platform::Engine::GameObject* TappingPointerAt(Platform::Engine::Transform& target);

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Board::BoardsCollectionView> boardsCollectionView_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<ITutorialAnalyticsController> tutorialAnalyticsController_;
    std::shared_ptr<PlayerLevel::PlayerLevelTable> playerLevelConfigs_;
    std::shared_ptr<PlayerLevel::IPlayerLevelController> playerLevelController_;
    std::shared_ptr<Board::IItemManager> itemManager_;
    std::shared_ptr<VisualProgression::ITaskPopup> taskPopup_;
    std::shared_ptr<Conversation::IDialogue> dialogue_;
    // The hand pointers and tap texts; none without.
    std::shared_ptr<VisualEffects::IEffectSpawner> effects_;
    // The main screen: its navigation bar follows the steps and a step hides the item bar.
    std::shared_ptr<UI::IInfoManager> infoManager_;
    // Held as components so this header needs only their declarations.
    Platform::Engine::ObjectRef<Platform::Engine::Component> collectedGift_;
    Platform::Engine::ObjectRef<Platform::Engine::Component> lastSpawned_;
    Platform::Engine::ObjectRef<Platform::Engine::Component> infoActionPresenter_;
    [[nodiscard]] Items::ItemInfoActionPresenter* InfoActionPresenter() const;
    Platform::Engine::RuntimeOnly<std::set<int32_t>> missingLogged_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
