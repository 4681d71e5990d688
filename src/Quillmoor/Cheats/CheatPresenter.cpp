/*
 * Holds the cheats behind the debug panel's buttons and the code that ties a cheat to a button.
 * Setup stores the container, Cheats lists the names with their functions, and SetCheat puts one
 * of them on a button, which runs it through RunLogged. A cheat fetches its services from the
 * stored container with Require, which throws when one is missing. Cheats that only flip a stored
 * preference or call the engine need no container and work without Setup.
 */
#include "Quillmoor/Cheats/CheatPresenter.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TouchScreenKeyboard.h"
#include "Platform/Engine/Utils.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"
#include "Quillmoor/Cheats/CheatsPrefs.h"
#include "Quillmoor/Conversation/UI/MiniConversationUIHandle.h"
#include "Quillmoor/Conversation/UI/MiniConversationUIRoot.h"
#include "Quillmoor/CreatorMaterial/ICreatorMaterialController.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/Commands/General/ResetEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/ResetGemsCommand.h"
#include "Quillmoor/GameSave/Commands/General/ResetGoldCommand.h"
#include "Quillmoor/GameSave/Commands/Task/CompleteTaskCommand.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainType.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Localization/ILocalizationController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/PlayerResources/ResourceChangeReason.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/VisualProgression/TaskCompletePopup.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

using Gameplay::Tasks::TaskChainType;
using Gameplay::Tasks::TaskData;
using Platform::Async::Task;

// Popup names as UIController receives them in ShowPopup and QuePopup.
constexpr const char* ConversationPopupName = "ConversationPopup";
constexpr const char* TaskCompletionPopupName = "TaskCompletion";
// Low on the board, so the nearest empty cell is one the player sees first.
const Platform::Engine::Vector3 ItemSpawnPosition(0, -10, 0);

// One container for all cheat buttons and the automation command, so the latest Setup wins. The
// weak pointer lets a finished game's container die; lock then gives null and Require reports it.
std::weak_ptr<Platform::Di::Container>& StoredContainer() {
    static std::weak_ptr<Platform::Di::Container> container;
    return container;
}

// The service the cheat needs; without it the cheat ends here, before it has changed anything.
template <class T>
std::shared_ptr<T> Require(std::string_view service) {
    const auto container = CheatPresenter::Container();
    if (!container) {
        throw std::runtime_error("Cheats have no container: the panel was not set up, or its game has ended");
    }
    // A service that is not bound comes back as null here and becomes an error naming it. Cheats
    // with several services call Require for all of them first, so a missing one stops the cheat
    // before its first change.
    auto found = container->TryResolve<T>();
    if (!found) {
        throw std::runtime_error("Cheat needs " + std::string(service) + ", which the game has not bound");
    }
    return found;
}

using EventPtr = Events::IEventsController::EventPtr;

// Returns the ids of all events that share the lowest start time, in list order. With starts at
// 10:00, 12:00 and 10:00 it returns the first and the third. The current time plays no part, and
// an empty list gives an empty result.
std::vector<std::string> EarliestEvents(const Events::IEventsController& events) {
    const std::vector<EventPtr> all = events.GetAllEvents();
    std::vector<std::string> earliest;
    if (all.empty()) {
        return earliest;
    }
    const auto first = std::min_element(all.begin(), all.end(), [](const EventPtr& a, const EventPtr& b) {
        return a->StartTime() < b->StartTime();
    });
    const Platform::DateTime start = (*first)->StartTime();
    for (const EventPtr& event : all) {
        if (event->StartTime() == start) {
            earliest.push_back(event->Identifier());
        }
    }
    return earliest;
}

// Both parameters are taken by value because the coroutine outlives its caller: the id must
// survive the caller's vector, and the weak pointer must not keep the controller of an ended game
// alive.
Task<> StartEventLater(std::weak_ptr<Events::IEventsController> events, std::string identifier) {
    // Kept in a named local rather than awaited as a temporary, for the reason given in
    // SetGameConfigOverrideHash.
    Task<> delay =
        Platform::Async::Delay(Platform::TimeSpan::FromSeconds(CheatPresenter::DelayedEventStartSeconds), {},
                               Platform::Async::DelayType::Realtime);
    co_await delay;
    // The game may have restarted meanwhile; its events are then another controller's.
    if (const auto live = events.lock()) {
        live->StartEvent(identifier);
    }
}

