/*
 * Runs the gifting flows for the current player: it lists the team's help requests, sends asks,
 * helps, cancels and claims to the service, and picks the three items the player may ask for.
 * Reads share one cached fetch, and an accepted change drops that cache so that the next read goes
 * to the server. The coroutines hold a shared pointer to the controller while they wait, so it
 * must be owned by a shared_ptr. Initialize has to run before team changes are noticed, and
 * Dispose cancels the shared fetch.
 */
#include "Quillmoor/Teams/Gifting/TeamsGiftingController.h"

#include <any>
#include <exception>
#include <stdexcept>
#include <string>

#include "Common/Caching/TimeoutCacheValidator.h"
#include "Common/Logging/TWDebug.h"
#include "Common/Utility/FilterList.h"
#include "Platform/Core/Random.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingAnalyticsController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingService.h"
#include "Quillmoor/Teams/Gifting/IsNotAvailableEnoughToCompleteTasksFilter.h"
#include "Quillmoor/Teams/Gifting/IsRequestedByDailyTaskFilter.h"
#include "Quillmoor/Teams/Gifting/IsRequestedByEventTaskFilter.h"
#include "Quillmoor/Teams/Gifting/IsRequestedByMainTaskFilter.h"
#include "Quillmoor/Teams/Gifting/IsRequestedByNonDefaultEventTaskFilter.h"
#include "Quillmoor/Teams/Gifting/IsRequestedByNonDefaultMainTaskFilter.h"
#include "Quillmoor/Teams/Gifting/IsRequestedByShipmentTaskFilter.h"
#include "Quillmoor/Teams/Gifting/IsSpawnerAvailableForFirstLevelFilter.h"
#include "Quillmoor/Teams/Gifting/SetTeamsGiftingLastHelpRequestSentCommand.h"
#include "Quillmoor/Teams/Gifting/SetTeamsGiftingRecommendedItemsCommand.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingConfigOptionExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingItemsConfigExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItem.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItemsCollection.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItemsSaveExtensions.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingCancelConfirmationUIRoot.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRewardUIRoot.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using UIBlock::UIBlockScope;
using UIBlock::UIBlockState;

// Throws std::invalid_argument with the dependency's name when the pointer is null, so a wiring
// mistake shows at construction and not in the middle of a later flow.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> dependency, const char* name) {
    if (!dependency) {
        throw std::invalid_argument(std::string("TeamsGiftingController needs ") + name);
    }
    return dependency;
}

// Without a user id the answer is false for every request, so a player with no id owns nothing.
bool IsOwn(const IReadOnlyTeamsGiftingHelpRequest& request,
           const Tarnwick::Common::Option<std::string>& userId) {
    return userId.Exists([&](const std::string& id) { return request.Identifier().RequesterUserID == id; });
}

}  // namespace

// The two configs arrive as pointers to options, and a null pointer becomes an empty option, so
// later code has one form of a missing config to test. The other arguments fill Dependencies by
// position, so their order here must match the order of its members.
TeamsGiftingController::TeamsGiftingController(
    std::shared_ptr<const ConfigOption> giftingConfig, std::shared_ptr<const ItemsConfigOption> itemsConfig,
    std::shared_ptr<ITeamsGiftingService> service, std::shared_ptr<ITeamsController> teamsController,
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
    std::shared_ptr<ITeamsGiftingAnalyticsController> analyticsController)
    : TeamsGiftingController(
          giftingConfig ? *giftingConfig : ConfigOption(), itemsConfig ? *itemsConfig : ItemsConfigOption(),
          Dependencies{
              std::move(service), std::move(teamsController), std::move(itemAggregate),
              std::move(itemSettingsAggregate), std::move(taskSettingsAggregate), std::move(taskController),
              std::move(eventsController), std::move(timeController), std::move(uiBlockController),
              std::move(onlinePlayController), std::move(gameSaveController), std::move(playerRewardManager),
              std::move(uiRootController), std::move(scriptedFlowController), std::move(resourceController),
              std::move(transactionEventFactory), std::move(analyticsController)}) {}

