/*
 * Connects dynamic bundles to automation scripts: one command that buys an active bundle, and a
 * JSON dump of the feature's state. Initialize registers the command globally and Dispose takes it
 * back, cancelling the token that its purchases carry. A purchase runs detached from the script
 * line that began it and reports through the log. The dump only reads, from the save and the
 * controllers.
 */
#include "Quillmoor/DynamicBundles/DynamicBundleAutomationCommands.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/DynamicBundles/DynamicBundleBadgeController.h"
#include "Quillmoor/DynamicBundles/DynamicBundleController.h"
#include "Quillmoor/DynamicBundles/DynamicBundleFlowController.h"
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/DynamicBundles/IDynamicBundle.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyDynamicBundlesSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/UI/Badges/TimedBadge.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

namespace {

using Json = nlohmann::ordered_json;

// A time that is not set becomes JSON null, so the key is still present in the dump.
Json TimeText(const Tarnwick::Common::Option<Platform::DateTime>& time) {
    return time.Match([](const Platform::DateTime& value) { return Json(value.ToIsoString()); },
                      [] { return Json(); });
}

Json EntryJson(const IReadOnlyDynamicBundleSave& entry) {
    return {{"identifier", entry.Identifier()},
            {"isActive", entry.IsActive()},
            {"endTime", TimeText(entry.EndTime())},
            {"isBought", entry.IsBought()},
            {"lastBoughtTime", TimeText(entry.LastBoughtTime())},
            {"hasBeenSeen", entry.HasBeenSeen()}};
}

// The parameters are taken by value because the coroutine goes on after the command handler has
// returned; its frame must own the controller and the bundle.
Platform::Async::Task<> BuyAndReport(std::shared_ptr<DynamicBundleController> controller,
                                     std::shared_ptr<const IDynamicBundle> bundle,
                                     Platform::Async::CancellationToken ct) {
    // Copied before the bundle is moved into Buy, as the log line still needs it afterwards.
    const std::string identifier = bundle->Identifier();
    auto buying = controller->Buy(std::move(bundle), ct);
    const DynamicBundlePurchaseResult result = co_await buying;
    Platform::Engine::Debug::Log(std::string(DynamicBundleAutomationCommands::BuyCommandName) + " " +
                                 identifier + ": " +
                                 (result.BoughtShopDataVariables.HasValue() ? "Success" : "Failure"));
}

}  // namespace

DynamicBundleAutomationCommands::DynamicBundleAutomationCommands(
    std::shared_ptr<DynamicBundleController> controller, std::shared_ptr<GameSave::IGameSaveController> saves,
    std::shared_ptr<const DynamicBundleFlowController> flow,
    std::shared_ptr<const DynamicBundleBadgeController> badge)
    : controller_(std::move(controller)),
      saves_(std::move(saves)),
      flow_(std::move(flow)),
      badge_(std::move(badge)) {}

DynamicBundleAutomationCommands::~DynamicBundleAutomationCommands() {
    Dispose();
}

void DynamicBundleAutomationCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    // The handler captures the controller and a token, not this object, so a call never reaches
    // back into this instance.
    registry.Register(
        BuyCommandName, std::string(BuyCommandName) + " ID", 1, 1,
        [controller = controller_, token = lifetime_.Token()](
            Platform::Automation::ScriptContext& /*context*/, const Platform::Automation::ScriptLine& line) {
            const std::string& identifier = line.args.at(0);
            // GetActiveBundles first expires and starts offers, so the ID is matched against what
            // is on offer at this moment.
            for (auto& bundle : controller->GetActiveBundles()) {
                if (bundle->Identifier() == identifier) {
                    // The script step counts as complete at once; a failed purchase shows up only
                    // in the log, while an unknown ID fails the step through the throw below.
                    Platform::Async::Forget(BuyAndReport(controller, std::move(bundle), token));
                    return Platform::Async::Task<>::CompletedTask();
                }
            }
            throw Platform::Automation::ScriptFailure::Error(
                std::string(BuyCommandName) + ": '" + identifier + "' is not an active dynamic bundle");
        });
    buyRegistered_ = true;
}

void DynamicBundleAutomationCommands::Dispose() {
    lifetime_.Cancel();
    // The flag lets Dispose run twice, once by hand and once from the destructor, without
    // unregistering the name a second time, when another instance might hold it.
    if (std::exchange(buyRegistered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(BuyCommandName);
    }
}

std::string DynamicBundleAutomationCommands::ToJson() const {
    // Made an array explicitly: a default Json is null, and a save without bundles should print an
    // empty list.
    Json entries = Json::array();
    Tarnwick::Common::Option<Platform::DateTime> lastPopupTime;
    const auto save = saves_->GetReadOnlySave();
    if (const auto bundles = save ? save->DynamicBundlesSave().GetOrElse(nullptr) : nullptr) {
        // Read straight from the save, not through GetActiveBundles, which would change it. An
        // offer past its end therefore still shows as active until something updates the bundles.
        for (const auto& entry : bundles->DynamicBundles()) {
            entries.push_back(EntryJson(entry));
        }
        lastPopupTime = bundles->LastDynamicBundlesPopupTime();
    }
    const auto badge = badge_ ? badge_->ActiveBadge() : nullptr;
    Json dump;
    dump["enabled"] = controller_->IsEnabled();
    dump["available"] = controller_->AvailableBundleIdentifiers();
    dump["entries"] = std::move(entries);
    dump["badge"] = badge ? Json(badge->Expiration().ToIsoString()) : Json();
    dump["blockedByRecentBundleUnlock"] = flow_ && flow_->IsBlockedByRecentBundleUnlock();
    dump["lastPopupTime"] = TimeText(lastPopupTime);
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