// Selects the tasks whose chain type is Task, which leaves out shipments and null entries. The
// result shares ownership of the tasks, so it stays usable after the caller lets go of the
// catalogue.
std::vector<std::shared_ptr<TaskData>> StoryTasks(const Gameplay::Tasks::TaskDataAssets& catalogue) {
    std::vector<std::shared_ptr<TaskData>> tasks;
    for (const auto& task : catalogue.Assets) {
        if (task != nullptr && task->ChainType == TaskChainType::Task) {
            tasks.push_back(task);
        }
    }
    return tasks;
}

// Queues one popup per task in the given order. Only popups are queued here; the save is not
// modified.
void QueueCompletionPopups(const std::vector<std::shared_ptr<TaskData>>& tasks) {
    const auto ui = Require<UI::UIController>("UIController");
    for (const auto& task : tasks) {
        // The payload wants a task to go with the popup; a completed one means there is nothing to
        // wait for.
        ui->QuePopup(TaskCompletionPopupName,
                     VisualProgression::TaskCompletePopupPayload(task, Task<>::CompletedTask()));
    }
}

// What adding an item needs, resolved before anything is added.
struct ItemPlacement {
    // The member initialisers call Require, so constructing an ItemPlacement either resolves both
    // services or throws. Construct it ahead of any loop that adds items.
    std::shared_ptr<Items::IItemSettingsAggregate> catalogue =
        Require<Items::IItemSettingsAggregate>("IItemSettingsAggregate");
    std::shared_ptr<Board::IItemManager> board = Require<Board::IItemManager>("IItemManager");

    void Add(std::string_view itemId) const {
        // An id that is not found and one that holds a null definition both end as null, and so in
        // the same error.
        const auto definition = catalogue->GetItemSettings(itemId).GetOrElse(nullptr);
        if (definition == nullptr) {
            throw std::runtime_error("Cheat: the catalogue has no item '" + std::string(itemId) + "'");
        }
        // A null result means the board did not take the item, which then goes to the gifts. An
        // item therefore ends up in one of the two places, not in both.
        if (board->AddItem(*definition, ItemSpawnPosition) == nullptr) {
            board->AddToGifts(*definition, /*loadVisuals=*/true, /*setAsFirstItem=*/false);
        }
    }
};

// Takes a preference's getter and setter and stores the opposite value. The compiler cannot tell
// whether the two belong together, since all such pairs have the same types; check that when
// adding a toggle.
void Flip(bool (*read)(), void (*write)(bool)) {
    write(!read());
}

// Gives a cheat that returns a task the plain signature of the table. The call returns without
// waiting, so whatever happens after the task's first suspension lies outside RunLogged's try
// block.
template <Task<> (*TCheat)()>
void RunOn() {
    Platform::Async::Forget(TCheat());
}

// Binds an item id at compile time, which leaves a function without parameters.
template <void (*TCheat)(std::string_view), const char* TItem>
void WithItem() {
    TCheat(TItem);
}

// These ids are arrays, not pointers to literals, because WithItem takes them as template
// arguments and a string literal cannot be one. Each must be an id the item catalogue knows, or
// the cheat throws.
constexpr const char Duplicator[] = "Duplicator1";
constexpr const char UnlimitedEnergy[] = "UnlimitedEnergy1";
constexpr const char Wildcard[] = "WildCard1";
constexpr const char TimeSkip[] = "TimeSkip1";
constexpr const char CreatorBooster[] = "CreatorBooster1";

}  // namespace

// Replaces the container for every button already made, since cheats look it up when they run. A
// null container is accepted; cheats that need a service then fail with Require's error.
void CheatPresenter::Setup(const std::shared_ptr<Platform::Di::Container>& container) {
    StoredContainer() = container;
}

std::shared_ptr<Platform::Di::Container> CheatPresenter::Container() {
    return StoredContainer().lock();
}