// The checks read d_ and not the parameter, whose pointers are null after the move. The two
// configs are not checked: without a gifting config the feature reports itself off, and without an
// items table no offer is made.
TeamsGiftingController::TeamsGiftingController(ConfigOption giftingConfig, ItemsConfigOption itemsConfig,
                                               Dependencies dependencies)
    : giftingConfig_(std::move(giftingConfig)),
      itemsConfig_(std::move(itemsConfig)),
      d_(std::move(dependencies)) {
    // The result is dropped in each of these calls; d_ keeps the pointer and the call is there for
    // the throw.
    Required(d_.service, "the gifting calls");
    Required(d_.teamsController, "the teams controller");
    Required(d_.itemAggregate, "the board's items");
    Required(d_.itemSettingsAggregate, "the item catalogue");
    Required(d_.taskSettingsAggregate, "the task catalogue");
    Required(d_.taskController, "the tasks");
    Required(d_.eventsController, "the live events");
    Required(d_.timeController, "the clock");
    Required(d_.uiBlockController, "input blocks");
    Required(d_.onlinePlayController, "the game server");
    Required(d_.gameSaveController, "the save");
    Required(d_.playerRewardManager, "the rewards");
    Required(d_.uiRootController, "the screens");
    Required(d_.scriptedFlowController, "the scripted flows");
    Required(d_.resourceController, "the resources");
    Required(d_.transactionEventFactory, "the transaction events");
    Required(d_.analyticsController, "the gifting analytics");
}

// A running flow holds a shared pointer to the controller and so keeps this from running; it is
// Dispose that can cancel a fetch still under way.
TeamsGiftingController::~TeamsGiftingController() {
    lifetime_.Cancel();
}

// Call it once, and only when a shared_ptr owns the controller: shared_from_this throws otherwise,
// and the flow controller is moved out of d_ here, which leaves that pointer null.
void TeamsGiftingController::Initialize() {
    // The flows keep their providers: holding them in turn would keep both alive for ever.
    const auto flows = std::move(d_.scriptedFlowController);
    flows->RegisterVariablesProvider(shared_from_this());
    const std::weak_ptr<TeamsGiftingController> weak = weak_from_this();
    // The subscription is a member, so a shared pointer in the callback could make the controller
    // keep itself alive. With the weak one, an update that comes after the last owner is gone does
    // nothing.
    teamsStateSubscription_ = d_.teamsController->TeamsStateUpdated().Subscribe([weak](const auto&, auto) {
        if (const auto self = weak.lock()) {
            self->OnTeamsStateUpdated();
        }
    });
}

// Lets go of the team subscription first, then cancels the lifetime token that the shared fetch
// runs on. The tokens that callers passed in are not touched.
void TeamsGiftingController::Dispose() {
    teamsStateSubscription_ = Platform::Subscription();
    lifetime_.Cancel();
}

std::vector<ScriptedFlow::IScriptedFlowVariablesProvider::Variable>
TeamsGiftingController::ProvideVariables() {
    // Worked out on each call, so the value is that of the moment of asking.
    return {{GiftingEnabledVariable, std::any(IsFeatureEnabled())}};
}

// Teams must be on, a config must be present and its own flag must be set. There is no default
// here: a missing table means off, although the amounts in TeamsGiftingConfigOptionExtensions
// still have theirs.
bool TeamsGiftingController::IsFeatureEnabled() const {
    const auto config = giftingConfig_.GetOrElse(nullptr);
    return d_.teamsController->IsFeatureEnabled() && config && config->IsEnabled();
}

// The cached listing belongs to the team as it was before the update, so it is dropped and the
// listeners are told.
void TeamsGiftingController::OnTeamsStateUpdated() {
    InvalidateCachedTeamsGiftingState(true);
}

