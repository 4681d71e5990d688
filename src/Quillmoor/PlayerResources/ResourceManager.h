#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/PlayerResources/IFlyingResources.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::Board {
class BoardsCollectionView;
class ItemDataVariables;
}  // namespace Tarnwick::Quillmoor::Board
namespace Tarnwick::Quillmoor::CreatorMaterial {
class ICreatorMaterialController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelFlowController;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopFlowController;
}
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionController;
class ITransactionEvent;
class ITransactionEventFactory;
}  // namespace Tarnwick::Quillmoor::Transaction
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}
namespace Tarnwick::Quillmoor::UI {
class IResourceHeader;
class ResourceHeaderPresenter;
class SpriteCatalog;
class UIController;
}  // namespace Tarnwick::Quillmoor::UI
namespace Platform::Ui {
class Sprite;
}
class SimpleResourcePresenter;
class Flyer;

namespace Tarnwick::Quillmoor::PlayerResources {

class IEnergyController;
class IPendingResourceVisualizationsController;
class IPlayerResourceProvider;
class IResourceController;
class UnlimitedEnergyEffectAggregate;

// The older resource object of the scene: energy regeneration each frame, the gains and spends of the
// main resources (with a flyer to the header from a given world position), resource payouts by id, the
// counts of resources still flying, and board-state utilities. It writes no balance itself: every change
// goes through the resource controller. Other features take it as IResourceManager; `instance` is for this
// folder and the scene scripts.
class ResourceManager : public Platform::Engine::Component, public IFlyingResources, public IResourceManager {
public:
    using Position = IResourceManager::Position;
    // A resource code and how much of it is missing.
    using MissingResources = std::vector<std::pair<std::string, int32_t>>;

    static constexpr double EnergyPerMinute = 0.5;
    static constexpr int32_t SecondsPerEnergy = 120;
    static constexpr const char* OutOfEnergyPopup = "OutOfEnergyPopup";

    static ResourceManager* instance;

    static constexpr float LandingBumpScale = 1.25F;