// The table is built on the first call and lives until the program ends, so the span and its
// entries stay valid for callers that keep them.
std::span<const CheatPresenter::NamedCheat> CheatPresenter::Cheats() {
    // The names are what CheatCommand compares with a script's argument, exactly and by first
    // match: renaming an entry breaks scripts, and a duplicate name could not be reached from
    // them. AddItemToBoardOrGifts is absent because it takes an argument, and CheatCommand handles
    // it separately.
    static const auto cheats = std::to_array<NamedCheat>({
        {"ForceCrashFatalError", &ForceCrashFatalError},
        {"ForceCrashAbort", &ForceCrashAbort},
        {"ForceCrashAccessViolation", &ForceCrashAccessViolation},
        {"ForceCrashPureVirtualFunc", &ForceCrashPureVirtualFunc},
        {"CompleteAllEvents", &CompleteAllEvents},
        {"StartNextEvent", &StartNextEvent},
        {"StartNextEventDelayed", &StartNextEventDelayed},
        {"QueueChangeLanguagePopup", &QueueChangeLanguagePopup},
        {"HighlightLocalizedStrings", &HighlightLocalizedStrings},
        {"Add100Experience", &Add100Experience},
        {"Add100Energy", &Add100Energy},
        {"Add1000Coins", &Add1000Coins},
        {"Add100Gems", &Add100Gems},
        {"ClearEnergy", &ClearEnergy},
        {"ClearGold", &ClearGold},
        {"ClearGems", &ClearGems},
        {"QueueAllTaskCompletionPopups", &QueueAllTaskCompletionPopups},
        {"QueueUniqueCharacterDeliveryTaskCompletionPopups",
         &QueueUniqueCharacterDeliveryTaskCompletionPopups},
        {"AddDuplicatorConsumable", &AddDuplicatorConsumable},
        {"AddUnlimitedEnergyConsumable", &AddUnlimitedEnergyConsumable},
        {"AddWildcardConsumable", &AddWildcardConsumable},
        {"AddTimeSkipConsumable", &AddTimeSkipConsumable},
        {"AddCreatorBoosterConsumable", &AddCreatorBoosterConsumable},
        {"CycleRandomBubbleSpawnCheat", &CycleRandomBubbleSpawnCheat},
        {"SkipDeliveryPopupVisualization", &SkipDeliveryPopupVisualization},
        {"ToggleCompleteTasksWithoutRequirements", &ToggleCompleteTasksWithoutRequirements},
        {"SkipDeliveryRequestPopupVisualization", &SkipDeliveryRequestPopupVisualization},
        {"CompleteEveryTask", &CompleteEveryTask},
        {"StartDialogue", &StartDialogue},
        {"StartMiniDialogue", &StartMiniDialogue},
        {"CycleBundles", &CycleBundles},
        {"ShipmentsItemsCheat", &ShipmentsItemsCheat},
        {"ToggleItemUpgradeUnlockCheat", &ToggleItemUpgradeUnlockCheat},
        {"ShowCreatorCurrencyGainedFlow", &ShowCreatorCurrencyGainedFlow},
        {"ToggleGameConfigOverride", &ToggleGameConfigOverride},
        {"SetGameConfigOverrideHash", &RunOn<&SetGameConfigOverrideHash>},
        {"ToggleNoTimers", &ToggleNoTimers},
        {"ToggleExpSpawn", &ToggleExpSpawn},
        {"ToggleEnergyMechanic", &ToggleEnergyMechanic},
        {"SkipAllTimers", &SkipAllTimers},
        {"SpawnRandomBubble", &SpawnRandomBubble},
        {"AddNeededQuestItemsToGifts", &AddNeededQuestItemsToGifts},
        {"EmptyAllSpawners", &EmptyAllSpawners},
        {"EditorSpawnSpecificItem", &EditorSpawnSpecificItem},
        {"SkipVisualProgressionTasks", &SkipVisualProgressionTasks},
        {"ResetAdEnergyRefillTimer", &ResetAdEnergyRefillTimer},
        {"ToggleGraph", &ToggleGraph},
        {"RefreshCheatButtons", &RefreshCheatButtons},
        {"UnlockAllAreas", &UnlockAllAreas},
        {"ClearPlayerSave", &RunOn<&ClearPlayerSave>},
    });
    return cheats;
}

