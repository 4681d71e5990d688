/*
 * Runs the item cells of all boards: it places catalogue items, moves and swaps them, keeps the
 * selection and answers queries about what lies where. Setup bundles the services, and PostSetup
 * registers the manager with two proxies, which Unregister undoes before the component goes.
 * Normal placement runs through AddItem, which copies a definition into a cell and hands over to
 * ItemAdded for the save, the change event and the task check. Searches largely walk GetItems, one
 * list over all boards, so a global cell index is a position in that list. Many services are
 * optional, and a missing one skips its step or gives a neutral answer.
 */
#include "Quillmoor/Board/ItemManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Core/AsciiCase.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/IDeviceClock.h"
#include "Platform/Core/Random.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/BoardPosition.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/ContentGenerator.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/GameBoardVisualConfig.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/IBubbleAnalyticsController.h"
#include "Quillmoor/Board/IBubbleConfig.h"
#include "Quillmoor/Board/IGameBoardSettings.h"
#include "Quillmoor/Board/IRandomBubbleSpawnAlgorithm.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ResourceManagerBoardResources.h"
#include "Quillmoor/Conversation/IDialogue.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IItemDiscoverySaveReadonly.h"
#include "Quillmoor/GameSave/IItemDiscoveryStateEntrySaveReadonly.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/DecayAttribute.h"
#include "Quillmoor/Gameplay/Data/DuplicatorAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/SpawnerAttribute.h"
#include "Quillmoor/Gameplay/Data/SpawnerBoostAttribute.h"
#include "Quillmoor/Gameplay/Data/TimeSkipAttribute.h"
#include "Quillmoor/Gameplay/Data/UnlimitedEnergyAttribute.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/Data/WildCardAttribute.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemAggregateProxy.h"
#include "Quillmoor/Items/ItemDiscoverySaveReadonlyExtensions.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/SelectorPresenter.h"
#include "Quillmoor/Items/ViewDataProxy.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"
#include "Quillmoor/VisualEffects/LinkedEffect.h"

#include <fmt/format.h>