    // The header, the sprites, the transactions, the shop and the pending amounts come last, so a test
    // that needs only the balances passes the first ones. Without a resource controller the balances are
    // written through one of its own over the given save, transactions and balances.
    void Setup(
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
        std::shared_ptr<IPlayerResourceProvider> playerResourceProvider,
        std::shared_ptr<Time::ITimeController> timeController,
        std::shared_ptr<Board::BoardsCollectionView> boards,
        std::shared_ptr<IEnergyController> energyController,
        std::shared_ptr<Platform::Di::SignalBus> signalBus,
        std::shared_ptr<UnlimitedEnergyEffectAggregate> unlimitedEnergy,
        std::shared_ptr<UI::UIController> popupQueue,
        std::shared_ptr<UI::IResourceHeader> resourceHeader = nullptr,
        std::shared_ptr<UI::ResourceHeaderPresenter> headerPresenter = nullptr,
        std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog = nullptr,
        std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory = nullptr,
        std::shared_ptr<Transaction::ITransactionController> transactionController = nullptr,
        std::shared_ptr<Shop::IShopFlowController> shopFlowController = nullptr,
        std::shared_ptr<IPendingResourceVisualizationsController> pendingVisualizations = nullptr,
        std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> levelUpFlow = nullptr,
        std::shared_ptr<IResourceController> resourceController = nullptr,
        std::shared_ptr<CreatorMaterial::ICreatorMaterialController> creatorMaterialController = nullptr,
        std::shared_ptr<Board::IItemManager> itemManager = nullptr,
        std::shared_ptr<VisualEffects::IEffectSpawner> effects = nullptr);
    using SetupMethod = void (ResourceManager::*)(
        std::shared_ptr<GameSave::IGameSaveController>, std::shared_ptr<Items::IItemSettingsAggregate>,
        std::shared_ptr<IPlayerResourceProvider>, std::shared_ptr<Time::ITimeController>,
        std::shared_ptr<Board::BoardsCollectionView>, std::shared_ptr<IEnergyController>,
        std::shared_ptr<Platform::Di::SignalBus>, std::shared_ptr<UnlimitedEnergyEffectAggregate>,
        std::shared_ptr<UI::UIController>, std::shared_ptr<UI::IResourceHeader>,
        std::shared_ptr<UI::ResourceHeaderPresenter>, std::shared_ptr<UI::SpriteCatalog>,
        std::shared_ptr<Transaction::ITransactionEventFactory>,
        std::shared_ptr<Transaction::ITransactionController>, std::shared_ptr<Shop::IShopFlowController>,
        std::shared_ptr<IPendingResourceVisualizationsController>,
        std::shared_ptr<PlayerLevel::IPlayerLevelFlowController>, std::shared_ptr<IResourceController>,
        std::shared_ptr<CreatorMaterial::ICreatorMaterialController>, std::shared_ptr<Board::IItemManager>,
        std::shared_ptr<VisualEffects::IEffectSpawner>);
    // Every service is optional so a context still missing one starts; what needs it then does nothing.
    // Without the shop's flow a refused spend is only logged.
    using InjectMethod = Platform::Di::InjectMethod<
        static_cast<SetupMethod>(&ResourceManager::Setup),
        Platform::Di::Optional<GameSave::IGameSaveController>,
        Platform::Di::Optional<Items::IItemSettingsAggregate>,
        Platform::Di::Optional<IPlayerResourceProvider>, Platform::Di::Optional<Time::ITimeController>,
        Platform::Di::Optional<Board::BoardsCollectionView>, Platform::Di::Optional<IEnergyController>,
        Platform::Di::Optional<Platform::Di::SignalBus>,
        Platform::Di::Optional<UnlimitedEnergyEffectAggregate>, Platform::Di::Optional<UI::UIController>,
        Platform::Di::Optional<UI::IResourceHeader>, Platform::Di::Optional<UI::ResourceHeaderPresenter>,
        Platform::Di::Optional<Platform::Di::Id<"ResourceSpriteCatalog", UI::SpriteCatalog>>,
        Platform::Di::Optional<Transaction::ITransactionEventFactory>,
        Platform::Di::Optional<Transaction::ITransactionController>,
        Platform::Di::Optional<Shop::IShopFlowController>,
        Platform::Di::Optional<IPendingResourceVisualizationsController>,
        Platform::Di::Optional<PlayerLevel::IPlayerLevelFlowController>,
        Platform::Di::Optional<IResourceController>,
        Platform::Di::Optional<CreatorMaterial::ICreatorMaterialController>,
        Platform::Di::Optional<Board::IItemManager>, Platform::Di::Optional<VisualEffects::IEffectSpawner>>;

    // The board-state utilities alone.
    void Setup(std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
               Board::BoardsCollectionView* boards);
    // Takes the saved regeneration tick, or the clock's now when there is none, and writes it back.
    void PostSetup();

    // The last regeneration tick; the clock's now, from then on kept, when none was taken yet.
    [[nodiscard]] Platform::DateTime LastEnergyCharge();
    // Keeps the tick and puts it in the live save without asking for a write.
    void SetLastEnergyTick(Platform::DateTime timestamp);

    // False when the spend is refused for lack of energy (the out-of-energy popup is queued). Under
    // unlimited energy a spend succeeds and costs nothing.
    bool AddEnergy(int32_t amount, std::string_view reason, Position position = {}) override;
    // False when the spend is refused (the shop's out-of-resources flow is asked for) or the amount is 0.
    bool AddMoney(int32_t amount, Position position = {}) override;
    bool AddGems(int32_t amount, Position position = {}) override;
    // Never refused; 0 does nothing.
    void AddExperience(int32_t amount, bool triggerLevelUpPopup = false, Position position = {}) override;
    void AddExp100() override {}