// Logs a failure and passes it on, leaving the decision to the caller: a button swallows it, the
// automation command turns it into a script error. An empty function counts as a failure too, as
// calling it throws std::bad_function_call.
void CheatPresenter::RunLogged(const std::function<void()>& cheat) {
    try {
        cheat();
    } catch (const std::exception& error) {
        Tarnwick::TWDebug::LogException(error);
        // A bare throw passes on the original exception, so its real type is kept for the caller.
        throw;
    }
}

void CheatPresenter::Awake() {
    FindParts();
}

// Fills only the references that are still empty, so parts assigned beforehand are kept and
// repeated calls change nothing.
void CheatPresenter::FindParts() {
    if (Button.Get() == nullptr) {
        Button = GetComponent<Platform::Ui::Button>();
    }
    if (Text.Get() == nullptr) {
        Text = GetComponentInChildren<Platform::Ui::Text>(true);
    }
}

// Makes this button run the given cheat. A missing label is tolerated and the button just has no
// new text, but a missing Button is a logic error, since nothing could be clicked.
void CheatPresenter::SetCheat(std::string cheatName, std::function<void()> cheatAction) {
    // Repeated here so that SetCheat does not depend on Awake having run.
    FindParts();
    if (Platform::Ui::Text* label = Text.Get()) {
        label->SetText(std::move(cheatName));
    }
    Platform::Ui::Button* button = Button.Get();
    if (button == nullptr) {
        throw std::logic_error("A cheat button needs its Button");
    }
    // Without this, a second SetCheat would leave the first cheat attached and one click would run
    // both.
    button->OnClick().RemoveAllListeners();
    // The listener owns the action and does not capture this, so it needs nothing from the
    // presenter when it runs.
    button->OnClick().AddListener([action = std::move(cheatAction)] {
        try {
            RunLogged(action);
        } catch (const std::exception&) {
            // Logged; the button stays usable.
        }
    });
}

// The four ForceCrash cheats differ only in the category passed to the engine, and none of them
// needs the container.
void CheatPresenter::ForceCrashFatalError() {
    Platform::Engine::Utils::ForceCrash(Platform::Engine::ForcedCrashCategory::FatalError);
}

void CheatPresenter::ForceCrashAbort() {
    Platform::Engine::Utils::ForceCrash(Platform::Engine::ForcedCrashCategory::Abort);
}

void CheatPresenter::ForceCrashAccessViolation() {
    Platform::Engine::Utils::ForceCrash(Platform::Engine::ForcedCrashCategory::AccessViolation);
}

void CheatPresenter::ForceCrashPureVirtualFunc() {
    Platform::Engine::Utils::ForceCrash(Platform::Engine::ForcedCrashCategory::PureVirtualFunction);
}

void CheatPresenter::CompleteAllEvents() {
    const auto events = Require<Events::IEventsController>("IEventsController");
    // The ids are copied out first, so the active list is not being walked while CompleteEvent
    // runs.
    std::vector<std::string> identifiers;
    for (const EventPtr& event : events->GetActiveEvents()) {
        identifiers.push_back(event->Identifier());
    }
    for (const std::string& identifier : identifiers) {
        events->CompleteEvent(identifier);
    }
}

// Starts every event that shares the earliest start time, which may be more than one.
void CheatPresenter::StartNextEvent() {
    const auto events = Require<Events::IEventsController>("IEventsController");
    for (const std::string& identifier : EarliestEvents(*events)) {
        events->StartEvent(identifier);
    }
}

void CheatPresenter::StartNextEventDelayed() {
    const auto events = Require<Events::IEventsController>("IEventsController");
    for (std::string& identifier : EarliestEvents(*events)) {
        // Each event gets its own delay and none waits for another. The shared pointer becomes a
        // weak one in the call, so the wait does not hold the controller.
        Platform::Async::Forget(StartEventLater(events, std::move(identifier)));
    }
}

void CheatPresenter::QueueChangeLanguagePopup() {
    Require<Localization::ILocalizationController>("ILocalizationController")
        ->ShowLanguagePopup(/*skipDisabledLanguages=*/false);
}

