#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Quillmoor::Advertisement {
class IAdConfig;
class IAdvertisementAggregate;
class IAdvertisementController;
class IGlobalAdConfig;
}  // namespace Tarnwick::Quillmoor::Advertisement
namespace Tarnwick::Quillmoor::Backpack {
class IBackpackController;
class IBackpackTutorialController;
}  // namespace Tarnwick::Quillmoor::Backpack
namespace Tarnwick::Quillmoor::Common {
class PlayerStateAggregate;
}
namespace Tarnwick::Quillmoor::Conversation {
class IDialogue;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay {
class IGameplayEventSender;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
class ITutorial;
class ITutorialController;
}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
namespace Tarnwick::Quillmoor::Gameplay::Settings {
class GlobalGameConfig;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskManager;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
class IItemSettingsAggregate;
class IItemsController;
class ItemAggregateProxy;
class ViewDataProxy;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IResourceManager;
class UnlimitedEnergyEffectController;
}  // namespace Tarnwick::Quillmoor::PlayerResources
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionController;
class ITransactionEventFactory;
}  // namespace Tarnwick::Quillmoor::Transaction
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}
namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}

namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
class IUIAnalyticsController;
}  // namespace Tarnwick::Quillmoor::UI
namespace Tarnwick::Quillmoor::Board {

class IAreaDataConfig;
class IBoardResources;
class IBubbleAnalyticsController;
class IBubbleConfig;
class IBubbleController;
class IGameBoardSettings;
class IRandomBubbleSpawnAlgorithm;

// The collaborators of the board rules object and its cells, handed over once at set-up. Anything left
// empty answers no, none or nothing, so a scene or a test sets only what it uses.
struct BoardServices {
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    // The item catalogue in table order.
    std::vector<std::shared_ptr<Gameplay::Data::ItemData>> itemDatas;
    std::vector<std::shared_ptr<IAreaDataConfig>> areaDataConfigs;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
    // The aggregate as bound; empty: the board rules object answers itself.
    std::shared_ptr<Items::IItemAggregate> itemAggregate;
    std::shared_ptr<Items::IItemsController> itemsController;
    std::shared_ptr<IGameBoardSettings> gameBoardSettings;
    std::shared_ptr<Items::ViewDataProxy> viewDataProxy;
    std::shared_ptr<Items::ItemAggregateProxy> itemAggregateProxy;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate;
    std::shared_ptr<IBoardResources> resources;
    // The scene's resource object: saved records read back into cells.
    std::shared_ptr<PlayerResources::IResourceManager> resourceManager;
    std::shared_ptr<Backpack::IBackpackController> backpackController;
    std::shared_ptr<Backpack::IBackpackTutorialController> backpackTutorialController;
    // Starts or extends unlimited energy when an item carrying it is collected.
    std::shared_ptr<PlayerResources::UnlimitedEnergyEffectController> unlimitedEnergyEffectController;
    // Merges, upgrades and items becoming active go out on the gameplay event bus.
    std::shared_ptr<Gameplay::IGameplayEventSender> gameplayEventSender;
    // Sounds are requested with a PlaySoundSignal on this bus.
    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    std::shared_ptr<Haptics::IHapticsController> hapticsController;
    std::shared_ptr<IBubbleController> bubbleController;
    std::shared_ptr<IRandomBubbleSpawnAlgorithm> randomBubbleSpawnAlgorithm;
    std::shared_ptr<IBubbleAnalyticsController> bubbleAnalyticsController;
    // The "BubbleConfig" row; empty: its defaults.
    std::shared_ptr<const IBubbleConfig> bubbleConfig;
    // The speed-up curve, the bubble settings and the ad limits; empty: nothing can be skipped or popped
    // by ad.
    std::shared_ptr<const Gameplay::Settings::GlobalGameConfig> globalGameConfig;
    std::shared_ptr<Advertisement::IAdvertisementController> advertisementController;
    // Which ad is on screen: no bubble expires while the bubble ad plays.
    std::shared_ptr<const Advertisement::IAdvertisementAggregate> advertisementAggregate;
    // The "AdConfig" rows.
    std::vector<std::shared_ptr<const Advertisement::IAdConfig>> adConfigs;
    std::shared_ptr<const Advertisement::IGlobalAdConfig> globalAdConfig;
    // The server-corrected clock of the ad cooldowns; empty: the device's clock.
    std::shared_ptr<Time::ITimeProvider> timeProvider;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController;
    // The player's saved resources (an upgrade's price) and whether upgrading is unlocked.
    std::shared_ptr<Tarnwick::Quillmoor::Common::PlayerStateAggregate> playerStateAggregate;
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController;
    // The tutorials' dialogue box: its instruction keeps the selection and starts no second prompt.
    std::shared_ptr<Conversation::IDialogue> dialogue;
    // Merge bursts, the unboxing, the tap-me effect and the drag feedback; empty: none shown.
    std::shared_ptr<VisualEffects::IEffectSpawner> effects;
    // The running tasks: checked after every board change, and what they want marks its cells; empty: no
    // task wants anything.
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager;
    // The scene's first-time tutorial: told of merges, spawns, gifts and selections, it may keep the
    // selection and script a generator's output; empty: no tutorial runs.
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial;
    // The main screen: the info bar follows the selection, the cells' pictures come from it and a drag onto
    // the backpack button ends there; empty: no pictures, and the board counts as shown.
    std::shared_ptr<UI::IInfoManager> infoManager;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory;
    std::shared_ptr<Transaction::ITransactionController> transactionController;
    // Taps on the stairs are reported as UI actions.
    std::shared_ptr<UI::IUIAnalyticsController> uiAnalyticsController;
    // Localised text of a term; empty: the localisation table's text, else the term itself.
    std::function<std::string(std::string_view)> localize;
    // Uniform in [0, max], both ends included; empty: the engine's shared random generator.
    std::function<float(float max)> randomValue;
    // Uniform integer in [0, count); empty: the engine's shared random generator.
    std::function<int32_t(int32_t count)> randomIndex;
};

}  // namespace Tarnwick::Quillmoor::Board