namespace Tarnwick::Quillmoor::Board {

namespace {

using Gameplay::Data::ItemData;
using Gameplay::Data::SpawnableData;
using ResourceTypeEnum = SpawnableData::ResourceTypeEnum;

// Where stairs drop an item on the other board: the nearest empty cell to the top right.
constexpr Platform::Engine::Vector3 kFarCorner{10000.0F, 10000.0F, 0.0F};
// Reach of the pointer's cell search, in cell pitches.
constexpr float kNearestItemReach = 0.9F;

// One clock for the decay, bubble and recharge times set or worked out here, so they can be
// compared with one another.
Platform::DateTime UtcNow() {
    return Platform::DeviceClock::Get().UtcNow();
}

// The catalogue's item rows in table order; none without a catalogue.
std::vector<std::shared_ptr<ItemData>> ItemDatasOf(const Gameplay::Data::IItemsConfig* itemsConfig) {
    // The list shares the catalogue's own objects, with const cast away, and doesn't copy them.
    // Code that puts an entry on a cell must therefore copy it first, as AddItem and
    // SpawnRandomItems do, or play would change the catalogue. Rows that are not of type ItemData
    // fail the cast and are left out.
    std::vector<std::shared_ptr<ItemData>> datas;
    if (itemsConfig != nullptr) {
        for (const auto& config : itemsConfig->ItemConfigs()) {
            if (auto data = std::dynamic_pointer_cast<const ItemData>(config)) {
                datas.push_back(std::const_pointer_cast<ItemData>(std::move(data)));
            }
        }
    }
    return datas;
}

}  // namespace

ItemManager* ItemManager::instance = nullptr;

// The manager that woke last owns the static pointer.
void ItemManager::Awake() {
    instance = this;
}

// The proxies are cleared first, while this object still exists. The static pointer is cleared
// only when it still names this manager, so a newer one that has already woken keeps its place.
void ItemManager::OnDestroy() {
    Unregister();
    if (instance == this) {
        instance = nullptr;
    }
}

// The services must be stored before PostSetup runs, because it registers with the proxies found
// in them.
void ItemManager::SetupWith(BoardServices value) {
    services = std::move(value);
    PostSetup();
}

// Turns the injected objects into one BoardServices and passes it to SetupWith. The items config
// is only read here, for its rows. Empty config holders become a null bubble config and an empty
// list of ad rows, so later code needs to check only for those.
void ItemManager::Setup(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<Items::IItemsController> itemsController,
    std::shared_ptr<IGameBoardSettings> gameBoardSettings,
    std::shared_ptr<Items::ViewDataProxy> viewDataProxy,
    std::shared_ptr<Items::ItemAggregateProxy> itemAggregateProxy,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<PlayerResources::UnlimitedEnergyEffectAggregate> unlimitedEnergy,
    std::shared_ptr<PlayerResources::UnlimitedEnergyEffectController> unlimitedEnergyController,
    std::shared_ptr<Gameplay::IGameplayEventSender> gameplayEventSender,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Haptics::IHapticsController> hapticsController,
    std::shared_ptr<IBubbleController> bubbleController,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController,
    std::shared_ptr<Backpack::IBackpackController> backpackController,
    std::shared_ptr<Backpack::IBackpackTutorialController> backpackTutorialController,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
    std::shared_ptr<Transaction::ITransactionController> transactionController,
    std::shared_ptr<UI::IUIAnalyticsController> uiAnalyticsController,
    std::shared_ptr<IRandomBubbleSpawnAlgorithm> randomBubbleSpawnAlgorithm,
    std::shared_ptr<IBubbleAnalyticsController> bubbleAnalyticsController,
    std::shared_ptr<const BubbleConfigRow> bubbleConfig,
    std::shared_ptr<const Gameplay::Settings::GlobalGameConfig> globalGameConfig,
    std::shared_ptr<Advertisement::IAdvertisementController> advertisementController,
    std::shared_ptr<const AdConfigRows> adConfigs,
    std::shared_ptr<const Advertisement::IGlobalAdConfig> globalAdConfig,
    std::shared_ptr<Time::ITimeProvider> timeProvider,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<Tarnwick::Quillmoor::Common::PlayerStateAggregate> playerStateAggregate,
    std::shared_ptr<Conversation::IDialogue> dialogue, std::shared_ptr<VisualEffects::IEffectSpawner> effects,
    std::shared_ptr<PlayerResources::IResourceManager> resourceManager,
    std::shared_ptr<const Advertisement::IAdvertisementAggregate> advertisementAggregate,
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial,
    std::shared_ptr<UI::IInfoManager> infoManager) {
    // Filled in the struct's order, so the copies of the proxy and the resource object are taken before
    // they move.
    SetupWith(BoardServices{
        .gameSaveController = std::move(gameSaveController),
        .itemDatas = ItemDatasOf(itemsConfig.get()),
        // The area rows come later, with SetAreaDataConfigs.
        .areaDataConfigs = {},
        .itemSettingsAggregate = std::move(itemSettingsAggregate),
        .itemAggregate = itemAggregateProxy,
        .itemsController = std::move(itemsController),
        .gameBoardSettings = std::move(gameBoardSettings),
        .viewDataProxy = std::move(viewDataProxy),
        .itemAggregateProxy = std::move(itemAggregateProxy),
        .playerLevelAggregate = std::move(playerLevelAggregate),
        .resources =
            std::make_shared<ResourceManagerBoardResources>(std::move(unlimitedEnergy), resourceManager),
        .resourceManager = std::move(resourceManager),
        .backpackController = std::move(backpackController),
        .backpackTutorialController = std::move(backpackTutorialController),
        .unlimitedEnergyEffectController = std::move(unlimitedEnergyController),
        .gameplayEventSender = std::move(gameplayEventSender),
        .signalBus = std::move(signalBus),
        .hapticsController = std::move(hapticsController),
        .bubbleController = std::move(bubbleController),
        .randomBubbleSpawnAlgorithm = std::move(randomBubbleSpawnAlgorithm),
        .bubbleAnalyticsController = std::move(bubbleAnalyticsController),
        .bubbleConfig = bubbleConfig ? bubbleConfig->GetOrElse(nullptr) : nullptr,
        .globalGameConfig = std::move(globalGameConfig),
        .advertisementController = std::move(advertisementController),
        .advertisementAggregate = std::move(advertisementAggregate),
        .adConfigs = adConfigs ? adConfigs->GetOrElse({})
                               : std::vector<std::shared_ptr<const Advertisement::IAdConfig>>(),
        .globalAdConfig = std::move(globalAdConfig),
        .timeProvider = std::move(timeProvider),
        .uiBlockController = std::move(uiBlockController),
        .playerStateAggregate = std::move(playerStateAggregate),
        .tutorialController = std::move(tutorialController),
        .dialogue = std::move(dialogue),
        .effects = std::move(effects),
        .taskManager = std::move(taskManager),
        .tutorial = std::move(tutorial),
        .infoManager = std::move(infoManager),
        .transactionEventFactory = std::move(transactionEventFactory),
        .transactionController = std::move(transactionController),
        .uiAnalyticsController = std::move(uiAnalyticsController),
        // The localisation table and the engine's shared random generator.
        .localize = {},
        .randomValue = {},
        .randomIndex = {},
    });
}

// Without a signal bus the sound is dropped silently, so callers needn't check for one.
void ItemManager::PlaySound(Gameplay::SoundDefinitions::SoundType sound, float weight) const {
    if (services.signalBus) {
        services.signalBus->TryFire(Gameplay::Signals::PlaySoundSignal(sound, weight));
    }
}

void ItemManager::PlayHaptic(Haptics::HapticType hapticType) const {
    if (services.hapticsController) {
        services.hapticsController->Play(hapticType);
    }
}

// Redraws the cells of all boards, the unfocused ones too. Pass true only from the once-a-second
// tick or a speed-up, since the flag reaches the timers of each item.
void ItemManager::UpdateAllItems(bool oncePerSecondUpdate) {
    for (auto* cell : GetItems()) {
        cell->UpdateData(oncePerSecondUpdate);
    }
}

void ItemManager::PostSetup() {
    // The deleter does nothing because this pointer doesn't own the manager: the engine owns it as
    // a component. It exists only so that the proxies can hold a shared pointer, and those copies
    // would not keep the manager alive, which is why Unregister has to take them back.
    self_ = std::shared_ptr<ItemManager>(this, [](ItemManager*) {});
    if (services.viewDataProxy) {
        services.viewDataProxy->RegisterProvider(self_);
    }
    if (services.itemAggregateProxy) {
        services.itemAggregateProxy->RegisterInstance(self_);
    }
    matchableItems.clear();
    // Runs only when no frame was assigned, so a second setup doesn't build another one. The new
    // frame starts hidden until SelectItem gives it a target.
    if (selector == nullptr && Boards != nullptr) {
        // A scene without its own frame gets the plain one, above the boards.
        selector = Platform::Engine::GameObject::Create("Selector", &Boards->GetTransform());
        selector->AddComponent<Items::SelectorPresenter>().BuildFrame(Controls::WorldUnit);
        selector->SetActive(false);
    }
}

// An empty self_ means that PostSetup never ran or that this was already called, so a repeated
// call does nothing. Resetting self_ last marks the registration as undone.
void ItemManager::Unregister() {
    if (!self_) {
        return;
    }
    if (services.viewDataProxy) {
        services.viewDataProxy->RegisterProvider(nullptr);
    }
    if (services.itemAggregateProxy) {
        services.itemAggregateProxy->RegisterInstance(nullptr);
    }
    self_.reset();
}

std::shared_ptr<const GameSave::IReadOnlyPlayerSave> ItemManager::PlayerSave() const {
    return boardSave_.PlayerSave();
}

std::shared_ptr<const GameSave::IReadOnlyBoardSave> ItemManager::BoardSave() const {
    return boardSave_.BoardSave();
}

std::shared_ptr<const Items::IItemDiscoverySaveReadonly> ItemManager::DiscoverySave() const {
    return boardSave_.DiscoverySave();
}

PlayerResources::IResourceManager* ItemManager::ResourceManager() const {
    return services.resourceManager.get();
}

// The method has the same name as the class, so inside this class the type must be written with
// its namespace; the plain name would mean the method. The same holds for SelectorPresenter below.
Board::ContentGenerator* ItemManager::ContentGenerator() {
    return Board::ContentGenerator::instance;
}

Items::SelectorPresenter* ItemManager::SelectorPresenter() const {
    return selector != nullptr ? selector->GetComponent<Items::SelectorPresenter>() : nullptr;
}

// A supplied randomValue takes the place of the shared generator, which makes rolls repeatable
// when a fixed function is given. It must keep to the range from 0 to max.
float ItemManager::RandomValue(float max) const {
    return services.randomValue ? services.randomValue(max) : Platform::Random::Shared().Range(0.0F, max);
}

// Callers use the result directly as a list index, so a supplied randomIndex must return 0 to
// count - 1; for a count of 5 that is 0 to 4. The 0 returned for a count of zero or less is no
// valid index into an empty list, so callers check for emptiness first.
int32_t ItemManager::RandomIndex(int32_t count) const {
    if (count <= 0) {
        return 0;
    }
    return services.randomIndex ? services.randomIndex(count) : Platform::Random::Shared().Range(0, count);
}

// A term without a translation comes back as it is, so the caller has some text to show.
std::string ItemManager::Localize(std::string_view term) const {
    if (services.localize) {
        return services.localize(term);
    }
    return Platform::Localization::LocalizationManager::GetTranslation(term).value_or(std::string(term));
}

// ---- Selection

void ItemManager::SelectItem(Item* item) {
    // Takes an item to select it or null to clear the selection. This method doesn't ask whether a
    // tutorial permits the change; Deselect makes that check before it passes null.
    selected = item;
    if (item != nullptr) {
        // BoardChangedInAnyWay forgets the sold item too, but the stairs branch returns before
        // reaching it, so it has to be cleared here as well.
        lastSoldItem = nullptr;
        LastSoldItemData = nullptr;
        const auto& data = item->ItemData();
        // Stairs act as a switch and not as a selectable item: a tap changes the board and reports
        // which way it went. A target index of 0 is reported as "stairs_1", any other as
        // "stairs_2". The early return skips the frame, the info panel and the save.
        if (const auto stairs = GetAttribute<Gameplay::Data::GridChanger>(data.get())) {
            if (auto* controls = Controls::instance) {
                controls->ToggleGrid();
            }
            if (services.uiAnalyticsController) {
                services.uiAnalyticsController->SendBoardStairsTap(stairs->TargetGridIndex != 0 ? "stairs_2"
                                                                                                : "stairs_1");
            }
            return;
        }
        item->OnItemSelected();
        if (auto* tutorial = services.tutorial.get()) {
            tutorial->ItemSelected();
        }
        if (auto* info = services.infoManager.get()) {
            info->ActivateInfoObject(true, item);
        }
        if (auto* frame = SelectorPresenter()) {
            frame->SetTarget(item->GetTransform(), true);
        }
        // Selecting counts as a board change: it clears the match highlights, saves and raises the
        // change event.
        BoardChangedInAnyWay();
        return;
    }
    if (auto* frame = SelectorPresenter()) {
        frame->SetActive(false);
    }
    if (auto* info = services.infoManager.get()) {
        info->ActivateInfoObject(false, nullptr);
    }
}

void ItemManager::Deselect() {
    const auto* tutorial = services.tutorial.get();
    // Does nothing when no item is selected or when the tutorial refuses, so callers may call it
    // freely and must not assume that the selection is gone afterwards.
    if (selected == nullptr || (tutorial != nullptr && !tutorial->CanDeselect())) {
        return;
    }
    // A tutorial instruction keeps the selection it speaks about.
    if (services.dialogue && services.dialogue->ShowsInstruction()) {
        return;
    }
    SelectItem(nullptr);
    if (selector != nullptr) {
        selector->SetActive(false);
    }
}

// ---- Placing

std::vector<Tarnwick::Common::Option<std::shared_ptr<ItemDataVariables>>> ItemManager::BoardRecords() const {
    return boardSave_.BoardRecords();
}

void ItemManager::SaveBoard() {
    boardSave_.SaveBoard();
}

// A std::exception from the task check is logged and goes no further, because this runs at the end
// of ItemAdded, when the item is already on its cell. Letting it through would break off the
// caller's work after a successful placement.
void ItemManager::CheckAllTasks() {
    auto* tasks = services.taskManager.get();
    if (tasks == nullptr) {
        return;
    }
    try {
        tasks->CheckAllTasks();
    } catch (const std::exception& exception) {
        TWDebug::LogException(exception);
    }
}

// The common end of a player-visible change. It forgets the last sold item and switches off the
// match highlights, then saves, and raises the event last, so listeners run after the save call
// and find the highlight list already empty.
void ItemManager::BoardChangedInAnyWay() {
    lastSoldItem = nullptr;
    LastSoldItemData = nullptr;
    for (auto* cell : matchableItems) {
        // Entries may be null, and a cell may have no presenter yet; both are skipped.
        if (cell != nullptr && cell->Presenter != nullptr) {
            cell->Presenter->SetMatchHighlightActive(false);
        }
    }
    matchableItems = {};
    // Restarts the count of time since the last change.
    lastBoardChangeTime = 0;
    SaveBoard();
    BoardStateChanged.Invoke();
}

// Last step of a placement. With ignoreBoardChangeEvent the sold item, the highlights and the
// listeners are left alone, but saveBoard can still write the board. With the event on,
// BoardChangedInAnyWay saves in any case, even when saveBoard is false. The tasks are checked in
// both cases, after any save.
void ItemManager::ItemAdded(Item* item, bool ignoreBoardChangeEvent, bool saveBoard) {
    if (item != nullptr) {
        item->OnItemSpawn();
    }
    if (saveBoard) {
        SaveBoard();
    }
    if (!ignoreBoardChangeEvent) {
        BoardChangedInAnyWay();
    }
    CheckAllTasks();
}

// The full placement, which the other AddItem overloads end in. It doesn't test whether the cell
// is empty or locked: what the cell held is replaced, so the caller must choose a fitting cell. A
// null cell gives null and changes nothing.
Item* ItemManager::AddItem(Item* item, const ItemData& data, Platform::Engine::Vector3 spawnLocation,
                           bool webbed, bool bubble, BubbleReason bubbleReason, bool ignoreBoardChange) {
    if (item == nullptr) {
        return nullptr;
    }
    // The cell gets its own copy, since the flags and times set below belong to this one instance
    // and must not reach the definition, which other cells may be copied from.
    auto copy = std::make_shared<ItemData>();
    copy->CopyData(&data);
    copy->Init();
    // The record holds the moment of decay and not a remaining time, so it stays right while the
    // game is closed. An item with 3600 seconds placed at 12:00 UTC gets 13:00 UTC.
    if (const auto decay = GetAttribute<Gameplay::Data::DecayAttribute>(copy.get())) {
        copy->itemDataVariables->decayTime = UtcNow().AddSeconds(decay->DecayTimeInSeconds);
    }
    item->SetItemData(copy);
    item->ResetAnimation(spawnLocation);
    if (item->Presenter != nullptr) {
        item->Presenter->Shrink();
    }
    // Must come after SetItemData, because SetItemBubbled reaches the record through the cell.
    if (bubble) {
        SetItemBubbled(*item, bubbleReason);
        PlaySound(Gameplay::SoundDefinitions::SoundType::BubbleAppears);
        if (services.bubbleAnalyticsController) {
            services.bubbleAnalyticsController->SendBubbleCreated(*copy);
        }
    }
    if (webbed) {
        copy->itemDataVariables->webbed = true;
    }
    // The bubble and web flags are set by now, so this redraw shows them, and the save inside
    // ItemAdded comes after them too.
    item->UpdateData(false);
    ItemAdded(item, ignoreBoardChange, /*saveBoard=*/true);
    return item;
}

// Chooses the cell itself: the nearest free one on the focused board, which is what -1 stands for.
// Returns null when that board has no free cell, even if another board has one.
Item* ItemManager::AddItem(const ItemData& data, Platform::Engine::Vector3 spawnLocation, bool webbed,
                           bool bubble, BubbleReason bubbleReason, bool ignoreBoardChange) {
    auto* cell = GetNearestEmpty(spawnLocation, -1);
    return cell != nullptr
               ? AddItem(cell, data, spawnLocation, webbed, bubble, bubbleReason, ignoreBoardChange)
               : nullptr;
}

// Uses exactly the cell with this global index, occupied or not, and starts the icon at the cell's
// own centre, so it has no way to fly.
Item* ItemManager::AddItem(int32_t index, const ItemData& itemData, bool webbed, bool bubble,
                           BubbleReason bubbleReason) {
    auto* cell = GetItemWithIndex(index);
    return cell != nullptr ? AddItem(cell, itemData, cell->WorldPosition(), webbed, bubble, bubbleReason)
                           : nullptr;
}

// An unknown id is logged and gives null; the cell keeps what it held.
Item* ItemManager::AddItem(Item* item, std::string_view itemId, Platform::Engine::Vector3 spawnLocation,
                           bool webbed, bool bubble, BubbleReason bubbleReason) {
    const auto definition = Lookup(itemId);
    if (!definition) {
        TWDebug::LogError(fmt::format("No item '{0}' to place.", itemId));
        return nullptr;
    }
    return AddItem(item, *definition, spawnLocation, webbed, bubble, bubbleReason);
}

void ItemManager::NotifyItemSpawned(Item* source, Item* target) {
    ItemSpawned.Invoke(source, target);
}

// Marks the cell's item as bubbled and notes the present moment in refillTime, which serves here
// as the bubble's time stamp. Without an item or a record it does nothing. It neither redraws nor
// saves; AddItem does both afterwards.
void ItemManager::SetItemBubbled(Item& item, BubbleReason reason) {
    const auto& data = item.ItemData();
    if (!data || !data->itemDataVariables) {
        return;
    }
    data->itemDataVariables->bubble = true;
    data->itemDataVariables->bubbleReason = reason;
    data->itemDataVariables->refillTime = UtcNow();
}

// Moves the item of a to b, where a is the cell that the item was dragged from. If b is empty, a
// becomes empty. If b is occupied, its item goes to the nearest free cell on the focused board, or
// to a when there is none.
void ItemManager::SwapItemPositions(Item& a, Item& b) {
    // Has to come before the data moves, and it runs again in the nested call, so the effects of a
    // displaced item follow it to its final cell.
    SwapLinkedEffects(a, b);
    if (b.ItemData()) {
        // Both copies are made before either cell is written; otherwise the first write would lose
        // the other item.
        auto fromA = std::make_shared<ItemData>();
        fromA->CopyData(a.ItemData().get());
        auto fromB = std::make_shared<ItemData>();
        fromB->CopyData(b.ItemData().get());
        a.SetItemData(fromB);
        b.SetItemData(fromA);
        // At this point a holds the item that was on b. The nested call moves it on to the free
        // cell, and since that cell is empty it takes the else branch, so the recursion goes one
        // level deep. For example, X on cell 4 dropped on Y at cell 10, with 11 free nearest to
        // it, ends as X on 10, Y on 11 and 4 empty.
        if (auto* free = GetNearestEmpty(b, -1)) {
            SwapItemPositions(a, *free);
        }
    } else {
        auto fromA = std::make_shared<ItemData>();
        fromA->CopyData(a.ItemData().get());
        b.SetItemData(fromA);
        a.SetItemData(nullptr);
    }
    // The dropped icon starts from the pointer and glides into its cell.
    b.ResetAnimation(Controls::WorldPointUnderPointer());
    a.UpdateData(false);
    b.UpdateData(false);
    BoardChangedInAnyWay();
}

// Places a new copy on the given board and returns its cell, or null when that board is full. An
// index of -1 would mean the focused board, as in the other searches.
Item* ItemManager::SpawnItemToSpecificGrid(int32_t indexOfTargetGrid, const ItemData& itemData) {
    auto* cell = GetNearestEmpty(kFarCorner, indexOfTargetGrid);
    if (cell == nullptr) {
        return nullptr;
    }
    return AddItem(cell, itemData, cell->WorldPosition());
}

// Returns false with the item still in its old cell when it has nothing to move or the target
// board has no free cell. The old cell is emptied only after the new one is filled.
bool ItemManager::MoveItemToGrid(int32_t indexOfTargetGrid, Item& item) {
    // Holds its own reference, so the data outlives DestroySelf on the source cell.
    const auto moved = item.ItemData();
    if (!moved) {
        return false;
    }
    auto* cell = SpawnItemToSpecificGrid(indexOfTargetGrid, *moved);
    if (cell == nullptr) {
        return false;
    }
    // AddItem ran Init on its copy and may have stamped a new decay time, as if the item were new.
    // Replacing that with a plain copy of the moved item drops both changes.
    auto copy = std::make_shared<ItemData>();
    copy->CopyData(moved.get());
    cell->SetItemData(copy);
    cell->UpdateData(false);
    item.DestroySelf();
    item.ClearLinkedEffects();
    // The save within AddItem happened while both cells held the item. This one records the board
    // after the source cell was emptied.
    SaveBoard();
    return true;
}

// ---- Cell lookups

std::vector<Item*> ItemManager::GetItems() const {
    // Gives a new list of pointers to the live cells, or an empty list before the boards are set.
    // Changing the list doesn't change the board, but changing a cell does.
    return Boards != nullptr ? Boards->GetItems() : std::vector<Item*>();
}

Item* ItemManager::GetItemWithIndex(int32_t index) const {
    return Boards != nullptr ? Boards->GetItemWithIndex(index) : nullptr;
}

// Here x counts columns across all boards side by side, so it carries both the board and the
// column. Coordinates that match no cell are logged and give null.
Item* ItemManager::GetItemByCoordinates(int32_t x, int32_t y) const {
    // Integer division would turn a small negative x into board 0, so negative values are mapped
    // to -1, which the check below rejects.
    const int32_t board = x >= 0 ? x / BoardView::BOARD_WIDTH : -1;
    // The row count comes from the generator when it has one, else from the fixed board height.
    const int32_t rows =
        Board::ContentGenerator::instance != nullptr && Board::ContentGenerator::instance->RowCount() > 0
            ? Board::ContentGenerator::instance->RowCount()
            : BoardView::BOARD_HEIGHT;
    // Cells are numbered down each column in turn. With nine rows, x = BOARD_WIDTH + 2 and y = 3
    // give board 1, column 2 and cell 3 + 9 * 2 = 21.
    const int32_t cellNumber = y + rows * (x - board * BoardView::BOARD_WIDTH);
    // The throws serve only to bring bad coordinates to the one handler below, together with
    // exceptions from the board lookup. None derived from std::exception leaves this method.
    try {
        if (Boards == nullptr || board < 0 || y < 0) {
            throw std::out_of_range("no such board");
        }
        const auto cells = Boards->Item(static_cast<std::size_t>(board)).GetItems();
        if (cellNumber < 0 || cellNumber >= static_cast<int32_t>(cells.size())) {
            throw std::out_of_range(fmt::format("cell {0} is not on board {1}", cellNumber, board));
        }
        return cells[static_cast<std::size_t>(cellNumber)];
    } catch (const std::exception& exception) {
        TWDebug::LogError(
            fmt::format("Failed to get item with index: ({0}, {1}) - boardIndex {2}", x, y, board));
        TWDebug::LogException(exception);
        return nullptr;
    }
}

// Joins the board and its column into the wide x that GetItemByCoordinates splits again.
Tarnwick::Common::Option<Item*> ItemManager::GetItemByBoardPosition(
    const BoardPosition& boardPosition) const {
    return GetItemByCoordinates(boardPosition.X() + boardPosition.BoardIndex() * BoardView::BOARD_WIDTH,
                                boardPosition.Y());
}

int32_t ItemManager::GetIndexOfGridItemIsOn(const Item& cell) const {
    return cell.GridIndex;
}

// The position of a cell in GetItems, which is also the numbering that GetNearestItem uses for its
// ignoreIndex. Cells are compared by address, and -1 means that the cell is on none of the boards.
int32_t ItemManager::GlobalIndexOf(const Item& cell) const {
    const auto cells = GetItems();
    const auto found = std::find(cells.begin(), cells.end(), &cell);
    return found != cells.end() ? static_cast<int32_t>(found - cells.begin()) : -1;
}

// ---- Attribute and chain queries

std::vector<ItemManager::ItemDataPtr> ItemManager::GetAllSameTypeDatas(std::string_view typeName) const {
    // Type names match without regard to ASCII case. The result is in catalogue order;
    // GetItemChain sorts it.
    std::vector<ItemDataPtr> same;
    for (const auto& data : services.itemDatas) {
        if (data && Platform::EqualsIgnoreAsciiCase(data->Type(), typeName)) {
            same.push_back(data);
        }
    }
    return same;
}

std::vector<ItemManager::ItemDataPtr> ItemManager::GetItemChain(std::string_view typeId) const {
    auto chain = GetAllSameTypeDatas(typeId);
    // Lowest level first. Entries of equal level may come in either order, as std::sort doesn't
    // keep their catalogue order.
    std::sort(chain.begin(), chain.end(),
              [](const ItemDataPtr& a, const ItemDataPtr& b) { return a->Level() < b->Level(); });
    return chain;
}

bool ItemManager::HasMultipleItemsInChain(std::string_view chainTypeId) const {
    return GetAllSameTypeDatas(chainTypeId).size() > 1;
}

// An item is at its highest level when merging it gives no output. Without an items controller no
// output can be found, so each item then counts as highest.
bool ItemManager::IsMaxLevelItem(const ItemData& itemData) const {
    return !services.itemsController ||
           !services.itemsController->GetMergeOutputOrDefault(itemData.GetId()).HasValue();
}

// Searches the catalogue list directly and ignores ASCII case in the id, unlike Lookup, which asks
// the settings aggregate. The result is the shared catalogue entry, so copy it before changing it.
ItemManager::ItemDataPtr ItemManager::SearchDataByString(std::string_view target) const {
    for (const auto& data : services.itemDatas) {
        if (data && Platform::EqualsIgnoreAsciiCase(data->GetId(), target)) {
            return data;
        }
    }
    return nullptr;
}

// The first cell in board order whose item equals the target and is not blocked from use; null
// when there is none. Cells on all boards are considered, not only on the focused one.
Item* ItemManager::GetAvailableItem(const ItemData& target) const {
    for (auto* cell : GetItems()) {
        const auto& data = cell->ItemData();
        if (data && data->Equal(&target) && !data->UsabilityBlocked()) {
            return cell;
        }
    }
    return nullptr;
}

bool ItemManager::DoesExistInList(std::string_view target, const std::vector<std::string>& targetList) {
    return std::find(targetList.begin(), targetList.end(), target) != targetList.end();
}

// Gives the definition held by the settings aggregate, or null when the id is unknown or the
// aggregate is absent. Const is cast away without a copy, so a change to the result would change
// the definition for later callers.
ItemManager::ItemDataPtr ItemManager::Lookup(std::string_view itemId) const {
    if (!services.itemSettingsAggregate) {
        return nullptr;
    }
    return std::const_pointer_cast<ItemData>(
        services.itemSettingsAggregate->GetItemSettings(itemId).GetOrElse(nullptr));
}

// ---- Spawning searches and drops

int32_t ItemManager::FocusedGrid(int32_t gridIndex) const {
    // Resolves -1 to the board that the player looks at, and to board 0 when there are no
    // controls. Other values pass through unchecked.
    if (gridIndex != -1) {
        return gridIndex;
    }
    return Controls::instance != nullptr ? Controls::instance->CurrentlyFocusedGridIndex : 0;
}

// Only free, unlocked cells of one board compete. The strict comparison means that of two cells at
// equal distance the earlier in board order wins. Returns null when nothing qualifies.
Item* ItemManager::NearestEmpty(Platform::Engine::Vector3 from, const Item* skip, int32_t gridIndex) const {
    const int32_t board = FocusedGrid(gridIndex);
    Item* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto* cell : GetItems()) {
        if (cell == skip || !cell->IsEmpty() || cell->locked || cell->GridIndex != board) {
            continue;
        }
        const float distance = Platform::Engine::Vector3::Distance(cell->WorldPosition(), from);
        if (distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

// The source gives only the point to measure from and is itself left out of the search. Its own
// board plays no part: the board searched is the given one, or the focused one for -1.
Item* ItemManager::GetNearestEmpty(const Item& source, int32_t gridIndex) const {
    return NearestEmpty(source.WorldPosition(), &source, gridIndex);
}

Item* ItemManager::GetNearestEmpty(Platform::Engine::Vector3 pos, int32_t gridIndex) const {
    return NearestEmpty(pos, nullptr, gridIndex);
}

// Finds the cell under a point, occupied or empty. Cells out of reach don't count, so a point far
// from the boards gives null. If the point lies 0.3 from one centre and 0.7 from its neighbour,
// the first wins, but when ignoreIndex names the first, the neighbour is still within 0.9 and is
// returned. Locked cells are passed over unless they hold stairs.
Item* ItemManager::GetNearestItem(Platform::Engine::Vector3 point, int32_t ignoreIndex) const {
    Item* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    int32_t number = 0;
    for (auto* cell : GetItems()) {
        // Counted before the tests, so the number advances for skipped cells as well and stays
        // equal to the position in GetItems.
        const int32_t index = number++;
        const float distance = Platform::Engine::Vector3::Distance(cell->WorldPosition(), point);
        // The attribute lookup last: only the few cells in reach get that far.
        if (distance < bestDistance && distance < kNearestItemReach && index != ignoreIndex &&
            (!cell->locked || ContainsAttribute<Gameplay::Data::GridChanger>(cell->ItemData().get()))) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

// Rolls for an extra item after two equal items were merged on cell b. Nothing drops if b now
// holds a collectable, a tutorial is running, the two ids differ, or the settings are missing.
void ItemManager::TrySpawnRandomItem(Item& b, const ItemData& data, const ItemData& sourceItemData,
                                     const ItemData& targetItemData) {
    if (b.ItemData() && b.ItemData()->Collectable) {
        return;
    }
    // A drop would take the empty cell a tutorial step's next item needs.
    if (const auto* tutorial = services.tutorial.get(); tutorial != nullptr && tutorial->InTutorial()) {
        return;
    }
    if (sourceItemData.GetId() != targetItemData.GetId() || !services.gameBoardSettings) {
        return;
    }
    const int32_t playerLevel =
        services.playerLevelAggregate ? services.playerLevelAggregate->PlayerLevel() : 1;
    // The table is asked with the player's level, 1 when unknown, and the level of the item passed
    // as data. The roll comes before the search for a free cell, so on a full board a successful
    // roll is used up without a drop.
    const auto rolled = services.gameBoardSettings->GetRandomDropTableElement(playerLevel, data.Level());
    if (!rolled.HasValue()) {
        return;
    }
    const auto element = rolled.GetOrElse(DropTableElement());
    std::shared_ptr<const ItemData> dropped;
    // A duplicate repeats what lies on b, or the passed data if b is empty. Otherwise the table
    // row names the item, and an id that Lookup can't find drops nothing.
    if (element.DuplicateItem) {
        dropped = b.ItemData() ? b.ItemData() : std::make_shared<ItemData>(data);
    } else {
        dropped = Lookup(element.Item);
    }
    if (!dropped) {
        return;
    }
    auto* cell = GetNearestEmpty(b, -1);
    if (cell == nullptr) {
        return;
    }
    if (element.InBubble) {
        // Only once enough merges passed since the last merge bubble; otherwise nothing drops.
        if (!services.bubbleController ||
            !services.bubbleController->CanSpawnBubbleFromMerge(FocusedGrid(-1))) {
            return;
        }
        AddItem(cell, *dropped, cell->WorldPosition(), /*webbed=*/false, /*bubble=*/true, BubbleReason::Merge,
                /*ignoreBoardChange=*/true);
        // Reported only after the bubble was placed, so a refused or impossible drop doesn't count
        // as a bubble.
        services.bubbleController->HandleBubbleCreated(BubbleReason::Merge);
        return;
    }
    AddItem(cell, *dropped, cell->WorldPosition(), /*webbed=*/false, /*bubble=*/false,
            BubbleReason::Undefined,
            /*ignoreBoardChange=*/true);
}

// Collects the possible outputs of an item, first those of its spawner attribute and then its own
// list. The flag is true when the item has no rates, or is unknown, in which case the list is
// empty too.
std::pair<std::vector<SpawnableData>, bool> ItemManager::GetRandomSpawnables(std::string_view itemId) const {
    std::vector<SpawnableData> outputs;
    const auto data = Lookup(itemId);
    if (!data) {
        return {outputs, true};
    }
    if (data->SpawnerAttribute) {
        outputs = data->SpawnerAttribute->Spawns;
    }
    const auto& spawnables = data->GetSpawnables();
    const auto& rates = data->GetRates();
    if (rates.empty()) {
        for (const auto& id : spawnables) {
            outputs.emplace_back(id, 1, ResourceTypeEnum::Item, 0.0F);
        }
        return {outputs, true};
    }
    // Ids and rates are paired by position, up to the end of the shorter list. Three ids with two
    // rates give two outputs, and the third id is left out.
    for (std::size_t i = 0; i < spawnables.size() && i < rates.size(); ++i) {
        outputs.emplace_back(spawnables[i], 1, ResourceTypeEnum::Item, rates[i]);
    }
    return {outputs, false};
}

bool ItemManager::DoesPassRandomItemFilters(int32_t minLevel, int32_t maxLevel, bool allowUndiscovered,
                                            bool helpsTask, bool allowSpawners, bool allowChests,
                                            const std::optional<std::vector<std::string>>& toAvoid,
                                            bool allowCollectibles, std::optional<bool> itemsOnFlashSale,
                                            const ItemData& data) const {
    // Both ends of the level range are included, so 3 and 5 let through levels 3, 4 and 5.
    if (data.Level() < minLevel || data.Level() > maxLevel) {
        return false;
    }
    if (!allowSpawners && data.IsSpawner()) {
        return false;
    }
    if (!allowChests && data.IsChest()) {
        return false;
    }
    // The ids must match exactly here, including case.
    if (toAvoid && DoesExistInList(data.GetId(), *toAvoid)) {
        return false;
    }
    const auto* tasks = services.taskManager.get();
    // Without a task manager no item can help, so asking for help rejects everything.
    if (helpsTask && !(tasks != nullptr && tasks->DoesItemHelpInTask(data))) {
        return false;
    }
    // A missing discovery save or entry counts as undiscovered, so the item is refused.
    if (!allowUndiscovered) {
        const auto discovery = DiscoverySave();
        const bool discovered =
            discovery && Items::ItemDiscoverySaveReadonlyExtensions::GetEntryForTypeAndLevel(
                             *discovery, data.Type(), data.Level())
                             .Exists([](const auto& entry) { return entry && entry->IsDiscovered(); });
        if (!discovered) {
            return false;
        }
    }
    if (!allowCollectibles && data.Collectable) {
        return false;
    }
    // Three states: no value accepts both kinds, true wants only flash sale items and false only
    // the others.
    if (itemsOnFlashSale && *itemsOnFlashSale != data.IsAvailableOnFlashSale) {
        return false;
    }
    return true;
}

Items::IItemAggregate::ItemDataPtr ItemManager::GetRandomItemData(
    int32_t minLevel, int32_t maxLevel, bool allowUndiscovered, bool helpsTask, bool allowSpawners,
    bool allowChests, const std::optional<std::vector<std::string>>& toAvoid, bool allowCollectibles,
    std::optional<bool> itemsOnFlashSale) const {
    // One relaxed pass at most: after it nothing more can be given up, so none is the answer.
    for (int pass = 0; pass < 2; ++pass) {
        // Candidates are gathered first and then drawn by index, which gives those that pass the
        // filters the same standing in the draw.
        std::vector<ItemDataPtr> passing;
        for (const auto& data : services.itemDatas) {
            if (data &&
                DoesPassRandomItemFilters(minLevel, maxLevel, allowUndiscovered, helpsTask, allowSpawners,
                                          allowChests, toAvoid, allowCollectibles, itemsOnFlashSale, *data)) {
                passing.push_back(data);
            }
        }
        if (!passing.empty()) {
            return passing[static_cast<std::size_t>(RandomIndex(static_cast<int32_t>(passing.size())))];
        }
        // When undiscovered items are allowed and nothing passes, the draw is made from the whole
        // catalogue with no filter applied, so the result may lie outside the wanted levels or be
        // on the avoid list.
        if (allowUndiscovered) {
            if (services.itemDatas.empty()) {
                return nullptr;
            }
            return services.itemDatas[static_cast<std::size_t>(
                RandomIndex(static_cast<int32_t>(services.itemDatas.size())))];
        }
        // The second pass widens the levels to 1 to 1000 and drops the task condition, but turns
        // spawners, chests and collectables off. The discovery, avoid and flash sale conditions
        // stay. A request for levels 8 to 9 with nothing discovered there can thus end with a
        // discovered item of level 2.
        minLevel = 1;
        maxLevel = 1000;
        helpsTask = false;
        allowSpawners = false;
        allowChests = false;
        allowCollectibles = false;
    }
    return nullptr;
}

// ---- Board queries

std::vector<ItemManager::ItemDataPtr> ItemManager::GetBoardItems() const {
    // Empty cells are left out, so callers can use the entries without a null check, but positions
    // in the result don't match cell indexes.
    std::vector<ItemDataPtr> items;
    for (const auto* cell : GetItems()) {
        if (cell->ItemData()) {
            items.push_back(cell->ItemData());
        }
    }
    return items;
}

// A spawner counts as recharging while it still has seconds to wait.
std::vector<ItemManager::ItemDataPtr> ItemManager::GetAllRechargingSpawners() const {
    std::vector<ItemDataPtr> spawners;
    for (const auto& data : GetBoardItems()) {
        if (data->IsSpawner() && data->WaitingSeconds() > 0) {
            spawners.push_back(data);
        }
    }
    return spawners;
}

std::vector<ItemManager::ItemDataPtr> ItemManager::GetOpeningChests() const {
    std::vector<ItemDataPtr> chests;
    for (const auto& data : GetBoardItems()) {
        if (data->IsChest() && data->Opening()) {
            chests.push_back(data);
        }
    }
    return chests;
}

std::string ItemManager::GetItemType(std::string_view itemId) const {
    return services.itemSettingsAggregate ? services.itemSettingsAggregate->GetItemChainId(itemId)
                                          : std::string();
}

// Returns 0 for an unknown id.
int32_t ItemManager::GetItemLevel(std::string_view itemId) const {
    const auto data = Lookup(itemId);
    return data ? data->Level() : 0;
}

// Joins type and level into the id, so "Bread" and 3 give "Bread3". It doesn't check that such an
// item exists.
std::string ItemManager::GetItemId(std::string_view itemType, int32_t itemLevel) const {
    return fmt::format("{0}{1}", itemType, itemLevel);
}

int32_t ItemManager::GetBoardItemCount(std::string_view /*itemId*/,
                                       const SlotFilter& /*filterPredicate*/) const {
    return 0;
}

int32_t ItemManager::GetBackpackItemCount(std::string_view /*itemId*/,
                                          const SlotFilter& /*filterPredicate*/) const {
    return 0;
}

// An unknown id gives a default definition. For a known one, ItemId is taken from the definition
// and not from the argument.
ItemPriceDefinition ItemManager::GetItemPriceDefinition(std::string_view itemId) const {
    ItemPriceDefinition price;
    const auto data = Lookup(itemId);
    if (!data) {
        return price;
    }
    price.ItemId = data->GetId();
    price.SellPrice = data->SellPrice;
    price.FlashSalePrice = data->FlashSalePrice;
    price.FlashSalePriceGems = data->FlashSalePriceGems;
    price.BubblePrice = data->BubblePrice;
    price.CobwebPrice = data->CobwebPrice;
    return price;
}

bool ItemManager::IsItemTypeSpawnerFragment(std::string_view type) const {
    return mergeRules_.IsItemTypeSpawnerFragment(type);
}

bool ItemManager::ContainsAttribute(std::string_view itemId, std::type_index kind) const {
    // The temporary pointer from Lookup lives until the end of the full statement, so the raw
    // pointer is valid throughout the call. An unknown id passes null on.
    return ContainsAttribute(Lookup(itemId).get(), kind);
}

ItemManager::AttributePtr ItemManager::GetAttribute(std::string_view itemId, std::type_index kind) const {
    return GetAttribute(Lookup(itemId).get(), kind);
}

// Sets the output in either case: on false it is null and doesn't keep its earlier value.
bool ItemManager::TryGetAttribute(std::string_view itemId, std::type_index kind,
                                  AttributePtr& attribute) const {
    attribute = GetAttribute(itemId, kind);
    return attribute != nullptr;
}

// Returns copies of the records, so changing them doesn't touch the board or the save. Empty cells
// leave no entry; use GetItemDataVariablesOnBoards or GetBoardState where positions matter.
std::vector<ItemDataVariables> ItemManager::GetItemsOnBoards() const {
    std::vector<ItemDataVariables> records;
    for (const auto& data : GetBoardItems()) {
        if (data->itemDataVariables) {
            records.push_back(*data->itemDataVariables);
        }
    }
    return records;
}

// One entry for each cell in GetItems order, with an empty option where there is no item or no
// record, so the index is the global cell index.
std::vector<Tarnwick::Common::Option<ItemDataVariables>> ItemManager::GetItemDataVariablesOnBoards() const {
    std::vector<Tarnwick::Common::Option<ItemDataVariables>> records;
    for (const auto* cell : GetItems()) {
        if (cell->ItemData() && cell->ItemData()->itemDataVariables) {
            records.emplace_back(*cell->ItemData()->itemDataVariables);
        } else {
            records.emplace_back();
        }
    }
    return records;
}

// Only webbed items are left out; bubbled and boxed ones are listed. An id appears once for each
// cell that holds it.
std::vector<std::string> ItemManager::GetAvailableItemsOnBoards() const {
    std::vector<std::string> ids;
    for (const auto& data : GetBoardItems()) {
        if (!(data->itemDataVariables && data->itemDataVariables->webbed)) {
            ids.push_back(data->GetId());
        }
    }
    return ids;
}

// Copies the records inside a rectangle. StartX counts columns across the boards, as in
// GetItemByCoordinates, and its board is the only one searched. An unknown board gives an empty
// list.
std::vector<ItemDataVariables> ItemManager::GetItemDataVariablesInArea(const IAreaDataConfig& area) const {
    std::vector<ItemDataVariables> records;
    const int32_t board = area.StartX() / BoardView::BOARD_WIDTH;
    if (Boards == nullptr || board < 0 || board >= static_cast<int32_t>(Boards->Boards.size())) {
        return records;
    }
    const auto cells = Boards->Item(static_cast<std::size_t>(board)).GetItems();
    const int32_t firstColumn = area.StartX() % BoardView::BOARD_WIDTH;
    for (int32_t column = firstColumn; column < firstColumn + area.Width(); ++column) {
        for (int32_t row = area.StartY(); row < area.StartY() + area.Height(); ++row) {
            // Cells run down the columns, so the column is multiplied by the height. Parts of the
            // area beyond the last cell are skipped.
            const int32_t index = row + column * BoardView::BOARD_HEIGHT;
            if (index < 0 || index >= static_cast<int32_t>(cells.size())) {
                continue;
            }
            const auto& data = cells[static_cast<std::size_t>(index)]->ItemData();
            if (data && data->itemDataVariables) {
                records.push_back(*data->itemDataVariables);
            }
        }
    }
    return records;
}

bool ItemManager::AnyChestOpening() const {
    return !GetOpeningChests().empty();
}

// Adds each chest's opening time to its start and keeps the earliest end. A chest started at 10:00
// for 3600 seconds and one started at 10:30 for 600 give 10:40. No value means that no chest is
// opening.
std::optional<Platform::DateTime> ItemManager::GetLowestChestOpeningTime() const {
    std::optional<Platform::DateTime> earliest;
    for (const auto& chest : GetOpeningChests()) {
        const auto ready = chest->itemDataVariables->opened.AddSeconds(chest->OpeningTime);
        if (!earliest || ready < *earliest) {
            earliest = ready;
        }
    }
    return earliest;
}

// Compares the type exactly, with case, and looks only at the remaining wait, without asking
// whether the item is a spawner.
bool ItemManager::AnySpawnerRecharging(std::string_view spawnerType) const {
    const auto items = GetBoardItems();
    return std::any_of(items.begin(), items.end(), [spawnerType](const ItemDataPtr& data) {
        return data->Type() == spawnerType && data->WaitingSeconds() > 0;
    });
}

std::optional<Platform::DateTime> ItemManager::GetFirstSpawnerRechargeTime(
    std::string_view spawnerType) const {
    std::optional<int32_t> fewest;
    for (const auto& data : GetAllRechargingSpawners()) {
        if (data->Type() == spawnerType && (!fewest || data->WaitingSeconds() < *fewest)) {
            fewest = data->WaitingSeconds();
        }
    }
    if (!fewest) {
        return std::nullopt;
    }
    // The result is in local time, unlike the UTC times stored elsewhere in this code, so convert
    // it before comparing. With waits of 90 and 30 seconds it is 30 seconds from now.
    return UtcNow().ToLocalTime().AddSeconds(*fewest);
}

// One copied record for each cell. An empty cell gives a default record, whose item name is the
// empty text, and that is what Empty() tests for.
std::vector<ItemDataVariables> ItemManager::GetBoardState() const {
    std::vector<ItemDataVariables> state;
    for (const auto* cell : GetItems()) {
        if (cell->ItemData() && cell->ItemData()->itemDataVariables) {
            state.push_back(*cell->ItemData()->itemDataVariables);
        } else {
            state.emplace_back();
        }
    }
    return state;
}

// Hands out the live items and not copies, one entry for each cell, with null for an empty one.
std::vector<std::shared_ptr<const ItemData>> ItemManager::BoardItemInstances() const {
    std::vector<std::shared_ptr<const ItemData>> instances;
    for (const auto* cell : GetItems()) {
        instances.push_back(cell->ItemData());
    }
    return instances;
}

// ---- Backpack hover look

void ItemManager::OpenBackpack() {
    // With no room left the backpack keeps its closed look. Only the first backpack in board order
    // is changed.
    if (!services.backpackController || !services.backpackController->HasRoom()) {
        return;
    }
    for (auto* cell : GetItems()) {
        if (ContainsAttribute<Gameplay::Data::BackpackAttribute>(cell->ItemData().get())) {
            if (cell->Presenter != nullptr) {
                cell->Presenter->Enlarge();
                cell->Presenter->FadeIconTo(Platform::Ui::Sprite::Create("BackpackOpenSprite"), false);
            }
            return;
        }
    }
}

// Doesn't ask for room, since the backpack may have filled up while it looked open and must still
// return to its normal size and icon. Without a sprite catalogue it is given a null sprite.
void ItemManager::CloseBackpack() {
    for (auto* cell : GetItems()) {
        if (ContainsAttribute<Gameplay::Data::BackpackAttribute>(cell->ItemData().get())) {
            if (cell->Presenter != nullptr) {
                const auto catalog = Items::ItemSpriteCatalog::OfGameContext();
                cell->Presenter->ResetEnlarge();
                cell->Presenter->FadeIconTo(
                    catalog != nullptr ? catalog->SpriteForView(cell->ItemData()->GetId()) : nullptr, false);
            }
            return;
        }
    }
}

// ---- Maintenance

void ItemManager::LinkItemsToVisuals(Platform::Engine::Transform& targetParent,
                                     Platform::Engine::Transform& targetIconParent) const {
    // Cells and icons are paired by child position, so both parents must list them in the same
    // order. Children beyond the shorter list stay unlinked, as do those without an Item.
    const int count = std::min(targetParent.ChildCount(), targetIconParent.ChildCount());
    for (int i = 0; i < count; ++i) {
        auto* cell = targetParent.GetChild(i)->GetGameObject().GetComponent<Item>();
        if (cell == nullptr) {
            continue;
        }
        cell->Presenter =
            targetIconParent.GetChild(i)->GetGameObject().GetComponentInChildren<Items::ItemPresenter>(true);
        // Sets the cell's own item again so that SetItemData runs with the presenter just linked.
        cell->SetItemData(cell->ItemData());
        cell->UpdateData(false);  // redraw with the linked icon
    }
}

// Empties the cells of all boards, locked ones too, without saving or raising the change event;
// the caller must do so if the result is to last.
void ItemManager::ClearBoard() {
    for (auto* cell : GetItems()) {
        cell->SetItemData(nullptr);
        cell->UpdateData(false);
    }
}

void ItemManager::SpawnRandomItems() {
    if (services.itemDatas.empty()) {
        return;
    }
    // Overwrites each cell, whether it is occupied, locked or free, and doesn't save. The draw is
    // made anew for each cell, so items can repeat.
    for (auto* cell : GetItems()) {
        const auto& source = services.itemDatas[static_cast<std::size_t>(
            RandomIndex(static_cast<int32_t>(services.itemDatas.size())))];
        auto copy = std::make_shared<ItemData>();
        copy->CopyData(source.get());
        copy->Init();
        cell->SetItemData(copy);
        cell->UpdateData(false);
    }
}

void ItemManager::LoadItemFromString(Item& target, std::string_view dataString, bool /*inBackpack*/) {
    const auto& resources = services.resourceManager;
    if (!resources) {
        return;
    }
    try {
        // If the text can't be read and StringToItemData throws, the assignment is never reached
        // and the cell keeps its item.
        target.SetItemData(resources->StringToItemData(dataString));
    } catch (const std::exception& exception) {
        TWDebug::LogException(exception);
        return;
    }
    target.ResetAnimation(target.WorldPosition());
    target.UpdateData(false);
    ItemAdded(&target, /*ignoreBoardChangeEvent=*/false, /*saveBoard=*/true);
}

// The item is const but its record is reached through a pointer, so the flag can be set. The
// record is shared with the save; the cell is not redrawn here.
void ItemManager::SpawnerBoostReceived(const ItemData& itemData) {
    if (itemData.itemDataVariables) {
        itemData.itemDataVariables->spawnerBoosted = true;
    }
}

void ItemManager::ToggleStickyEffects(bool onoff) {
    for (auto* cell : GetItems()) {
        cell->ToggleLinkedEffects(onoff);
    }
}

// Exchanges the effect lists of the two cells and then tells each effect that still exists which
// cell it now belongs to.
void ItemManager::SwapLinkedEffects(Item& a, Item& b) {
    std::swap(a.linkedEffects, b.linkedEffects);
    for (auto* cell : {&a, &b}) {
        for (auto& effect : cell->linkedEffects) {
            if (auto* live = effect.Get()) {
                live->StickTo(*cell, live->type, 0);
            }
        }
    }
}

Platform::Async::Task<> ItemManager::StairVisualBehaviourWhenDragging() {
    // One run covers a whole drag. The flag turns away further calls while that run waits for the
    // drag to end.
    if (StairVisualHandled) {
        co_return;
    }
    const int32_t focused = Controls::instance != nullptr ? Controls::instance->CurrentlyFocusedGridIndex : 0;
    Item* stairs = nullptr;
    bool otherBoardFree = false;
    for (auto* cell : GetItems()) {
        if (stairs == nullptr && cell->GridIndex == focused &&
            ContainsAttribute<Gameplay::Data::GridChanger>(cell->ItemData().get())) {
            stairs = cell;
        }
        // Looks for a free, unlocked cell on any board but the focused one, which decides between
        // the open and the full look of the stairs.
        otherBoardFree = otherBoardFree || (cell->IsEmpty() && !cell->locked && cell->GridIndex != focused);
    }
    if (stairs == nullptr || stairs->locked) {
        co_return;
    }
    // Set only after the early exits, so a drag without usable stairs doesn't leave the flag on.
    StairVisualHandled = true;
    auto* presenter = stairs->Presenter;
    // A copy of the id, because the method is suspended for many frames and the stairs cell may
    // change in the meantime.
    const std::string id = stairs->ItemData()->GetId();
    if (presenter != nullptr) {
        presenter->SetBigIcon(
            Platform::Ui::Sprite::Create(id + (otherBoardFree ? "HoverSprite" : "HoverFullSprite")));
        presenter->LockBigIcon();
    }
    bool nearStairs = false;
    const auto ct = GetCancellationTokenOnDestroy();
    // Repeats once a frame until the drag ends. The last value read tells whether the item was
    // near the stairs just before its release.
    while (Controls::instance != nullptr && Controls::instance->dragged != nullptr) {
        nearStairs = Controls::instance->IsDraggingNearStairs();
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
    }
    if (presenter != nullptr) {
        // A release near the stairs gets a bump when the other board has room and a shake when it
        // is full. Nothing is moved here; this is only the visual answer.
        if (nearStairs) {
            otherBoardFree ? presenter->BumpBig() : presenter->ShakeBig();
        }
        // Undoes the lock from the start of the drag before the normal icon is put back.
        presenter->FreeBigIcon();
        const auto catalog = Items::ItemSpriteCatalog::OfGameContext();
        presenter->SetBigIcon(catalog != nullptr ? catalog->SpriteForView(id)
                                                 : Platform::Ui::Sprite::Create(id));
    }
    StairVisualHandled = false;
}

// ---- Tile looks

GameBoardVisualConfig ItemManager::ConfigOf(const Item& cell) {
    // The look depends on the board that the cell is on. A board without its own config gets the
    // default values, so the getters below need no check.
    return Board::ContentGenerator::GetConfigForGrid(cell.GridIndex).GetOrElse(GameBoardVisualConfig());
}

Platform::Ui::Color ItemManager::GetTileWebbedBackgroundColor(const Item& cell) const {
    return ConfigOf(cell).tileWebbedBackgroundColor;
}
std::string ItemManager::GetTileWebbedBackgroundSprite(const Item& cell) const {
    return ConfigOf(cell).TileWebbedBackgroundSprite;
}
Platform::Ui::Color ItemManager::GetTileSpawnerBoostColor(const Item& cell) const {
    return ConfigOf(cell).tileSpawnerBoostColor;
}
std::string ItemManager::GetTileSpawnerBoostSprite(const Item& cell) const {
    return ConfigOf(cell).TileSpawnerBoostBackgroundSprite;
}
Platform::Ui::Color ItemManager::GetTileNormalColor(const Item& cell) const {
    return ConfigOf(cell).tileNormalColor;
}
std::string ItemManager::GetTileNormalSprite(const Item& cell) const {
    return ConfigOf(cell).TileNormalBackgroundSprite;
}
Platform::Ui::Color ItemManager::GetTileVariableColor(const Item& cell) const {
    return ConfigOf(cell).tileVariableColor;
}
std::string ItemManager::GetTileVariableSprite(const Item& cell) const {
    return ConfigOf(cell).TileVariableBackgroundSprite;
}
Platform::Ui::Color ItemManager::GetTileWebbedOverlayColor(const Item& cell) const {
    return ConfigOf(cell).itemWebbedColor;
}
std::string ItemManager::GetTileWebbedOverlaySprite(const Item& cell) const {
    return ConfigOf(cell).TileWebbedOverlaySprite;
}

}  // namespace Tarnwick::Quillmoor::Board
