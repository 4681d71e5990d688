/*
 * Chooses, starts, ends and sells timed bundle offers, reading their state from the save whenever
 * it is needed and changing it through commands. StartBundle records an end time, starts an expiry
 * wait and shows a badge. The offer ends in ExpireBundle or Buy, and both hand over to
 * ScheduleNextBundle, which starts the next offer or waits out the cooldown. The waits are
 * coroutines that hold only a weak pointer and look at the clock again after each short delay.
 * Initialize brings the waits and the badge back from the save, so it comes before normal use.
 */
#include "Quillmoor/Bundle/BundleController.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/AsciiCase.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/SuppressCancellationThrow.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Bundle/BundleBoughtSignal.h"
#include "Quillmoor/Bundle/BundleExpiredSignal.h"
#include "Quillmoor/Bundle/Data/ShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleBadgeConfig.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"
#include "Quillmoor/Bundle/IGlobalBundleConfig.h"
#include "Quillmoor/Bundle/NewBundleUnlockedSignal.h"
#include "Quillmoor/GameSave/Commands/Shop/BuyBundleCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/ExpireShopBundleCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/StartBundleCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyShopSave.h"
#include "Quillmoor/Gameplay/Signals/PlayerStateChangedSignal.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Badges/ResourcesBadgeLoader.h"
#include "Quillmoor/UI/Badges/TimedBadge.h"

namespace Tarnwick::Quillmoor::Bundle {

namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Tarnwick::Common::Option;
namespace Shop = GameSave::General::Commands::Shop;

// The longest single delay of a wait: the game clock can jump (a server correction, a clock change), so
// each wait looks at it again at least this often.
const TimeSpan LongestDelay = TimeSpan::FromSeconds(1);

// A missing end time counts as the earliest possible time.
DateTime EndOrEarliest(const Data::IShopSaveBundle& model) {
    // So ExpiryCheck ends such an offer at once, and ChooseBundleToStart ranks it as the one shown
    // longest ago.
    return model.EndTime().GetOrElse(DateTime::MinValue());
}

}  // namespace

BundleController::BundleController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                   std::shared_ptr<const SettingsOption> globalBundleConfig,
                                   std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                                   std::shared_ptr<const DefinitionsOption> settingsCollection,
                                   std::shared_ptr<Platform::Di::SignalBus> signalBus,
                                   std::shared_ptr<Time::ITimeController> timeController,
                                   std::shared_ptr<UI::Badges::IBadgeController> badgeController,
                                   std::shared_ptr<Platform::Async::CancellationToken> contextToken)
    : gameSaveController(std::move(gameSaveController)),
      globalBundleConfig(std::move(globalBundleConfig)),
      playerLevelAggregate(std::move(playerLevelAggregate)),
      settingsCollection(std::move(settingsCollection)),
      signalBus(std::move(signalBus)),
      timeController(std::move(timeController)),
      badgeController(std::move(badgeController)),
      contextToken(contextToken ? *contextToken : Platform::Async::CancellationToken()) {
    // The bare names would mean the parameters, which std::move has already emptied, so this-> is
    // needed to reach the members.
    if (this->globalBundleConfig) {
        settings_ = this->globalBundleConfig->GetOrElse(nullptr);
    }
    if (this->settingsCollection) {
        definitions_ = this->settingsCollection->GetOrElse({});
    }
}

BundleController::~BundleController() {
    // Weak pointers to this object no longer lock at this point, so a wait that wakes up on the
    // cancel leaves without touching the map.
    CancelAllExpirations();
}

bool BundleController::IsEnabled() const {
    // A table with no rows still counts as enabled. That is why the option itself is asked, not
    // definitions_, which is empty in both cases.
    return settings_ != nullptr && settingsCollection && settingsCollection->HasValue();
}

void BundleController::Initialize() {
    if (!IsEnabled()) {
        TWDebug::LogWarning(
            "Tiered bundles are off: the configuration has no \"BundleData\" table or no "
            "\"BundleSettings\".");
        // Set here too: it says that start-up is over, not that offers are running.
        isInitialized = true;
        return;
    }
    if (AreBundlesUnlocked()) {
        // Goes first, because it ends an offer whose time ran out while the game was closed, and
        // the next one may start at once. Only after that does the save tell which offer needs a
        // badge.
        ExpiryCheck();
        const auto active = GetActiveBundle().GetOrElse(nullptr);
        if (active) {
            if (const auto config = GetConfigById(active->Identifier()).GetOrElse(nullptr)) {
                // Does nothing if StartBundle already put up a badge during ExpiryCheck.
                ShowBadge(*active, *config);
            }
        } else {
            ScheduleNextBundle();
        }
    }
    isInitialized = true;
}

