/*
 * Runs the life of timed bundle offers: it starts them, expires them, lists them and records their
 * purchase. There is no timer here; GetActiveBundles calls UpdateBundles, which expires and then
 * starts offers before the list is built. State lives in the save and is changed through commands
 * passed to Modify, while definitions and the available identifiers are held in memory. A purchase
 * is recorded by Buy, or by the store's completion signal when no Buy is waiting for that bundle;
 * waitingPurchases_ keeps the two from both recording it.
 */
#include "Quillmoor/DynamicBundles/DynamicBundleController.h"

#include <algorithm>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/ResolveException.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/DynamicBundles/BundleBoughtEventArgs.h"
#include "Quillmoor/DynamicBundles/BundleExpiredEventArgs.h"
#include "Quillmoor/DynamicBundles/BundleStartedEventArgs.h"
#include "Quillmoor/DynamicBundles/Commands/BuyDynamicBundleCommand.h"
#include "Quillmoor/DynamicBundles/Commands/ExpireDynamicBundleCommand.h"
#include "Quillmoor/DynamicBundles/Commands/MarkAllActiveDynamicBundlesSeenCommand.h"
#include "Quillmoor/DynamicBundles/Commands/StartDynamicBundleCommand.h"
#include "Quillmoor/DynamicBundles/DynamicBundle.h"
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/DynamicBundles/IGlobalDynamicBundleConfig.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyDynamicBundlesSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Signals/PlayerStateChangedSignal.h"
#include "Quillmoor/IAP/OnIAPPurchaseCompletedSignal.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/IShopContentProviderController.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopBuyCommand.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

using Platform::DateTime;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Shop::ShopPurchaseResult;
using Tarnwick::Common::Option;

namespace {

// `seconds` after `time`, held within the representable times: saved or configured values never throw.
DateTime SecondsAfter(DateTime time, int64_t seconds) {
    // The limit is worked out in whole seconds before multiplying, so that neither the product nor
    // the sum can overflow. With 2.5 seconds left before the maximum, a request for 10 adds 2. For
    // negative seconds the room is the distance down to tick zero.
    const int64_t room = seconds >= 0 ? DateTime::MaxTicks - time.Ticks() : time.Ticks();
    const int64_t limit = room / Platform::TimeSpan::TicksPerSecond;
    const int64_t ticks = seconds >= 0 ? std::min(seconds, limit) * Platform::TimeSpan::TicksPerSecond
                                       : std::max(seconds, -limit) * Platform::TimeSpan::TicksPerSecond;
    return DateTime(time.Ticks() + ticks, Platform::DateTimeKind::Utc);
}

}  // namespace

// The definitions are moved out of the shared collection, so other holders of that pointer should
// not expect to find them there. A null collection gives an empty list, and a null or empty
// settings option leaves the config null.
DynamicBundleController::DynamicBundleController(
    std::shared_ptr<Definitions> settingsCollection,
    std::shared_ptr<SettingsOption> globalDynamicBundleConfig,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Time::ITimeController> timeController,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<Shop::IShopContentProviderController> shopContentProviderController,
    std::shared_ptr<Shop::ShopAggregate> shopAggregate, Platform::Di::Lazy<Shop::IShopManager> shopManager)
    : gameSaveController_(std::move(gameSaveController)),
      globalDynamicBundleConfig_(globalDynamicBundleConfig ? globalDynamicBundleConfig->GetOrElse(nullptr)
                                                           : nullptr),
      playerLevelAggregate_(std::move(playerLevelAggregate)),
      settingsCollection_(settingsCollection ? std::move(*settingsCollection) : Definitions()),
      signalBus_(std::move(signalBus)),
      timeController_(std::move(timeController)),
      shopContentProviderController_(std::move(shopContentProviderController)),
      shopAggregate_(std::move(shopAggregate)),
      shopManager_(std::move(shopManager)) {
    if (!globalDynamicBundleConfig_) {
        TWDebug::LogWarning("GlobalData has no DynamicBundleSettings: dynamic bundles are switched off");
    }
    // From the start, so a purchase the store delivers again at this start is heard.
    if (signalBus_ && signalBus_->IsSignalDeclared<IAP::OnIAPPurchaseCompletedSignal>()) {
        storeCompletions_ = signalBus_->Subscribe<IAP::OnIAPPurchaseCompletedSignal>(
            [this](const IAP::OnIAPPurchaseCompletedSignal& signal) { OnStorePurchaseCompleted(signal); });
    }
}

