/*
 * Declares the controller of team gifting together with the state it keeps between calls: the
 * cached listing, the cached offer and the claimable flag. The coroutines read and change that
 * state on both sides of their waits, so what was read before a wait may be out of date after it.
 * Initialize connects the controller to team updates and to the scripted flows; Dispose ends the
 * team subscription and cancels the lifetime. The public coroutines take a caller's token, while
 * the private fetch runs on the controller's own.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Caching/CachedTask.h"
#include "Common/Option/Option.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowVariablesProvider.h"
#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingState.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingConfig.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingItemsConfig.h"

namespace Tarnwick::Time {
// Forward declarations are enough for this and the types below, as the header uses them only in
// shared pointers and as template arguments; the source file includes the full definitions.
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IPlayerRewardManager;
class IResourceController;
}  // namespace Tarnwick::Quillmoor::PlayerResources
namespace Tarnwick::Quillmoor::ScriptedFlow {
class IScriptedFlowController;
}
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionEventFactory;
}
namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class ITaskSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Events {
class IEventsController;
}
namespace Tarnwick::Quillmoor::Teams {
class ITeamsController;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

class ITeamsGiftingAnalyticsController;
class ITeamsGiftingService;

// The one place where team gifting changes state: the team's requests in a five-minute cache on the
// server-corrected clock, the player's ask, help, cancel and claim (each under an input block), the coins
// for helping, the claimed item, the time of the last ask and the offer of the request popup.
class TeamsGiftingController final : public ITeamsGiftingController,
                                     public Platform::Di::IInitializable,
                                     public Platform::IDisposable,
                                     public ScriptedFlow::IScriptedFlowVariablesProvider,
                                     public std::enable_shared_from_this<TeamsGiftingController> {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const ITeamsGiftingConfig>>;
    using ItemsConfigOption = Tarnwick::Common::Option<std::shared_ptr<const ITeamsGiftingItemsConfig>>;
    using StateOption = Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyTeamsGiftingState>>;
    using Interfaces =
        Platform::Di::Interfaces<ITeamsGiftingController, Platform::Di::IInitializable, Platform::IDisposable,
                                 ScriptedFlow::IScriptedFlowVariablesProvider>;
    using Inject = Platform::Di::Inject<
        ConfigOption, ItemsConfigOption, ITeamsGiftingService, ITeamsController, Items::IItemAggregate,
        Items::IItemSettingsAggregate, Gameplay::Tasks::ITaskSettingsAggregate,
        Gameplay::Tasks::ITaskController, Events::IEventsController, Tarnwick::Time::ITimeController,
        UIBlock::IUIBlockController, OnlinePlay::IOnlinePlayController, GameSave::IGameSaveController,
        PlayerResources::IPlayerRewardManager, Tarnwick::UI::IUIRootController,
        ScriptedFlow::IScriptedFlowController, PlayerResources::IResourceController,
        Transaction::ITransactionEventFactory, ITeamsGiftingAnalyticsController>;

    // The longest time a listing is reused without asking the server; requests that decay drop out
    // of it sooner.
    static constexpr int CacheMinutes = 5;
    // The name under which ProvideVariables hands out IsFeatureEnabled; a scripted flow that reads
    // the variable depends on this exact text.
    static constexpr const char* GiftingEnabledVariable = "$isTeamsGiftingEnabled";
    // Goes to the reward manager together with the item when a claim is granted.
    static constexpr const char* RewardReason = "teams_gifting";
    static constexpr int32_t DefaultHelpingCoinsReward = 3;

    // Filled by position in the injecting constructor, so a member that is added or moved here
    // must be added or moved there as well. The constructor throws if one of them is null.
    struct Dependencies {
        std::shared_ptr<ITeamsGiftingService> service;
        std::shared_ptr<ITeamsController> teamsController;
        std::shared_ptr<Items::IItemAggregate> itemAggregate;
        std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
        std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate;
        std::shared_ptr<Gameplay::Tasks::ITaskController> taskController;
        std::shared_ptr<Events::IEventsController> eventsController;
        // Also the clock of the cache validator, so expiry and decay are judged by the same time.
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController;
        std::shared_ptr<UIBlock::IUIBlockController> uiBlockController;
        std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController;
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
        std::shared_ptr<PlayerResources::IPlayerRewardManager> playerRewardManager;
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
        // Needed only until Initialize, which moves it out; null from then on.
        std::shared_ptr<ScriptedFlow::IScriptedFlowController> scriptedFlowController;
        std::shared_ptr<PlayerResources::IResourceController> resourceController;
        std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory;
        std::shared_ptr<ITeamsGiftingAnalyticsController> analyticsController;
    };

    // The parameters keep the order of the Inject list above. A null config pointer is accepted
    // and read as a missing config, while a null in the others throws.
    TeamsGiftingController(std::shared_ptr<const ConfigOption> giftingConfig,
                           std::shared_ptr<const ItemsConfigOption> itemsConfig,
                           std::shared_ptr<ITeamsGiftingService> service,
                           std::shared_ptr<ITeamsController> teamsController,
                           std::shared_ptr<Items::IItemAggregate> itemAggregate,
                           std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                           std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
                           std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
                           std::shared_ptr<Events::IEventsController> eventsController,
                           std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                           std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                           std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                           std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                           std::shared_ptr<PlayerResources::IPlayerRewardManager> playerRewardManager,
                           std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                           std::shared_ptr<ScriptedFlow::IScriptedFlowController> scriptedFlowController,
                           std::shared_ptr<PlayerResources::IResourceController> resourceController,
                           std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
                           std::shared_ptr<ITeamsGiftingAnalyticsController> analyticsController);
    // Takes the configs as plain options. The injecting constructor delegates to this one, so the
    // null checks here cover both ways of construction.
    TeamsGiftingController(ConfigOption giftingConfig, ItemsConfigOption itemsConfig,
                           Dependencies dependencies);
    ~TeamsGiftingController() override;
    // The subscription and the lifetime belong to one instance, and the flow controller is given a
    // shared pointer to exactly that one, so copying is ruled out.
    TeamsGiftingController(const TeamsGiftingController&) = delete;
    TeamsGiftingController& operator=(const TeamsGiftingController&) = delete;

    [[nodiscard]] bool IsFeatureEnabled() const override;
    // Draws again on each call and writes to the save even when no full offer comes out.
    OfferOption UpdateRecommendedItems() override;
    // The requests keep the order in which the fetched state lists them.
    Platform::Async::Task<std::vector<RequestPtr>> GetHelpRequestsCached(
        Platform::Async::CancellationToken ct) override;
    // `item` must not be null, as it is read for the analytics once the ask has been accepted.
    Platform::Async::Task<bool> RequestHelp(std::shared_ptr<const ITeamsGiftingRecommendedItem> item,
                                            Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<std::pair<bool, int32_t>> GiveHelp(RequestPtr helpRequest,
                                                             Platform::Async::CancellationToken ct) override;
    // False stands both for a player who did not confirm and for a service that refused.
    Platform::Async::Task<bool> CancelHelpRequest(RequestPtr helpRequest,
                                                  Platform::Async::CancellationToken ct) override;
    // True once the item is granted and the reward screen has completed. If the screen is
    // interrupted it throws, although the item has been granted by then.
    Platform::Async::Task<bool> ClaimHelpRequest(RequestPtr helpRequest,
                                                 Platform::Async::CancellationToken ct) override;
    // False until a read of the listing finds a complete request of the player's own. A read that
    // gets no listing leaves the last value standing.
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& HasCurrentUserClaimableRequest()
        const override {
        return hasCurrentUserClaimableRequest_;
    }
    OfferOption GetRecommendedItems() override;
    Platform::Async::Task<bool> HasCurrentUserActiveHelpRequest(
        Platform::Async::CancellationToken ct) override;
    // Raised by team updates, by accepted asks, by confirmed cancels, by finished claims and by
    // refused helps, but not by a help that was accepted.
    [[nodiscard]] Platform::Event<>& CachedTeamsGiftingStateInvalidated() override {
        return cachedTeamsGiftingStateInvalidated_;
    }

    // Drops the cached requests; with `notifyEventListeners` the listeners are told to fetch again.
    void InvalidateCachedTeamsGiftingState(bool notifyEventListeners);
    // A debug entry: the same as InvalidateCachedTeamsGiftingState(true).
    void CHEAT_ClearHelpRequestCache() { InvalidateCachedTeamsGiftingState(true); }
    // Until when the cached requests hold; none when nothing is cached.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> CachedUntil() const;

    void Initialize() override;
    void Dispose() override;
    [[nodiscard]] std::vector<Variable> ProvideVariables() override;

private:
    using CachedStateTask = Tarnwick::Common::CachedTask<StateOption>;
    using SlotTest = bool (ITeamsGiftingItemConfig::*)() const;
    using ItemPtr = std::shared_ptr<const ITeamsGiftingRecommendedItem>;

    // Runs through the weak pointer that Initialize captured, so it is not called on a controller
    // that is already gone.
    void OnTeamsStateUpdated();
    void HandleHelpRequestsChanged(const std::vector<RequestPtr>& requests);
    Platform::Async::Task<StateOption> FetchState();
    // The slot is given as a pointer to a const test of the row interface, for example
    // &ITeamsGiftingItemConfig::IsForFirstSlot.
    [[nodiscard]] std::vector<ItemPtr> GetSlotItemsFromConfig(SlotTest slot) const;
    [[nodiscard]] ItemPtr CalculateSlotItem(const std::vector<ItemPtr>& candidates) const;
    [[nodiscard]] OfferOption LoadRecommendedItemsFromSave() const;
    [[nodiscard]] static ItemPtr PickAtRandom(const std::vector<ItemPtr>& items);

    // Set at construction and only read afterwards, as is itemsConfig_.
    ConfigOption giftingConfig_;
    ItemsConfigOption itemsConfig_;
    Dependencies d_;
    // Null when nothing is cached. An entry that is set may be expired or still waiting for its
    // fetch, so a reader has to test IsValid before reusing it.
    std::shared_ptr<CachedStateTask> cachedTeamsGiftingStateTask_;
    // Empty until an offer is loaded or drawn. InvalidateCachedTeamsGiftingState leaves it alone,
    // since it concerns only the requests.
    OfferOption cachedRecommendedItems_;
    Platform::Reactive::ReactiveProperty<bool> hasCurrentUserClaimableRequest_{false};
    Platform::Event<> cachedTeamsGiftingStateInvalidated_;
    Platform::Subscription teamsStateSubscription_;
    // Not renewed after Dispose, so a fetch started later would get a token that is already
    // cancelled.
    Platform::Async::CancellationTokenSource lifetime_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