void CheatPresenter::HighlightLocalizedStrings() {
    using Platform::Localization::LocalizationManager;
    // The flag changes first, so the forced pass below already works with the new setting. Running
    // the cheat again turns the highlight off.
    LocalizationManager::SetHighlightLocalizedStrings(!LocalizationManager::HighlightLocalizedStrings());
    LocalizationManager::LocalizeAll(/*force=*/true);
}

void CheatPresenter::Add100Experience() {
    Require<PlayerResources::IResourceManager>("IResourceManager")->AddExp100();
}

void CheatPresenter::Add100Energy() {
    // Energy is the one resource among these Add cheats whose call also states a reason for the
    // change.
    Require<PlayerResources::IResourceManager>("IResourceManager")
        ->AddEnergy(100, PlayerResources::ResourceChangeReason::Cheat);
}

void CheatPresenter::Add1000Coins() {
    Require<PlayerResources::IResourceManager>("IResourceManager")->AddMoney(1000);
}

void CheatPresenter::Add100Gems() {
    Require<PlayerResources::IResourceManager>("IResourceManager")->AddGems(100);
}

// The three Clear cheats send a reset command to the save instead of taking an amount away through
// the resource manager, so they need not know the current balance.
void CheatPresenter::ClearEnergy() {
    Require<GameSave::IGameSaveController>("IGameSaveController")
        ->ModifySave(GameSave::General::Commands::ResetEnergyCommand());
}

void CheatPresenter::ClearGold() {
    Require<GameSave::IGameSaveController>("IGameSaveController")
        ->ModifySave(GameSave::General::Commands::ResetGoldCommand());
}

void CheatPresenter::ClearGems() {
    Require<GameSave::IGameSaveController>("IGameSaveController")
        ->ModifySave(GameSave::General::Commands::ResetGemsCommand());
}

void CheatPresenter::QueueAllTaskCompletionPopups() {
    QueueCompletionPopups(StoryTasks(*Require<Gameplay::Tasks::TaskDataAssets>("TaskDataAssets")));
}

// Queues one popup per character, for that character's first task in catalogue order. Tasks for A,
// B and A again give the first two. An empty character name counts as one character.
void CheatPresenter::QueueUniqueCharacterDeliveryTaskCompletionPopups() {
    std::vector<std::shared_ptr<TaskData>> firsts;
    std::vector<std::string> characters;
    for (auto& task : StoryTasks(*Require<Gameplay::Tasks::TaskDataAssets>("TaskDataAssets"))) {
        if (std::find(characters.begin(), characters.end(), task->characterName) == characters.end()) {
            // The name has to be copied before the move on the next line, which leaves task empty.
            characters.push_back(task->characterName);
            firsts.push_back(std::move(task));
        }
    }
    QueueCompletionPopups(firsts);
}

// Resolves the services anew on each call, so it follows the container of the latest Setup. Throws
// when the catalogue does not have the id.
void CheatPresenter::AddItemToBoardOrGifts(std::string_view itemId) {
    ItemPlacement().Add(itemId);
}

// This and the next four cheats differ only in the item id.
void CheatPresenter::AddDuplicatorConsumable() {
    WithItem<&AddItemToBoardOrGifts, Duplicator>();
}

void CheatPresenter::AddUnlimitedEnergyConsumable() {
    WithItem<&AddItemToBoardOrGifts, UnlimitedEnergy>();
}

void CheatPresenter::AddWildcardConsumable() {
    WithItem<&AddItemToBoardOrGifts, Wildcard>();
}

void CheatPresenter::AddTimeSkipConsumable() {
    WithItem<&AddItemToBoardOrGifts, TimeSkip>();
}

void CheatPresenter::AddCreatorBoosterConsumable() {
    WithItem<&AddItemToBoardOrGifts, CreatorBooster>();
}

void CheatPresenter::CycleRandomBubbleSpawnCheat() {
    const int32_t next = CheatsPrefs::RandomBubbleSpawnMode() + 1;
    // Steps through 0, 1, 2 and back to 0: a stored 2 gives 3, which is past the end. A negative
    // stored value also leads back to 0, for instance -5, which gives -4.
    CheatsPrefs::SetRandomBubbleSpawnMode(next > 2 || next < 0 ? 0 : next);
}

