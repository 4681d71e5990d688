/*
 * Registers two automation commands, one that starts a purchase and one that dumps the pass's
 * state as JSON. The purchase runs on after its command has returned, tied to a cancellation
 * source that lives as long as this object. The dump reads its values afresh from the controllers
 * on each call. Initialize registers both commands, and Dispose cancels and unregisters; the
 * destructor repeats Dispose as a last resort.
 */
#include "Quillmoor/VIP/VIPAutomationCommands.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Backpack/BackpackTileStatus.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/GameSave/IReadOnlyVIPSave.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopBuyCommand.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/MaxEnergyIncrease/VIPMaxEnergyIncreaseController.h"
#include "Quillmoor/VIP/Save/IVIPConfig.h"
#include "Quillmoor/VIP/VIPAnalyticsController.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"
#include "Quillmoor/VIP/VIPController.h"
#include "Quillmoor/VIP/VIPDailyGemsController.h"
#include "Quillmoor/VIP/VIPFlowController.h"

namespace Tarnwick::Quillmoor::VIP {

namespace {

using Json = nlohmann::ordered_json;

// An empty time becomes JSON null, so its key stays in the dump.
Json TimeText(const Tarnwick::Common::Option<Platform::DateTime>& time) {
    return time.Match([](const Platform::DateTime& value) { return Json(value.ToIsoString()); },
                      [] { return Json(); });
}

// Durations are given in whole seconds: the tick division drops the fraction, so 90.5 seconds
// shows as 90. The ordered JSON type keeps the keys in the order written here.
Json ConfigJson(const IVIPConfig& config) {
    return {{"IsFeatureEnabled", config.IsFeatureEnabled()},
            {"UnlockLevel", config.UnlockLevel()},
            {"DurationInSeconds", config.Duration().Ticks() / Platform::TimeSpan::TicksPerSecond},
            {"GemsIntervalInSeconds", config.GemsInterval().Ticks() / Platform::TimeSpan::TicksPerSecond},
            {"GemsRewardAmount", config.GemsRewardAmount()},
            {"MaxEnergyIncrement", config.MaxEnergyIncrement()},
            {"ExtraBackpackSlotsAmount", config.ExtraBackpackSlotsAmount()},
            {"AdIntervalInSeconds", config.AdInterval().Ticks() / Platform::TimeSpan::TicksPerSecond}};
}

// The pointers are taken by value so that they live in the coroutine's frame, since the caller
// lets go of the task at once. The log line comes after the await, so a purchase that ends by an
// exception writes none.
Platform::Async::Task<> BuyAndReport(std::shared_ptr<IVIPController> vip,
                                     std::shared_ptr<Shop::ShopDataVariables> unit,
                                     Platform::Async::CancellationToken ct) {
    auto buying = vip->PurchaseVIP(std::move(unit), ct);
    const Shop::ShopPurchaseResult result = co_await buying;
    Platform::Engine::Debug::Log(std::string(VIPAutomationCommands::BuyCommandName) + ": " +
                                 std::string(Shop::ShopBuyCommand::ToString(result)));
}

}  // namespace

// The first two collaborators are required. The other five may be null, and ToJson then puts a
// neutral value in their place.
VIPAutomationCommands::VIPAutomationCommands(std::shared_ptr<IVIPController> vipController,
                                             std::shared_ptr<Shop::ShopAggregate> shop,
                                             std::shared_ptr<VIPDailyGemsController> dailyGems,
                                             std::shared_ptr<VIPMaxEnergyIncreaseController> maxEnergy,
                                             std::shared_ptr<Backpack::IBackpackController> backpack,
                                             std::shared_ptr<VIPFlowController> flow,
                                             std::shared_ptr<VIPAnalyticsController> analytics)
    : vipController_(std::move(vipController)),
      shop_(std::move(shop)),
      dailyGems_(std::move(dailyGems)),
      maxEnergy_(std::move(maxEnergy)),
      backpack_(std::move(backpack)),
      flow_(std::move(flow)),
      analytics_(std::move(analytics)) {}

// The registry's dump callback holds a raw `this`, so it must be gone before the object is.
VIPAutomationCommands::~VIPAutomationCommands() {
    Dispose();
}

void VIPAutomationCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    // The handler captures its own shared pointers and token instead of `this`, so it doesn't
    // depend on this object's members when it runs.
    registry.Register(
        BuyCommandName, BuyCommandName, 0, 0,
        [vip = vipController_, shop = shop_, token = lifetime_.Token()](
            Platform::Automation::ScriptContext& /*context*/,
            const Platform::Automation::ScriptLine& /*line*/) {
            // The unit is looked up when the command runs, not when it is registered, so it is the
            // one on sale at that moment. A missing unit fails the script line before any purchase
            // starts.
            auto unit = shop->GetShopUnitData(VIPController::ProductId);
            if (!unit) {
                throw Platform::Automation::ScriptFailure::Error(
                    std::string(BuyCommandName) + ": no live shop unit '" + VIPController::ProductId + "'");
            }
            // The purchase is detached and a finished task returned, so the script goes on while
            // the purchase is pending. A script that needs the outcome has to look for the log
            // line.
            Platform::Async::Forget(BuyAndReport(vip, std::move(unit), token));
            return Platform::Async::Task<>::CompletedTask();
        });
    buyRegistered_ = true;
    dumpRegistration_ = registry.RegisterDump(DumpCommandName, [this] { return ToJson(); });
}

