#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Cheats {

// One button of the cheat panel: a click runs its cheat. The cheats are the static operations below; they
// reach the game through one container shared by every button, and check each service they need before
// they change anything (a missing one is an error, logged by the button).
class CheatPresenter : public Platform::Engine::Component {
public:
    // A cheat without argument, under the name its button shows.
    struct NamedCheat {
        std::string_view Name;
        void (*Run)();
    };

    // Where the cheats find the game's services. Only a weak hold is kept: the container is its context's,
    // and a cheat after that context has gone fails as one without a container.
    static void Setup(const std::shared_ptr<Platform::Di::Container>& container);
    [[nodiscard]] static std::shared_ptr<Platform::Di::Container> Container();

    // Every cheat without argument, in declaration order; the awaitable ones run on without an awaiter.
    [[nodiscard]] static std::span<const NamedCheat> Cheats();
    // Runs the cheat; a failure is logged and handed back.
    static void RunLogged(const std::function<void()>& cheat);

    // Shows the name on the label and makes a click run the action, in place of any earlier one.
    void SetCheat(std::string cheatName, std::function<void()> cheatAction);

    // The button on this object and the first label on it or below it.
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Text;

    static void ForceCrashFatalError();
    static void ForceCrashAbort();
    static void ForceCrashAccessViolation();
    static void ForceCrashPureVirtualFunc();
    static void CompleteAllEvents();
    // Every event that shares the earliest start time; nothing without events.
    static void StartNextEvent();
    // The same events, each started 30 seconds of real time later.
    static void StartNextEventDelayed();
    // The language choice, disabled languages included.
    static void QueueChangeLanguagePopup();
    static void HighlightLocalizedStrings();
    static void Add100Experience();
    static void Add100Energy();
    static void Add1000Coins();
    static void Add100Gems();
    static void ClearEnergy();
    static void ClearGold();
    static void ClearGems();
    static void QueueAllTaskCompletionPopups();
    // The first task of each story character, in order of first appearance.
    static void QueueUniqueCharacterDeliveryTaskCompletionPopups();
    // Onto the empty cell nearest the board's foot; into the gift box when the board is full.
    static void AddItemToBoardOrGifts(std::string_view itemId);
    static void AddDuplicatorConsumable();
    static void AddUnlimitedEnergyConsumable();
    static void AddWildcardConsumable();
    static void AddTimeSkipConsumable();
    static void AddCreatorBoosterConsumable();
    // 0, 1, 2, 0, ...
    static void CycleRandomBubbleSpawnCheat();
    static void SkipDeliveryPopupVisualization();
    static void ToggleCompleteTasksWithoutRequirements();
    static void SkipDeliveryRequestPopupVisualization();
    // One more completion on the saved record of every story task.
    static void CompleteEveryTask();
    static void StartDialogue();
    static void StartMiniDialogue();
    // Starts the next bundle offer in definition order, unchecked, wrapping round at the end.
    static void CycleBundles();
    // The wanted items of every shipment whose delivery has not started.
    static void ShipmentsItemsCheat();
    static void ToggleItemUpgradeUnlockCheat();
    static void ShowCreatorCurrencyGainedFlow();
    static void ToggleGameConfigOverride();
    // Asks for the hash on the on-screen keyboard; stored only when the keyboard closes with Done.
    [[nodiscard]] static Platform::Async::Task<> SetGameConfigOverrideHash();
    static void ToggleNoTimers();
    static void ToggleExpSpawn();
    static void ToggleEnergyMechanic();
    static void SkipAllTimers();
    static void SpawnRandomBubble();
    static void AddNeededQuestItemsToGifts();
    static void EmptyAllSpawners();
    static void EditorSpawnSpecificItem();
    static void SkipVisualProgressionTasks();
    // Kept for the panel's layout; they do nothing.
    static void ResetAdEnergyRefillTimer() {}
    static void ToggleGraph() {}
    static void RefreshCheatButtons() {}
    static void UnlockAllAreas() {}
    [[nodiscard]] static Platform::Async::Task<> ClearPlayerSave();

    static constexpr std::string_view MiniDialogueNode = "Testing";
    static constexpr std::string_view CreatorCurrency = "CUR_ToolBoxPiece";
    static constexpr int CreatorCurrencyAmount = 10;
    static constexpr int DelayedEventStartSeconds = 30;

protected:
    void Awake() override;

private:
    void FindParts();
};

}  // namespace Tarnwick::Quillmoor::Cheats