// A toggle despite its name: a second run stores the old value again.
// SkipDeliveryRequestPopupVisualization works the same way with its own preference.
void CheatPresenter::SkipDeliveryPopupVisualization() {
    Flip(&CheatsPrefs::SkipDeliveryPopupVisualization, &CheatsPrefs::SetSkipDeliveryPopupVisualization);
}

void CheatPresenter::ToggleCompleteTasksWithoutRequirements() {
    Flip(&CheatsPrefs::CompleteTasksWithoutRequirements, &CheatsPrefs::SetCompleteTasksWithoutRequirements);
}

void CheatPresenter::SkipDeliveryRequestPopupVisualization() {
    Flip(&CheatsPrefs::SkipDeliveryRequestPopupVisualization,
         &CheatsPrefs::SetSkipDeliveryRequestPopupVisualization);
}

void CheatPresenter::CompleteEveryTask() {
    // Both services are fetched before the loop, so the save is not touched if either is missing.
    const auto catalogue = Require<Gameplay::Tasks::TaskDataAssets>("TaskDataAssets");
    const auto save = Require<GameSave::IGameSaveController>("IGameSaveController");
    for (const auto& task : StoryTasks(*catalogue)) {
        // One save command per story task, whether or not the task is active or already done.
        // Shipments are not included, because StoryTasks filters them out.
        save->ModifySave(GameSave::General::Commands::Task::CompleteTaskCommand(task->GetId()));
    }
}

void CheatPresenter::StartDialogue() {
    Require<UI::UIController>("UIController")->ShowPopup(ConversationPopupName);
}

void CheatPresenter::StartMiniDialogue() {
    // Require has to come first: it throws when there is no container, and the dereference of
    // container below relies on that.
    const auto screens = Require<Tarnwick::UI::IUIRootController>("IUIRootController");
    const auto container = Container();
    screens->ShowUI<Conversation::MiniConversationUIRoot>(
        std::make_shared<Conversation::MiniConversationUIHandle>(std::string(MiniDialogueNode), *container),
        Platform::Async::CancellationToken());
}

// Starts the bundle at the stored index and moves the index on. With three bundles the index goes
// 0, 1, 2, then 3, which the next run turns back into 0.
void CheatPresenter::CycleBundles() {
    const auto bundles = Require<Bundle::IBundleController>("IBundleController");
    const auto& all = bundles->GetAllBundleConfigs();
    if (all.empty()) {
        return;
    }
    int32_t index = CheatsPrefs::IAPBundleCycleIndex();
    // Past the end, or a stored number that was never an index: round to the first.
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        index = 0;
        // Stored at once, so a refused start still leaves a valid index behind.
        CheatsPrefs::SetIAPBundleCycleIndex(index);
    }
    // The index moves on only when the bundle has started; after a refusal the next run tries the
    // same bundle again.
    if (bundles->StartBundle(*all[static_cast<std::size_t>(index)], /*validate=*/false)) {
        CheatsPrefs::SetIAPBundleCycleIndex(index + 1);
    }
}

// Adds the wanted items of each active shipment whose delivery has not started. Items the player
// already has are not counted, so a second run adds them all again.
void CheatPresenter::ShipmentsItemsCheat() {
    const auto tasks = Require<Gameplay::Tasks::ITaskController>("ITaskController");
    const auto definitions = Require<Gameplay::Tasks::ITaskSettingsAggregate>("ITaskSettingsAggregate");
    const auto shipments = Require<Gameplay::Tasks::TimeTaskAggregate>("TimeTaskAggregate");
    // Made before the loop, so a missing service ends the cheat before any item is added. An
    // unknown item id still throws midway, and the items added until then stay.
    const ItemPlacement placement;
    for (const std::string& id : tasks->GetActiveTasks()) {
        const auto task = definitions->GetTaskConfig(id).GetOrElse(nullptr);
        // An active id without a config is skipped like a task of another chain; one such id does
        // not stop the rest.
        if (task == nullptr || task->ChainType != TaskChainType::Shipment || shipments->StartedDelivery(id)) {
            continue;
        }
        // An id that is listed twice is added twice.
        for (const std::string& item : task->WantedItems()) {
            placement.Add(item);
        }
    }
}