void BundleController::Dispose() {
    // Covers the expiry waits only. The wait for the next offer has no entry in the map; it ends
    // through contextToken or when the controller is gone.
    CancelAllExpirations();
    activeBundleBadge.reset();
}

// Taken out of the map before cancelling: a cancelled wait may run at once and look at the map.
void BundleController::CancelExpiration(const std::string& identifier) {
    const auto entry = scheduledExpirations.find(identifier);
    if (entry == scheduledExpirations.end()) {
        return;
    }
    const auto source = std::move(entry->second);
    scheduledExpirations.erase(entry);
    source->Cancel();
}

void BundleController::CancelAllExpirations() {
    auto pending = std::move(scheduledExpirations);
    // A moved-from map has no specified content, so it is emptied explicitly before a cancelled
    // wait can look at it.
    scheduledExpirations.clear();
    for (const auto& [identifier, source] : pending) {
        source->Cancel();
    }
}

DateTime BundleController::Now() const {
    return timeController->CurrentUtc();
}

// Builds a new list of pointers on each call, so a caller can loop over it while commands change
// the list in the save.
std::vector<BundleController::Model> BundleController::SavedBundles() const {
    std::vector<Model> bundles;
    const auto save = gameSaveController->GetReadOnlySave();
    if (!save) {
        return bundles;
    }
    save->ShopSave().MatchSome([&](const std::shared_ptr<const GameSave::IReadOnlyShopSave>& shop) {
        const auto list = shop->Bundles();
        for (std::size_t index = 0; index < list.Count(); ++index) {
            bundles.push_back(list.At(index));
        }
    });
    return bundles;
}

int32_t BundleController::PlayerLevel() const {
    return playerLevelAggregate->PlayerLevel();
}

// Reaching the unlock level exactly is enough. Without settings nothing is unlocked.
bool BundleController::AreBundlesUnlocked() const {
    return settings_ != nullptr && PlayerLevel() >= settings_->BundlesUnlockLevel();
}

bool BundleController::IsModelActive(std::string_view id) const {
    return GetModel(id).Exists([](const Model& model) { return model->IsActive(); });
}

// The cooldown counts from the latest of two kinds of moment: a purchase, or the end time of an
// offer that was seen. With a purchase at 10:00, a seen offer ending at 11:00 and an interval of
// 3600 seconds, the next offer may appear at 12:00. The result is none when the save holds no such
// moment.
Option<DateTime> BundleController::GetTimeOfNextBundleAppearing() const {
    Option<DateTime> lastBought;
    Option<DateTime> lastExpired;
    const auto later = [](Option<DateTime>& latest, const DateTime& time) {
        // Exists is false for an empty option, so the first time is taken whatever it is.
        if (!latest.Exists([&](const DateTime& known) { return known >= time; })) {
            latest = Option<DateTime>(time);
        }
    };
    for (const auto& model : SavedBundles()) {
        if (model->IsBought()) {
            model->LastBoughtTime().MatchSome([&](const DateTime& time) { later(lastBought, time); });
        }
        if (model->HasBeenSeen()) {
            model->EndTime().MatchSome([&](const DateTime& time) { later(lastExpired, time); });
        }
    }
    Option<DateTime> latest = lastBought;
    lastExpired.MatchSome([&](const DateTime& time) { later(latest, time); });
    const TimeSpan interval = TimeSpan::FromSeconds(settings_ ? settings_->ReappearIntervalSeconds() : 0);
    return latest.Map([&](const DateTime& time) { return time + interval; });
}

bool BundleController::AreBundlesOnCooldown() const {
    const DateTime now = Now();
    // At the exact appearance time the cooldown is already over, and without an appearance time
    // there is no cooldown.
    return GetTimeOfNextBundleAppearing().Exists([&](const DateTime& next) { return now < next; });
}

Option<BundleController::Model> BundleController::GetModel(std::string_view id) const {
    for (const auto& model : SavedBundles()) {
        // Letter case is ignored here, while GetConfigById compares exactly. In both the first
        // match wins.
        if (Utility::EqualsIgnoreCase(model->Identifier(), id)) {
            return Option<Model>(model);
        }
    }
    return {};
}