void TeamsGiftingController::InvalidateCachedTeamsGiftingState(bool notifyEventListeners) {
    // Dropped before the listeners are told, so one that fetches from its handler starts a new
    // fetch and does not get the old listing. A caller already waiting in GetHelpRequestsCached
    // has its own pointer to the entry and still gets the older result.
    cachedTeamsGiftingStateTask_.reset();
    if (notifyEventListeners) {
        cachedTeamsGiftingStateInvalidated_.Invoke();
    }
}

Tarnwick::Common::Option<Platform::DateTime> TeamsGiftingController::CachedUntil() const {
    if (!cachedTeamsGiftingStateTask_) {
        return {};
    }
    // The end time is kept by the validator, not by the entry, so it has to be cast back to its
    // own type; another kind of validator counts as having no end time.
    const auto validator = std::dynamic_pointer_cast<const Tarnwick::Common::TimeoutCacheValidator>(
        cachedTeamsGiftingStateTask_->Validator());
    if (!validator) {
        return {};
    }
    // This may lie in the past: an expired entry stays in place until the next read replaces it.
    return validator->EndTime();
}

// Asks for the listing only when the player is in a team. Outside a team the result is an empty
// option, which GetHelpRequestsCached treats like a failed fetch.
Task<TeamsGiftingController::StateOption> TeamsGiftingController::FetchState() {
    const auto self = shared_from_this();
    // Shared by every caller: it runs on the controller's lifetime, not on a caller's token.
    const CancellationToken ct = lifetime_.Token();
    auto membership = d_.teamsController->IsCurrentUserInTeam(ct);
    if (!co_await membership) {
        co_return StateOption();
    }
    auto requests = d_.service->GetRequests(ct);
    co_return co_await requests;
}

// The entry is stored before the wait, so callers that arrive during a fetch join it, each with
// its own token. An empty vector stands both for a listing without open requests and for no
// listing at all; only the second logs a warning.
Task<std::vector<ITeamsGiftingController::RequestPtr>> TeamsGiftingController::GetHelpRequestsCached(
    CancellationToken ct) {
    const auto self = shared_from_this();
    if (!cachedTeamsGiftingStateTask_ || !cachedTeamsGiftingStateTask_->IsValid()) {
        // The validity counts from the start of the fetch.
        const Platform::DateTime end =
            d_.timeController->CurrentUtc() + Platform::TimeSpan::FromMinutes(CacheMinutes);
        // A fetch that starts at 12:00:00 and is answered at 12:00:04 expires at 12:05:00, not at
        // 12:05:04.
        cachedTeamsGiftingStateTask_ = std::make_shared<CachedStateTask>(
            FetchState(),
            std::make_shared<Tarnwick::Common::TimeoutCacheValidator>(
                end, std::static_pointer_cast<const Tarnwick::Interfaces::IUtcClock>(d_.timeController)));
    }
    // A copy, because the member may be reset or replaced while this call waits.
    const std::shared_ptr<CachedStateTask> entry = cachedTeamsGiftingStateTask_;
    auto result = entry->GetResultAsync(ct);
    const StateOption state = co_await result;
    const auto current = state.GetOrElse(nullptr);
    if (!current) {
        // Drops the entry only if it is still the one this call waited for; another flow may have
        // stored a newer one meanwhile, and that must stay. With the failed entry gone, the next
        // read asks the server again and does not wait out the five minutes.
        if (cachedTeamsGiftingStateTask_ == entry) {
            cachedTeamsGiftingStateTask_.reset();
        }
        TWDebug::LogWarning("Unable to get help request from the server, returning empty result");
        co_return std::vector<RequestPtr>();
    }
    // Decay is judged now, so one cached listing shrinks as time passes; a complete request never decays.
    const Platform::DateTime now = d_.timeController->CurrentUtc();
    std::vector<RequestPtr> kept;
    for (const auto& request : current->HelpRequests()) {
        // A request that decays at 12:03:00 is listed at 12:02:59 and gone at 12:03:00, unless it
        // is complete.
        if (now < request->DecayTimeUtc() || TeamsGiftingHelpRequestExtensions::IsComplete(*request)) {
            kept.push_back(request);
        }
    }
    // Done on each read that has a listing, also when it came from the cache.
    HandleHelpRequestsChanged(kept);
    co_return kept;
}