DynamicBundleController::~DynamicBundleController() {
    // The subscribed handler captures this, so it has to be gone before the members it uses are
    // destroyed.
    storeCompletions_.Dispose();
}

void DynamicBundleController::Initialize() {
    if (!IsEnabled() || !shopContentProviderController_) {
        return;
    }
    // The player's level is compared with the global unlock level at this call; updates use the
    // stored identifiers without asking again. Below that level the list is not filled, and
    // StartBundles then finds nothing to start.
    if (playerLevelAggregate_->PlayerLevel() >= globalDynamicBundleConfig_->BundlesUnlockLevel()) {
        availableBundleIdentifiers_ = shopContentProviderController_->GetBundleIdentifiers();
    }
}

// The first definition with the identifier wins, and the caller gets a copy.
Option<DynamicBundleDataConfig> DynamicBundleController::GetBundleConfig(std::string_view id) const {
    for (const auto& definition : settingsCollection_) {
        if (definition.Identifier == id) {
            return definition;
        }
    }
    return {};
}

// Gathers the entries into a vector of its own, so callers can run commands that change the save
// while they loop. Null entries are dropped, which is why callers dereference without a check.
std::vector<DynamicBundleController::EntryPtr> DynamicBundleController::SavedEntries() const {
    std::vector<EntryPtr> entries;
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto bundles = save ? save->DynamicBundlesSave().GetOrElse(nullptr) : nullptr;
    if (!bundles) {
        return entries;
    }
    const auto list = bundles->DynamicBundles();
    for (std::size_t i = 0; i < list.Count(); ++i) {
        if (auto entry = list.At(i)) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

// More than a read: it may change the save, raise started and expired events and fire the state
// signal before it returns.
std::vector<std::shared_ptr<const IDynamicBundle>> DynamicBundleController::GetActiveBundles() {
    std::vector<std::shared_ptr<const IDynamicBundle>> active;
    if (!IsEnabled()) {
        return active;
    }
    UpdateBundles();
    std::vector<std::pair<int32_t, std::shared_ptr<const IDynamicBundle>>> ranked;
    for (const auto& entry : SavedEntries()) {
        if (!entry->IsActive()) {
            continue;
        }
        // An active entry whose definition no longer exists is left out of the result but stays in
        // the save.
        GetBundleConfig(entry->Identifier()).MatchSome([&](const DynamicBundleDataConfig& definition) {
            ranked.emplace_back(definition.Tier, std::make_shared<DynamicBundle>(entry, definition));
        });
    }
    // Stable and compared by tier alone, so equal tiers keep their order in the save: tiers 3, 1,
    // 3 come out as 1, the first 3, the second 3.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    active.reserve(ranked.size());
    for (auto& [tier, bundle] : ranked) {
        active.push_back(std::move(bundle));
    }
    return active;
}

// Goes through GetActiveBundles, so asking this question can also start or expire offers.
bool DynamicBundleController::HasUnseenBundles() {
    const auto active = GetActiveBundles();
    return std::any_of(active.begin(), active.end(), [](const auto& bundle) {
        return !bundle->Model().IsBought() && !bundle->Model().HasBeenSeen();
    });
}

void DynamicBundleController::MarkBundlesAsSeen() {
    MarkAllActiveDynamicBundlesSeenCommand command;
    Modify(command);
}

void DynamicBundleController::UpdateBundles() {
    // Both results are stored before the test; calling the two inside the || would skip starting
    // whenever something had expired. Expiry goes first so that a freshly ended entry is judged as
    // inactive: with a reappear interval of 0 it can start again in the same update.
    const bool expired = ExpireBundles();
    const bool started = StartBundles();
    if (expired || started) {
        FirePlayerStateChanged();
    }
}

bool DynamicBundleController::ExpireBundles() {
    const DateTime now = timeController_->CurrentUtc();
    bool expired = false;
    for (const auto& entry : SavedEntries()) {
        if (!entry->IsActive()) {
            continue;
        }
        // An active entry without an end counts as long past and is expired at once.
        const DateTime end = entry->EndTime().GetOrElse(DateTime::MinValue());
        // Strictly earlier: an offer whose end equals the current time is still running.
        if (end < now) {
            const std::string identifier = entry->Identifier();
            ExpireDynamicBundleCommand command(identifier);
            Modify(command);
            // Raised after the save command, so listeners are told of a change already made.
            bundleExpired_.Invoke(BundleExpiredEventArgs(identifier));
            expired = true;
        }
    }
    return expired;
}

// The cooldown runs from the later of the offer's end and its last purchase. With an end at 12:00,
// a purchase at 11:00 and an interval of 3600 seconds, the bundle is held back until 13:00 and is
// free at exactly 13:00. An entry with neither time has no cooldown.
bool DynamicBundleController::IsOnCooldown(const IReadOnlyDynamicBundleSave& entry, DateTime now) const {
    const Option<DateTime> end = entry.EndTime();
    const Option<DateTime> bought = entry.LastBoughtTime();
    Option<DateTime> latest = end;
    bought.MatchSome([&](const DateTime& time) {
        latest = end.Exists([&](const DateTime& e) { return e > time; }) ? end : Option<DateTime>(time);
    });
    return latest.Exists([&](const DateTime& time) {
        return now < SecondsAfter(time, globalDynamicBundleConfig_->ReappearIntervalSeconds());
    });
}

bool DynamicBundleController::IsAvailable(std::string_view identifier) const {
    return std::find(availableBundleIdentifiers_.begin(), availableBundleIdentifiers_.end(), identifier) !=
           availableBundleIdentifiers_.end();
}

bool DynamicBundleController::StartBundles() {
    const DateTime now = timeController_->CurrentUtc();
    const auto entries = SavedEntries();
    // The first entry of each identifier decides, as every lookup takes the first.
    std::vector<std::string> candidates;
    // Identifiers already judged unfit. They must be remembered, or the pass over the available
    // identifiers below would take them for bundles without an entry and start them anyway.
    std::vector<std::string> blocked;
    auto seen = [](const std::vector<std::string>& ids, std::string_view id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (const auto& entry : entries) {
        const std::string& id = entry->Identifier();
        if (seen(candidates, id) || seen(blocked, id)) {
            continue;
        }
        // An entry must pass all three tests. Say A is active, B is inactive with its cooldown
        // over, and A, B and C are available: A is blocked, B becomes a candidate here, and C is
        // added by the next loop because it has no entry.
        if (!entry->IsActive() && !IsOnCooldown(*entry, now) && IsAvailable(id)) {
            candidates.push_back(id);
        } else {
            blocked.push_back(id);
        }
    }
    for (const auto& id : availableBundleIdentifiers_) {
        if (!seen(candidates, id) && !seen(blocked, id)) {
            candidates.push_back(id);
        }
    }

    bool started = false;
    for (const auto& id : candidates) {
        const auto definition = GetBundleConfig(id);
        // Each definition has its own unlock level besides the global one. A candidate without a
        // definition fails this test too and is skipped.
        if (!definition.Exists([&](const DynamicBundleDataConfig& row) {
                return playerLevelAggregate_->PlayerLevel() >= row.UnlockLevel;
            })) {
            continue;
        }
        // The empty fallback is never used, since the test above has already established that the
        // definition is present.
        const int32_t liveTime = definition.GetOrElse({}).LiveTimeInSeconds;
        StartDynamicBundleCommand command(id, SecondsAfter(timeController_->CurrentUtc(), liveTime));
        Modify(command);
        bundleStarted_.Invoke(BundleStartedEventArgs(id));
        started = true;
    }
    return started;
}

// Looks up the shop unit, lets the shop charge for it and, only on success, records the purchase.
// Each failure is logged and returns a result without shop data, which is how callers tell it from
// a success.
Task<DynamicBundlePurchaseResult> DynamicBundleController::Buy(std::shared_ptr<const IDynamicBundle> bundle,
                                                               CancellationToken ct) {
    if (!bundle) {
        TWDebug::LogError("A purchase of no dynamic bundle was asked for");
        co_return DynamicBundlePurchaseResult{};
    }
    // The purchase outlives no one: the controller stays until the shop answers.
    const std::shared_ptr<DynamicBundleController> self = shared_from_this();
    // A copy in the coroutine's frame: it is used after the wait, and the Waiting guard keeps a
    // reference to it.
    const std::string identifier = bundle->Identifier();
    const auto unit =
        shopAggregate_ ? shopAggregate_->GetBundleShopDataVariables(identifier).GetOrElse(nullptr) : nullptr;
    if (!unit) {
        TWDebug::LogError("Failed to purchase dynamic bundle '" + identifier +
                          "': no shop data variables in shop aggregate");
        co_return DynamicBundlePurchaseResult{};
    }
    std::shared_ptr<Shop::IShopManager> shop;
    // The shop is resolved only when something is bought. If that fails, shop stays null, the
    // result stays Failure, and the common failure path below reports it.
    try {
        shop = shopManager_.Value();
    } catch (const Platform::Di::ResolveException& error) {
        TWDebug::LogError(std::string("No shop to buy a dynamic bundle from: ") + error.what());
    }
    ShopPurchaseResult result = ShopPurchaseResult::Failure;
    if (shop) {
        // A count rather than a flag, because purchases of one bundle can overlap: with two under
        // way, the end of the first leaves 1 and the identifier still counts as waited for.
        ++waitingPurchases_[identifier];
        struct Waiting {
            std::map<std::string, int32_t, std::less<>>& waiting;
            const std::string& identifier;
            // Done in a destructor so the count also drops when the shop throws or the coroutine
            // is destroyed while suspended. An entry left behind would make the store signal be
            // ignored for this bundle from then on.
            ~Waiting() {
                if (const auto found = waiting.find(identifier);
                    found != waiting.end() && --found->second <= 0) {
                    waiting.erase(found);
                }
            }
        };
        const Waiting waiting{waitingPurchases_, identifier};
        auto purchase = shop->Buy(unit, ct);
        result = co_await purchase;
    }
    if (result != ShopPurchaseResult::Success) {
        TWDebug::LogError("Failed to purchase dynamic bundle '" + identifier + "' with purchase result " +
                          std::string(Shop::ShopBuyCommand::ToString(result)));
        co_return DynamicBundlePurchaseResult{};
    }
    // The guard has already been released here, but nothing suspends in between. Once this has
    // run, the saved entry is inactive, so a late store signal is turned away by IsActiveSaved.
    MarkBought(identifier);
    co_return DynamicBundlePurchaseResult{unit};
}

// Shared by both purchase paths. The save is changed first, then the state signal and the bought
// event go out, so listeners that read the save do so after the command has run.
void DynamicBundleController::MarkBought(const std::string& identifier) {
    BuyDynamicBundleCommand command(identifier, timeController_->CurrentUtc());
    Modify(command);
    FirePlayerStateChanged();
    bundleBought_.Invoke(BundleBoughtEventArgs(identifier));
}

// The first entry of the identifier decides, the same one the commands change; without an entry
// the answer is false.
bool DynamicBundleController::IsActiveSaved(std::string_view identifier) const {
    for (const auto& entry : SavedEntries()) {
        if (entry->Identifier() == identifier) {
            return entry->IsActive();
        }
    }
    return false;
}

// Catches store purchases that no Buy call is waiting for, such as one delivered again after a
// restart. The product id leads to a shop unit, and units that belong to no bundle are ignored.
void DynamicBundleController::OnStorePurchaseCompleted(const IAP::OnIAPPurchaseCompletedSignal& signal) {
    if (!shopAggregate_) {
        return;
    }
    const auto unit = shopAggregate_->GetShopUnitForIAP(signal.ProductInfo().definition.id);
    if (!unit || !unit->bundleId.HasValue()) {
        return;
    }
    const std::string identifier = unit->bundleId.GetOrElse("");
    // A waiting Buy records the purchase itself, so doing it here as well would raise the bought
    // event twice. The active check makes repeats harmless: the first recording deactivates the
    // entry, and a second signal for it stops here.
    if (waitingPurchases_.contains(identifier) || !IsActiveSaved(identifier)) {
        return;
    }
    MarkBought(identifier);
}

void DynamicBundleController::Modify(GameSave::IGameSaveCommand& command) {
    gameSaveController_->ModifySave(command, true);
}

void DynamicBundleController::FirePlayerStateChanged() {
    // Without a bus the save changes and the bundle events still happen; only this signal is left
    // out.
    if (signalBus_) {
        signalBus_->Fire<Gameplay::Signals::PlayerStateChangedSignal>();
    }
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