    // The same gains, completing once their flyer has landed (at once without a position). Refused spends
    // complete with false; a spend under unlimited energy with true.
    Platform::Async::Task<bool> AddEnergyWithAnimAsync(int32_t amount, Position position, std::string reason);
    Platform::Async::Task<bool> AddMoneyWithAnimAsync(int32_t amount, Position position = {});
    Platform::Async::Task<bool> AddGemsWithAnimAsync(int32_t amount, Position position = {});
    // False for 0. Experience collected from the board ("collect") confirms its transaction.
    Platform::Async::Task<bool> AddExperienceWithAnimAsync(std::string identifier, int32_t amount,
                                                           Position position, std::string reason,
                                                           bool triggerLevelUpPopup);
    // Pays any resource id: the main resources under their names and codes, creator materials ("CUR_",
    // handed to their controller with the source position and item) and the generic resources of the
    // save's dictionary (a negative amount subtracts, unchecked).
    Platform::Async::Task<> AddResources(std::string identifier, int32_t amount, Position effectPosition = {},
                                         std::string reason = {}, bool triggerLevelUpPopup = false,
                                         Position creatorMaterialSource = {},
                                         Tarnwick::Common::Option<std::string> sourceItemId = {}) override;
    // True when the id named a main resource, which then took the payment (or refused it).
    Platform::Async::Task<bool> HandleLegacyResourcesAsync(std::string identifier, int32_t amount,
                                                           Position effectPosition, std::string reason,
                                                           bool triggerLevelUpPopup);
    Platform::Async::Task<> ShowOutOfResources(MissingResources missing);

    // The in-flight counters: amounts of each legacy id still flying to the header, which the header's
    // numbers leave out until they land.
    void FlyersStartedFlying(int32_t type, int32_t amount) override;
    void FlyersLanded(int32_t type, int32_t amount, bool bump) override;
    [[nodiscard]] bool ResourcesFlying() const override;
    [[nodiscard]] const std::array<int32_t, 5>& FlyingResources() const override { return flyingResources; }
    // The header anchor a flyer of the legacy id aims at: "experience", "energy", "money", "gems",
    // "RES_BingoBalls"; "" for any other id.
    [[nodiscard]] static const char* IndexToResource(int32_t id);
    // The header's widget for the anchor; null when the scene has no header or the id no widget.
    [[nodiscard]] Platform::Engine::Transform* HeaderAnchor(int32_t id) override;

    // "EN" 1, "SC" 2, "HC" 3, "RES_BingoBalls" 4; −1 for anything else.
    [[nodiscard]] static int32_t GetResourceIndex(std::string_view code);
    // The icon of a legacy id 0-3; null for the others.
    [[nodiscard]] std::shared_ptr<const Platform::Ui::Sprite> ResolveResourceSprite(
        int32_t id) const override;
    // A resource icon for task screens under `parent`; null without the template.
    Platform::Engine::GameObject* SpawnCurrencyTaskIcon(Platform::Engine::Transform& parent, int32_t legacyId,
                                                        int32_t amount) override;
    SimpleResourcePresenter* SpawnCurrencyTaskIcon(Platform::Engine::Transform& parent,
                                                   const std::string& code, int32_t amount) override;

    [[nodiscard]] static bool IsDateTimeNull(Platform::DateTime value);
    // The board items' update; with true their once-per-second one.
    void UpdateAllItems(bool oncePerSecUpdate) override;

    // A cell copy of the record's definition holding the record itself; null for an empty record or an id
    // the catalogue lacks (logged).
    [[nodiscard]] std::shared_ptr<Gameplay::Data::ItemData> VariablesToItemData(
        const std::shared_ptr<Board::ItemDataVariables>& record) const;
    // The same from a record's JSON text; an id the catalogue lacks throws its lookup error.
    [[nodiscard]] std::shared_ptr<Gameplay::Data::ItemData> StringToItemData(
        std::string_view dataString) const override;
    // Puts each saved record on the cell of the same slot; the board-switch slots keep what they hold.
    void LoadBoardState(const std::vector<std::shared_ptr<Board::ItemDataVariables>>& records) const override;