// The first request that belongs to the player decides, and the search stops there. If none does,
// the flag becomes false, which also clears an earlier true.
void TeamsGiftingController::HandleHelpRequestsChanged(const std::vector<RequestPtr>& requests) {
    const auto userId = d_.onlinePlayController->GetPlayerUserID();
    bool claimable = false;
    for (const auto& request : requests) {
        if (IsOwn(*request, userId)) {
            claimable = TeamsGiftingHelpRequestExtensions::IsComplete(*request);
            break;
        }
    }
    hasCurrentUserClaimableRequest_.SetValue(claimable);
}

// Sends the ask, then records its time and draws a new offer. Without a config, or when the
// service gives no request back, it returns false and leaves the cache, the save and the offer as
// they were.
Task<bool> TeamsGiftingController::RequestHelp(std::shared_ptr<const ITeamsGiftingRecommendedItem> item,
                                               CancellationToken ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(
        d_.uiBlockController->SetState(UIBlockState::Overlay, "TeamsGiftingRequestHelp"));
    // The decay time has no default, so an ask cannot be sent without a config, whereas GiveHelp
    // can still pay its default reward.
    const auto config = giftingConfig_.GetOrElse(nullptr);
    if (!config) {
        TWDebug::LogError("Unable to request for help: No valid teams gifting config.");
        co_return false;
    }
    auto ask = d_.service->AskHelp(item, config->HelpDecayTime(), ct);
    const auto asked = co_await ask;
    const auto request = asked.GetOrElse(nullptr);
    if (!request) {
        co_return false;
    }
    // From here on the service has accepted the ask; nothing local changes before that.
    InvalidateCachedTeamsGiftingState(true);
    SetTeamsGiftingLastHelpRequestSentCommand sent(d_.timeController->CurrentUtc());
    d_.gameSaveController->ModifySave(sent, true);
    (void)UpdateRecommendedItems();
    // The item reported is the one that was asked for, even though the offer has just been
    // redrawn; the identifier comes from the service's answer.
    d_.analyticsController->SendRequestSend(item->ItemData()->ID(), item->RequiredHelps(),
                                            request->Identifier());
    co_return true;
}

// The pair says whether the help was accepted and how many coins it brought. A refusal gives false
// and 0, while a configured reward of 0 gives true and 0.
Task<std::pair<bool, int32_t>> TeamsGiftingController::GiveHelp(RequestPtr helpRequest,
                                                                CancellationToken ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(d_.uiBlockController->SetState(UIBlockState::Overlay, "TeamsGiftingGiveHelp"));
    auto give = d_.service->GiveHelp(helpRequest, ct);
    const auto given = co_await give;
    const auto updated = given.GetOrElse(nullptr);
    if (!updated) {
        // The listeners reload what the server says now.
        InvalidateCachedTeamsGiftingState(true);
        co_return std::pair<bool, int32_t>(false, 0);
    }
    // The counts are taken from the request the service returned, since helpRequest was read
    // before this help was given.
    d_.analyticsController->SendHelpProvided(
        updated->RequiredHelps(), static_cast<int32_t>(updated->Helpers().size()), updated->Identifier());
    // The configured amount, or 3 without a config. The same number goes to the balance, to the
    // transaction event and to the caller.
    const int32_t amount = TeamsGiftingConfigOptionExtensions::GetHelpingCoinsReward(giftingConfig_);
    d_.resourceController->GainCoins(
        amount, d_.transactionEventFactory->CreateTeamsGiftingGainCoinsFromHelping(amount));
    // The listeners are not told on this path, so a caller that shows the list has to read it
    // again itself.
    InvalidateCachedTeamsGiftingState(false);
    co_return std::pair<bool, int32_t>(true, amount);
}