Option<std::shared_ptr<const IBundleDataConfig>> BundleController::GetConfigById(std::string_view id) const {
    for (const auto& config : definitions_) {
        if (config && config->GetId() == id) {
            return Option<std::shared_ptr<const IBundleDataConfig>>(config);
        }
    }
    return {};
}

const IBundleControllerReadOnly::Definitions& BundleController::GetAllBundleConfigs() const {
    return definitions_;
}

TimeSpan BundleController::GetPopupCooldownTime() const {
    return TimeSpan::FromSeconds(settings_ ? settings_->PopupCooldownSeconds() : 0);
}

Option<BundleController::Model> BundleController::GetActiveBundle() const {
    // If the save holds several active offers, the first in save order counts.
    for (const auto& model : SavedBundles()) {
        if (model->IsActive()) {
            return Option<Model>(model);
        }
    }
    return {};
}

// Works in three steps: count offers and purchases per tier, pick a base tier among those with
// offers left, then step down from it as time passes since the last purchase. Without a counted
// purchase the lowest available tier is the answer, or 0 if no enabled row is within the player's
// level.
int32_t BundleController::GetCurrentTier() const {
    const int32_t level = PlayerLevel();
    std::vector<int32_t> availableTiers;
    std::map<int32_t, int> available;
    for (const auto& config : definitions_) {
        if (config && config->IsEnabled() && config->UnlockLevel() <= level) {
            availableTiers.push_back(config->Tier());
            ++available[config->Tier()];
        }
    }
    std::map<int32_t, int> bought;
    int boughtCount = 0;
    Option<DateTime> lastBought;
    for (const auto& model : SavedBundles()) {
        if (!model->IsBought()) {
            continue;
        }
        // Comes before the row is looked up, so a purchase whose row is gone or disabled still
        // sets the start of the down-sell, though it is not counted for a tier.
        model->LastBoughtTime().MatchSome([&](const DateTime& time) {
            if (!lastBought.Exists([&](const DateTime& known) { return known >= time; })) {
                lastBought = Option<DateTime>(time);
            }
        });
        const auto config = GetConfigById(model->Identifier()).GetOrElse(nullptr);
        if (config && config->IsEnabled()) {
            ++bought[config->Tier()];
            ++boughtCount;
        }
    }
    const int32_t lowestTier =
        availableTiers.empty() ? 0 : *std::min_element(availableTiers.begin(), availableTiers.end());
    if (boughtCount == 0) {
        return lowestTier;
    }

    // A tier is open while it has fewer purchases than offers, in the order tiers first appear.
    std::vector<int32_t> openTiers;
    for (const int32_t tier : availableTiers) {
        // The map gives 0 for a tier without purchases. With two offers, one purchase leaves the
        // tier open and two close it.
        if (bought[tier] < available[tier] &&
            std::find(openTiers.begin(), openTiers.end(), tier) == openTiers.end()) {
            openTiers.push_back(tier);
        }
    }
    if (openTiers.empty()) {
        TWDebug::LogWarning("Can't resolve current tier as we are out of available bundles");
        // ChooseBundleToStart can then pick only rows whose tier is 0.
        return 0;
    }
    int32_t baseTier = openTiers.front();
    for (const int32_t tier : openTiers) {
        // A later open tier takes over if it has fewer purchases or a lower number. Take rows in
        // the order 1, 2, 3 with two offers each and purchases of 1, 0 and 0: tier 2 replaces tier
        // 1, tier 3 then passes neither test, and the base is 2.
        if (bought[tier] < bought[baseTier] || tier < baseTier) {
            baseTier = tier;
        }
    }
    // Without a purchase time there is no moment to measure the down-sell from.
    if (!lastBought.HasValue()) {
        return baseTier;
    }

    // Down-sell: each open tier from the base down holds for its own time on top of the ones above it.
    // Tiers that are not open are passed over, so only the open ones at or below the base are walked.
    std::vector<int32_t> walk;
    for (const int32_t tier : openTiers) {
        if (tier <= baseTier) {
            walk.push_back(tier);
        }
    }
    std::sort(walk.begin(), walk.end(), std::greater<>());
    // Static, so that the reference below has a lasting list to bind to when there are no
    // settings.
    static const std::vector<int32_t> noDownSell;
    const std::vector<int32_t>& downSell = settings_ ? settings_->BundleDownSellTime() : noDownSell;
    DateTime held = lastBought.GetOrElse(DateTime::MinValue());
    const DateTime now = Now();
    int32_t reached = baseTier;
    // Take times of 100, 200 and 300 seconds for tiers 1 to 3, all open, with base 3 and a
    // purchase at 12:00:00. Tier 3 holds until 12:05:00, tier 2 until 12:08:20, and tier 1 from
    // then on.
    for (const int32_t tier : walk) {
        // Tier 1 uses the first entry of the list. A tier below 1 or past the end of the list adds
        // no time.
        const bool listed = tier >= 1 && static_cast<std::size_t>(tier) <= downSell.size();
        held += TimeSpan::FromSeconds(listed ? downSell[static_cast<std::size_t>(tier - 1)] : 0);
        if (held > now) {
            return tier;
        }
        reached = tier;
    }
    // All the times have run out, so the last and lowest tier of the walk stays on offer.
    return reached;
}