    // Seconds of one colour cycle of the unlimited-energy background.
    float RainbowCycleDuration = 4;
    // The resource icon of task screens: an image with a text and a SimpleResourcePresenter.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> resourceTaskIconTemplate;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The header's numbers: balances less the pending and flying amounts, the energy countdown and the
    // unlimited-energy display; then the landing bumps ease back.
    void InfoUiUpdate(Platform::DateTime deviceNow);
    [[nodiscard]] int32_t Pending(std::string_view code) const;
    [[nodiscard]] UI::ResourceHeaderPresenter* Header();
    static constexpr int32_t NoAnchorOverride = -2;
    // A flyer of `amount` of the legacy id from `position` (board world units) to its header anchor, or
    // to the anchor of `anchorId`; null without a position, an effect spawner or an anchor.
    Flyer* SpawnFlyerFor(int32_t id, int32_t amount, const Position& position,
                         std::shared_ptr<const Platform::Ui::Sprite> sprite = nullptr,
                         int32_t anchorId = NoAnchorOverride);
    void StartLevelUpFlush(bool trigger);
    [[nodiscard]] static bool IsMainResource(std::string_view identifier);
    [[nodiscard]] bool UnlimitedEnergyActive() const;
    void EnergyRechargeUpdate(Platform::DateTime deviceNow);
    // What a gain did: whether it was paid, and the flyer it started.
    struct Gain {
        bool paid = false;
        Flyer* flyer = nullptr;
    };
    Gain EnergyGain(int32_t amount, std::string_view reason, const Position& position);
    Gain CurrencyGain(int32_t amount, const Position& position, bool coins);
    // The experience and its report (may be null) in one write.
    Flyer* ExperienceGain(int32_t amount, bool triggerLevelUpPopup, const Position& position,
                          std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent = nullptr);
    [[nodiscard]] static Platform::Async::Task<> Landed(Flyer* flyer);
    // Eases landed flyers' bumps of the header anchors back to scale 1.
    void EaseAnchorsBack();

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettings_;
    std::shared_ptr<IPlayerResourceProvider> playerResourceProvider_;
    std::shared_ptr<Time::ITimeController> timeController_;
    std::shared_ptr<Board::BoardsCollectionView> boardsOwner_;
    Board::BoardsCollectionView* boards_ = nullptr;
    std::shared_ptr<IEnergyController> energyController_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<UnlimitedEnergyEffectAggregate> unlimitedEnergy_;
    std::shared_ptr<UI::UIController> popupQueue_;
    std::shared_ptr<UI::IResourceHeader> resourceHeader_;
    std::shared_ptr<UI::ResourceHeaderPresenter> headerPresenter_;
    std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog_;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_;
    std::shared_ptr<Transaction::ITransactionController> transactionController_;
    std::shared_ptr<Shop::IShopFlowController> shopFlowController_;
    std::shared_ptr<IPendingResourceVisualizationsController> pendingVisualizations_;
    std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> levelUpFlow_;
    std::shared_ptr<IResourceController> resourceController_;
    std::shared_ptr<CreatorMaterial::ICreatorMaterialController> creatorMaterialController_;
    // Its cells are refreshed with every tick.
    std::shared_ptr<Board::IItemManager> itemManager_;
    std::shared_ptr<VisualEffects::IEffectSpawner> effects_;

    std::array<int32_t, 5> flyingResources{};
    // The scene's header (a ResourceHeaderPresenter), found on first use when not injected.
    Platform::Engine::ObjectRef<Platform::Engine::Component> header_;
    Tarnwick::Common::Option<Platform::DateTime> lastEnergyCharge_;
    Platform::DateTime lastTick_;
    Platform::DateTime timeWhenInfiniteEnergyCanBeShown_;
    bool setUp_ = false;
    bool energySetUp_ = false;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