// An answer other than YES ends the flow with false before anything is sent. After a YES the cache
// is dropped even if the service refuses, since a refusal can mean that the cached listing is out
// of date.
Task<bool> TeamsGiftingController::CancelHelpRequest(RequestPtr helpRequest, CancellationToken ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(d_.uiBlockController->SetState(UIBlockState::Overlay, "TeamsGiftingCancelHelp"));
    const auto question = d_.uiRootController->ShowUI<UI::TeamsGiftingCancelConfirmationUIRoot>(
        std::make_shared<UI::TeamsGiftingCancelConfirmationUIHandle>(), ct, {}, true);
    const auto answer = co_await question->OnCompleteWithResult();
    if (answer != UI::TeamsGiftingCancelConfirmationUIResult::YES) {
        co_return false;
    }
    // The call does not name a request; helpRequest serves only the analytics below.
    auto cancel = d_.service->CancelHelp(ct);
    const bool cancelled = co_await cancel;
    if (cancelled) {
        d_.analyticsController->SendRequestCancelled(
            helpRequest->RequestedItem()->ID(), helpRequest->RequiredHelps(),
            static_cast<int32_t>(helpRequest->Helpers().size()), helpRequest->Identifier());
    }
    InvalidateCachedTeamsGiftingState(true);
    co_return cancelled;
}

// The service must accept the claim before the item is granted, and the screen comes after the
// grant. A refused claim returns false and leaves the cache and the claimable flag alone.
Task<bool> TeamsGiftingController::ClaimHelpRequest(RequestPtr helpRequest, CancellationToken ct) {
    const auto self = shared_from_this();
    // Held through the reward screen.
    const UIBlockScope block(d_.uiBlockController->SetState(UIBlockState::Overlay, "TeamsGiftingClaimHelp"));
    auto claim = d_.service->ClaimRequest(ct);
    if (!co_await claim) {
        co_return false;
    }
    // The parameter is taken by value and lives in the coroutine's frame, so the request stays
    // alive across the waits below.
    const auto& item = helpRequest->RequestedItem();
    // One piece of the item, however many helps the request needed.
    PlayerResources::IPlayerRewardManager::Reward reward(
        item->ID(), 1, PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum::Item);
    d_.analyticsController->SendRequestClaimed(item->ID(), helpRequest->RequiredHelps(),
                                               helpRequest->Identifier());
    auto grant = d_.playerRewardManager->ApplyRewardAsync(reward, RewardReason);
    co_await grant;
    // The item is granted whatever happens next: the cache and the badge must say so even when the
    // screen never shows.
    std::exception_ptr interrupted;
    try {
        // Inside the try, so a cancellation noticed here also passes through the steps after the
        // catch.
        ct.ThrowIfCancellationRequested();
        const auto screen = d_.uiRootController->ShowUI<UI::TeamsGiftingRewardUIRoot>(
            std::make_shared<UI::TeamsGiftingRewardUIHandle>(item), ct, {}, true);
        auto shown = screen->OnComplete();
        co_await shown;
    } catch (...) {
        // Kept for later, so that a cancelled token and a failing screen both reach the caller,
        // but only after the cache and the flag are updated. An exception from this point on does
        // not mean that the claim failed.
        interrupted = std::current_exception();
    }
    InvalidateCachedTeamsGiftingState(true);
    // Set directly, so the flag goes off without waiting for the next listing.
    hasCurrentUserClaimableRequest_.SetValue(false);
    if (interrupted) {
        std::rethrow_exception(interrupted);
    }
    co_return true;
}