// An offer without a saved model counts as neither bought nor active, and one that has expired may
// start again. The caller passes the tier in, so that one selection judges its rows against the
// same tier.
bool BundleController::CanBeStarted(const IBundleDataConfig& config, int32_t currentTier) const {
    const auto model = GetModel(config.Identifier()).GetOrElse(nullptr);
    return !(model && model->IsBought()) && config.IsEnabled() && !(model && model->IsActive()) &&
           PlayerLevel() >= config.UnlockLevel() && config.Tier() == currentTier;
}

// Returns null when no row can be started, which StartFirstAvailableBundle only logs.
std::shared_ptr<const IBundleDataConfig> BundleController::ChooseBundleToStart() const {
    const int32_t currentTier = GetCurrentTier();
    std::vector<std::shared_ptr<const IBundleDataConfig>> candidates;
    for (const auto& config : definitions_) {
        if (config && CanBeStarted(*config, currentTier)) {
            candidates.push_back(config);
        }
    }
    // Offers never shown come first, the highest unlock level (the later row on a tie) among them.
    std::shared_ptr<const IBundleDataConfig> unpresented;
    for (const auto& config : candidates) {
        const auto model = GetModel(config->Identifier()).GetOrElse(nullptr);
        // Among unseen rows with unlock levels 5, 8 and 8, the third is chosen.
        if ((!model || !model->HasBeenSeen()) &&
            (!unpresented || config->UnlockLevel() >= unpresented->UnlockLevel())) {
            unpresented = config;
        }
    }
    if (unpresented) {
        return unpresented;
    }
    // Else the one shown longest ago (the earlier row on a tie).
    std::shared_ptr<const IBundleDataConfig> oldest;
    DateTime oldestEnd;
    for (const auto& config : candidates) {
        const auto model = GetModel(config->Identifier()).GetOrElse(nullptr);
        // Any candidate that gets this far has a seen model, or it would have been returned above.
        const DateTime end = model ? EndOrEarliest(*model) : DateTime::MinValue();
        if (!oldest || end < oldestEnd) {
            oldest = config;
            oldestEnd = end;
        }
    }
    return oldest;
}

void BundleController::ExpiryCheck() {
    const DateTime now = Now();
    for (const auto& model : SavedBundles()) {
        if (!model->IsActive()) {
            continue;
        }
        // An end time equal to now goes to the timer, whose wait finds no time left and ends the
        // offer itself.
        if (EndOrEarliest(*model) < now) {
            ExpireBundle(model->Identifier());
        } else {
            StartExpirationTimer(*model);
        }
    }
}

void BundleController::HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& /*signal*/) {
    if (!IsEnabled() || contextToken.IsCancellationRequested()) {
        return;
    }
    // The level is read from the aggregate, not from the signal. Checking here keeps an ordinary
    // level-up during an offer or a cooldown from causing the warnings in
    // StartFirstAvailableBundle.
    if (AreBundlesUnlocked() && !GetActiveBundle().HasValue() && !AreBundlesOnCooldown()) {
        StartFirstAvailableBundle();
    }
}

void BundleController::ScheduleNextBundle() {
    if (AreBundlesOnCooldown()) {
        // Nobody awaits this task. It ends by starting an offer, through the token, or when the
        // controller is gone.
        Platform::Async::Forget(WaitForNextBundle(weak_from_this(), contextToken));
    } else {
        StartFirstAvailableBundle();
    }
}