void CheatPresenter::ToggleItemUpgradeUnlockCheat() {
    Flip(&CheatsPrefs::ItemUpgradeUnlockCheat, &CheatsPrefs::SetItemUpgradeUnlockCheat);
}

void CheatPresenter::ShowCreatorCurrencyGainedFlow() {
    // The flow is started and not awaited, so the cheat returns while it may still be running. The
    // default token gives no way to cancel it from here.
    Platform::Async::Forget(Require<CreatorMaterial::ICreatorMaterialController>("ICreatorMaterialController")
                                ->OnCreatorCurrencyGained(std::string(CreatorCurrency), CreatorCurrencyAmount,
                                                          "Cheat", Platform::Async::CancellationToken(), {},
                                                          {}));
}

// Only the switch changes; the hash set by SetGameConfigOverrideHash stays stored while the
// override is off.
void CheatPresenter::ToggleGameConfigOverride() {
    Flip(&CheatsPrefs::OverrideGameConfigs, &CheatsPrefs::SetOverrideGameConfigs);
}

// Lets the tester edit the stored hash on the device keyboard. The coroutine waits until the
// keyboard is no longer active and then looks at how it was closed.
Task<> CheatPresenter::SetGameConfigOverrideHash() {
    // Opens with the stored hash as its text, so it can be corrected instead of typed again.
    const auto keyboard = Platform::Engine::TouchScreenKeyboard::Open(
        CheatsPrefs::OverrideGameConfigsHash(), Platform::Engine::TouchScreenKeyboardType::Default,
        /*autocorrection=*/false);
    // Made apart from the co_await: a temporary across it is not safe with this compiler.
    Task<> closed = Platform::Async::WaitUntil([keyboard] { return !keyboard->Active(); });
    co_await closed;
    // A canceled keyboard leaves the stored hash as it was.
    if (keyboard->Status() == Platform::Engine::TouchScreenKeyboardStatus::Done) {
        CheatsPrefs::SetOverrideGameConfigsHash(keyboard->Text());
    }
}

// This preference and those of the next two cheats say "disabled", so going from false to true
// turns the feature off.
void CheatPresenter::ToggleNoTimers() {
    Flip(&CheatsPrefs::TimersDisabled, &CheatsPrefs::SetTimersDisabled);
}

void CheatPresenter::ToggleExpSpawn() {
    Flip(&CheatsPrefs::ExpSpawnDisabled, &CheatsPrefs::SetExpSpawnDisabled);
}

void CheatPresenter::ToggleEnergyMechanic() {
    Flip(&CheatsPrefs::EnergyMechanicDisabled, &CheatsPrefs::SetEnergyMechanicDisabled);
}

// This and the next four cheats leave the whole job to the board's item manager. They act once and
// store no preference here, unlike ToggleNoTimers.
void CheatPresenter::SkipAllTimers() {
    Require<Board::IItemManager>("IItemManager")->SkipAllTimers();
}

void CheatPresenter::SpawnRandomBubble() {
    Require<Board::IItemManager>("IItemManager")->SpawnRandomBubble();
}

void CheatPresenter::AddNeededQuestItemsToGifts() {
    Require<Board::IItemManager>("IItemManager")->AddNeededQuestItemsToGifts();
}

void CheatPresenter::EmptyAllSpawners() {
    Require<Board::IItemManager>("IItemManager")->EmptyAllSpawners();
}

void CheatPresenter::EditorSpawnSpecificItem() {
    Require<Board::IItemManager>("IItemManager")->EditorSpawnSpecificItem();
}

// Goes to ITaskManager, not to the ITaskController that ShipmentsItemsCheat uses, so that is the
// service that must be bound.
void CheatPresenter::SkipVisualProgressionTasks() {
    Require<Gameplay::Tasks::ITaskManager>("ITaskManager")->SkipVisualProgressionTasks();
}

Task<> CheatPresenter::ClearPlayerSave() {
    return Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Cheats