// Answers from the cached listing, so it can be up to five minutes behind the server. When no
// listing can be had, the answer is false.
Task<bool> TeamsGiftingController::HasCurrentUserActiveHelpRequest(CancellationToken ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(d_.uiBlockController->SetState(UIBlockState::Overlay, "TeamsGiftingOwnRequest"));
    auto listing = GetHelpRequestsCached(ct);
    const auto requests = co_await listing;
    const auto userId = d_.onlinePlayController->GetPlayerUserID();
    // The listing was already filtered by the same decay rule; the test below repeats it with a
    // fresh reading of the clock.
    const Platform::DateTime now = d_.timeController->CurrentUtc();
    for (const auto& request : requests) {
        if (IsOwn(*request, userId) &&
            (TeamsGiftingHelpRequestExtensions::IsComplete(*request) || request->DecayTimeUtc() > now)) {
            co_return true;
        }
    }
    co_return false;
}

// The recommended items.

std::vector<TeamsGiftingController::ItemPtr> TeamsGiftingController::GetSlotItemsFromConfig(
    SlotTest slot) const {
    std::vector<ItemPtr> candidates;
    const auto table = itemsConfig_.GetOrElse(nullptr);
    // No table means no candidates, which leaves the slot without an item and so the whole offer
    // empty.
    if (!table) {
        return candidates;
    }
    // `slot` points to one of the slot tests of the row interface, so this loop serves all three
    // slots. A row that passes several tests is a candidate in each of those slots.
    for (const auto& row : TeamsGiftingItemsConfigExtensions::GetTeamsGiftingItemConfigs(
             *table, [slot](const ITeamsGiftingItemConfig& config) { return (config.*slot)(); })) {
        // A row whose identifier is not in the item catalogue is passed over without a log entry.
        if (const auto item =
                d_.itemSettingsAggregate->GetItemSettings(row->Identifier()).GetOrElse(nullptr)) {
            candidates.push_back(
                std::make_shared<const TeamsGiftingRecommendedItem>(item, row->RequiredHelps()));
        }
    }
    return candidates;
}