// Static and given its arguments by value, so the coroutine does not depend on the controller
// staying alive. Each pass works out the cooldown anew and so follows changes of the save and the
// clock: with 2.5 seconds left it waits about 1, 1 and 0.5 seconds.
Platform::Async::Task<> BundleController::WaitForNextBundle(std::weak_ptr<BundleController> weakSelf,
                                                            Platform::Async::CancellationToken ct) {
    for (;;) {
        TimeSpan left;
        {
            const auto self = weakSelf.lock();
            if (!self || ct.IsCancellationRequested()) {
                co_return;
            }
            if (!self->AreBundlesOnCooldown()) {
                self->StartFirstAvailableBundle();
                co_return;
            }
            left = self->GetTimeOfNextBundleAppearing().GetOrElse(self->Now()) - self->Now();
        }
        // Nothing of the controller is held while waiting.
        auto delay =
            Platform::Async::Delay(std::min(left, LongestDelay), ct, Platform::Async::DelayType::Realtime);
        const bool canceled = co_await Platform::Async::SuppressCancellationThrow(delay);
        if (canceled) {
            co_return;
        }
    }
}

void BundleController::StartFirstAvailableBundle() {
    // Asked again here, because StartBundle may have been called from elsewhere while a wait was
    // running.
    if (GetActiveBundle().HasValue()) {
        TWDebug::LogWarning("Active bundle was found when trying to start a bundle.");
        return;
    }
    if (AreBundlesOnCooldown()) {
        TWDebug::LogWarning("Tried to start a bundle when bundles are on cooldown.");
        return;
    }
    const auto chosen = ChooseBundleToStart();
    if (!chosen) {
        TWDebug::LogWarning("Couldn't find a bundle to start");
        return;
    }
    StartBundle(*chosen, true);
}

bool BundleController::StartBundle(const IBundleDataConfig& bundleConfig, bool validate) {
    // Without validate none of the conditions in CanBeStarted is looked at.
    if (validate && !CanBeStarted(bundleConfig, GetCurrentTier())) {
        TWDebug::LogError("Tried to start bundle '" + bundleConfig.Identifier() +
                          "' while it can't be started.");
        return false;
    }
    const DateTime endTime = Now() + TimeSpan::FromSeconds(bundleConfig.LiveTimeInSeconds());
    Shop::StartBundleCommand command(bundleConfig.Identifier(), endTime);
    gameSaveController->ModifySave(command, true);

    // The wait and the badge work from the saved offer, so it is read back after the command. If
    // it is not found, the signals still fire.
    const auto model = GetModel(bundleConfig.Identifier()).GetOrElse(nullptr);
    if (model) {
        StartExpirationTimer(*model);
    }
    signalBus->Fire(Gameplay::Signals::PlayerStateChangedSignal{});
    signalBus->Fire(NewBundleUnlockedSignal{});
    // Must come after ModifySave, because ShowBadge wants an active offer in the save.
    if (model) {
        ShowBadge(*model, bundleConfig);
    }
    return true;
}

void BundleController::StartExpirationTimer(const Data::IShopSaveBundle& model) {
    // Without an end time there is nothing to wait for; ExpiryCheck ends such an offer at the next
    // start.
    if (!model.EndTime().HasValue() || contextToken.IsCancellationRequested()) {
        return;
    }
    const std::string identifier = model.Identifier();
    // An offer has at most one expiry wait, so a new one replaces the old.
    CancelExpiration(identifier);
    // Linked to the game context, so a restart ends it quietly; the next context rebuilds it.
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(contextToken));
    // Entered before the wait starts, because the wait looks for its own source in the map when it
    // ends.
    scheduledExpirations[identifier] = source;
    Platform::Async::Forget(WaitForExpiration(weak_from_this(), identifier, EndOrEarliest(model), source));
}