void VIPAutomationCommands::Dispose() {
    // Cancelling comes first, so a purchase still under way is told to stop before the commands
    // disappear.
    lifetime_.Cancel();
    dumpRegistration_.Dispose();
    // The exchange clears the flag as it reads it, so a second Dispose, such as the destructor's,
    // doesn't unregister a command of the same name that another instance has added since.
    if (std::exchange(buyRegistered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(BuyCommandName);
    }
}

std::string VIPAutomationCommands::ToJson() const {
    const IVIPController& vip = *vipController_;
    // Empty options become null pointers here, so the lines below need just a plain test. `active`
    // stays an option because the gem total helper takes it in that form.
    const auto save = vip.VIPSave().GetOrElse(nullptr);
    const auto& active = vip.ActiveConfig().Value();
    const auto config = active.GetOrElse(nullptr);
    Json dump;
    dump["featureEnabled"] = vip.IsFeatureEnabled();
    dump["featureUnlocked"] = vip.IsFeatureUnlocked();
    dump["purchaseAllowed"] = vip.IsPurchaseAllowed();
    dump["active"] = vip.IsVIPPassActive().Value();
    // Without a save or settings the values are null and the keys remain, so a reader of the dump
    // finds the same keys each time.
    dump["startTime"] = save ? TimeText(save->StartTime()) : Json();
    dump["expiryTime"] = save ? TimeText(save->ExpiryTime()) : Json();
    dump["activeConfig"] = config ? ConfigJson(*config) : Json();
    dump["gemsTotal"] = VIPConfigExtensions::GetGemsTotalRewardAmount(active);
    // A missing perk controller reads as 0, the same as a perk that gives nothing.
    dump["maxEnergyIncrement"] = maxEnergy_ ? maxEnergy_->RegisteredIncrement() : 0;
    // Counts the slots whose status is VIP: two such slots among ten give 2, and without a
    // backpack the count stays 0.
    int32_t vipSlots = 0;
    if (backpack_) {
        for (const Backpack::BackpackTileStatus status : backpack_->GetBackpackSlots()) {
            vipSlots += status == Backpack::BackpackTileStatus::VIP ? 1 : 0;
        }
    }
    dump["vipSlots"] = vipSlots;
    dump["pendingDailyGems"] = dailyGems_ ? dailyGems_->PendingDailyGems() : 0;
    dump["blockAdShowing"] = flow_ ? flow_->BlockAdShowing() : false;
    // Three outcomes are kept apart: true, false, and null when there is no save or the save has
    // no value for it.
    const auto seenEnd = save ? save->HasSeenEndUI() : Tarnwick::Common::Option<bool>();
    dump["hasSeenEndUI"] = seenEnd.Match([](bool seen) { return Json(seen); }, [] { return Json(); });
    const auto status = analytics_ ? analytics_->LastStatus() : Tarnwick::Common::Option<std::string>();
    dump["vipStatus"] =
        status.Match([](const std::string& value) { return Json(value); }, [] { return Json(); });
    // Indented by two spaces for reading.
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::VIP