// Gives null for an empty list; callers take that as a slot without an item.
TeamsGiftingController::ItemPtr TeamsGiftingController::PickAtRandom(const std::vector<ItemPtr>& items) {
    if (items.empty()) {
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: for three items the index must be 0, 1 or 2.
    return items[static_cast<size_t>(Platform::Random::Shared().Range(0, static_cast<int>(items.size())))];
}

// Narrows the candidates filter by filter and draws from what is left. The first two filters are
// strict and can leave the slot without an item; the six after them are preferences that hand on
// their input when nothing matches. Say the strict ones leave A, B and C: if the main-task filter
// matches none and the event filter matches B and C, the later filters choose between B and C
// only.
TeamsGiftingController::ItemPtr TeamsGiftingController::CalculateSlotItem(
    const std::vector<ItemPtr>& candidates) const {
    Tarnwick::Utility::Filter::FilterList<ItemPtr> filters;
    filters.Add(
        std::make_shared<IsSpawnerAvailableForFirstLevelFilter>(d_.itemSettingsAggregate, d_.itemAggregate));
    filters.Add(std::make_shared<IsNotAvailableEnoughToCompleteTasksFilter>(
        d_.itemAggregate, d_.taskController, d_.taskSettingsAggregate, d_.eventsController));
    // The order from here on is a ranking: each preference narrows the list for those below it, so
    // swapping two can change the outcome when they match different items.
    filters
        .Add(std::make_shared<IsRequestedByMainTaskFilter>(d_.taskController, d_.taskSettingsAggregate,
                                                           d_.itemSettingsAggregate, d_.eventsController))
        .PassInputThroughOnEmptyResults();
    filters
        .Add(std::make_shared<IsRequestedByEventTaskFilter>(d_.taskController, d_.taskSettingsAggregate,
                                                            d_.itemSettingsAggregate, d_.eventsController))
        .PassInputThroughOnEmptyResults();
    filters
        .Add(std::make_shared<IsRequestedByDailyTaskFilter>(d_.taskController, d_.taskSettingsAggregate,
                                                            d_.itemSettingsAggregate))
        .PassInputThroughOnEmptyResults();
    filters
        .Add(std::make_shared<IsRequestedByNonDefaultEventTaskFilter>(
            d_.taskController, d_.taskSettingsAggregate, d_.itemSettingsAggregate, d_.eventsController))
        .PassInputThroughOnEmptyResults();
    filters
        .Add(std::make_shared<IsRequestedByNonDefaultMainTaskFilter>(
            d_.taskController, d_.taskSettingsAggregate, d_.itemSettingsAggregate, d_.eventsController))
        .PassInputThroughOnEmptyResults();
    filters
        .Add(std::make_shared<IsRequestedByShipmentTaskFilter>(d_.taskController, d_.taskSettingsAggregate,
                                                               d_.itemSettingsAggregate))
        .PassInputThroughOnEmptyResults();
    return PickAtRandom(filters.Execute(candidates));
}

// Draws a new offer and puts it in both the save and the cache, replacing the one before.
ITeamsGiftingController::OfferOption TeamsGiftingController::UpdateRecommendedItems() {
    // One draw per slot, in slot order.
    auto first = CalculateSlotItem(GetSlotItemsFromConfig(&ITeamsGiftingItemConfig::IsForFirstSlot));
    auto second = CalculateSlotItem(GetSlotItemsFromConfig(&ITeamsGiftingItemConfig::IsForSecondSlot));
    // The third slot skips the filters and is drawn straight from its configured rows.
    auto third = PickAtRandom(GetSlotItemsFromConfig(&ITeamsGiftingItemConfig::IsForThirdSlot));
    OfferOption offer;
    // All three slots or no offer: if one comes up empty, the empty offer still overwrites the
    // save and the cache.
    if (first && second && third) {
        offer = std::shared_ptr<const ITeamsGiftingRecommendedItemsCollection>(
            std::make_shared<const TeamsGiftingRecommendedItemsCollection>(
                std::move(first), std::move(second), std::move(third)));
    }
    SetTeamsGiftingRecommendedItemsCommand store(offer);
    d_.gameSaveController->ModifySave(store, true);
    cachedRecommendedItems_ = offer;
    return offer;
}

// Reads the saved offer without changing the cache or the save. A missing link on the way down
// from the save turns into null, so a player who has no record yet gets an empty option and no
// warning.
ITeamsGiftingController::OfferOption TeamsGiftingController::LoadRecommendedItemsFromSave() const {
    const auto save = d_.gameSaveController->GetReadOnlySave();
    const auto teams = save ? save->TeamsSave().GetOrElse(nullptr) : nullptr;
    const auto gifting = teams ? teams->GiftingSave().GetOrElse(nullptr) : nullptr;
    const auto saved = gifting ? gifting->RecommendedItems().GetOrElse(nullptr) : nullptr;
    const auto table = itemsConfig_.GetOrElse(nullptr);
    if (!saved || !table) {
        return {};
    }
    const auto offer = TeamsGiftingRecommendedItemsSaveExtensions::ToTeamsGiftingRecommendedItemsCollection(
                           *saved, *d_.itemSettingsAggregate, *table)
                           .GetOrElse(nullptr);
    // A record that exists but cannot be converted is logged, unlike a missing one; in both cases
    // GetRecommendedItems goes on to draw a new offer.
    if (!offer) {
        TWDebug::LogWarning("Failed to read teams gifting recommended items from save.");
        return {};
    }
    return std::shared_ptr<const ITeamsGiftingRecommendedItemsCollection>(offer);
}

// Looks in memory, then in the save, and only then draws, so an offer stays the same until
// UpdateRecommendedItems runs again. The last step writes to the save, so this getter can have
// side effects.
ITeamsGiftingController::OfferOption TeamsGiftingController::GetRecommendedItems() {
    // An empty offer does not count as cached: while one slot cannot be filled, each call gets as
    // far as a new draw.
    if (cachedRecommendedItems_.HasValue()) {
        return cachedRecommendedItems_;
    }
    const auto loaded = LoadRecommendedItemsFromSave();
    if (loaded.HasValue()) {
        cachedRecommendedItems_ = loaded;
        return loaded;
    }
    return UpdateRecommendedItems();
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