// Ends either because the time ran out or because it was cancelled. While the controller lives,
// both ways clear the wait's map entry, but only the first expires the offer.
Platform::Async::Task<> BundleController::WaitForExpiration(
    std::weak_ptr<BundleController> weakSelf, std::string identifier, DateTime endTime,
    std::shared_ptr<Platform::Async::CancellationTokenSource> source) {
    bool canceled = false;
    for (;;) {
        TimeSpan left;
        {
            const auto self = weakSelf.lock();
            if (!self || source->IsCancellationRequested()) {
                canceled = true;
                break;
            }
            // The end time is fixed but the clock is read on each pass, so a jump of an hour is
            // noticed after about one second.
            left = endTime - self->Now();
        }
        if (left <= TimeSpan::Zero()) {
            break;
        }
        auto delay = Platform::Async::Delay(std::min(left, LongestDelay), source->Token(),
                                            Platform::Async::DelayType::Realtime);
        canceled = co_await Platform::Async::SuppressCancellationThrow(delay);
        if (canceled) {
            break;
        }
    }
    // Locked again, as the controller may have gone during the delay.
    const auto self = weakSelf.lock();
    if (!self) {
        co_return;
    }
    const auto entry = self->scheduledExpirations.find(identifier);
    // A newer wait for the same offer may own this key by now, and comparing the source leaves
    // that one in place. The entry goes before ExpireBundle, which may start the same offer again
    // under the same key.
    if (entry != self->scheduledExpirations.end() && entry->second == source) {
        self->scheduledExpirations.erase(entry);
    }
    // The offer may have been bought or ended in the meantime, so the save decides.
    if (!canceled && self->IsModelActive(identifier)) {
        self->ExpireBundle(identifier);
    }
}

// The save is changed first, because ScheduleNextBundle reads from it whether an offer is running
// and when the cooldown ends. The signal comes last, when the next offer may already be running.
void BundleController::ExpireBundle(const std::string& identifier) {
    Shop::ExpireShopBundleCommand command(identifier);
    gameSaveController->ModifySave(command, true);
    // The badge goes first: the next offer may start at once and show its own.
    HideBadge();
    ScheduleNextBundle();
    signalBus->Fire(BundleExpiredSignal{});
}

// Does nothing for none or a null offer.
void BundleController::Buy(const Option<Model>& bundle) {
    const Model bought = bundle.GetOrElse(nullptr);
    if (!bought) {
        return;
    }
    const std::string identifier = bought->Identifier();
    Shop::BuyBundleCommand command(identifier, Now());
    gameSaveController->ModifySave(command, true);
    // The badge goes first: the next offer may start at once and show its own.
    HideBadge();
    ScheduleNextBundle();
    // Ends only the wait stored under the bought offer's identifier; a wait just started for
    // another offer has its own key and goes on.
    CancelExpiration(identifier);
    signalBus->Fire(Gameplay::Signals::PlayerStateChangedSignal{});
    signalBus->Fire(BundleBoughtSignal{});
}

void BundleController::ShowBadge(const Data::IShopSaveBundle& model, const IBundleDataConfig& config) {
    // Only one badge is up at a time, so callers may ask again without making a second one.
    if (activeBundleBadge || !GetActiveBundle().HasValue()) {
        return;
    }
    const DateTime expiration =
        model.EndTime().GetOrElse(Now() + TimeSpan::FromSeconds(config.LiveTimeInSeconds()));
    const auto badge = config.Badge().GetOrElse(nullptr);
    if (!badge || !badge->IsEnabled()) {
        return;
    }
    // Without a template name no badge is made.
    badge->TemplateName().MatchSome([&](const std::string& templateName) {
        // The controller holds the badge, so a shared pointer in the badge's callback would keep
        // both alive. The token makes taps do nothing once the game context has ended.
        const std::weak_ptr<BundleController> weak = weak_from_this();
        const Platform::Async::CancellationToken token = contextToken;
        activeBundleBadge = std::make_shared<UI::Badges::TimedBadge>(
            expiration, badge->IsSticky(), std::make_shared<UI::Badges::ResourcesBadgeLoader>(templateName),
            [weak, token] {
                const auto self = weak.lock();
                if (self && !token.IsCancellationRequested()) {
                    self->OnBadgeClicked();
                }
            });
        badgeController->SetupBadge(activeBundleBadge);
    });
}

void BundleController::OnBadgeClicked() {
    // The offer is looked up at the moment of the tap, so the popup gets the one running now.
    GetActiveBundle().MatchSome([this](const Model& active) { triggerConversionPopup.Invoke(active); });
}

void BundleController::HideBadge() {
    if (!activeBundleBadge) {
        return;
    }
    const auto removed = std::move(activeBundleBadge);
    // Emptied before RemoveBadge, so that code reached from that call already sees no badge.
    activeBundleBadge.reset();
    badgeController->RemoveBadge(removed);
}

std::vector<std::string> BundleController::ScheduledExpirations() const {
    // The result is in identifier order, because the map keeps its keys sorted.
    std::vector<std::string> identifiers;
    for (const auto& [identifier, source] : scheduledExpirations) {
        identifiers.push_back(identifier);
    }
    return identifiers;
}

}  // namespace Tarnwick::Quillmoor::Bundle
