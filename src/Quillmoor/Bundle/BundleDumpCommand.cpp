/*
 * Registers an automation command that reports the state of the bundle offers as JSON text.
 * Initialize gives the registry a callback into ToJson, and Dispose, also run by the destructor,
 * ends that registration. ToJson reads the controller afresh on each call and keeps no state of
 * its own.
 */
#include "Quillmoor/Bundle/BundleDumpCommand.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/Bundle/BundleController.h"
#include "Quillmoor/Bundle/Data/IShopSaveBundle.h"
#include "Quillmoor/DynamicBundles/IDynamicBundlesDump.h"
#include "Quillmoor/UI/Badges/ITimedBadge.h"

namespace Tarnwick::Quillmoor::Bundle {

namespace {

using Json = nlohmann::ordered_json;

// An empty time becomes JSON null, so the key is still present in the dump.
Json TimeText(const Tarnwick::Common::Option<Platform::DateTime>& time) {
    return time.Match([](const Platform::DateTime& value) { return Json(value.ToIsoString()); },
                      [] { return Json(); });
}

}  // namespace

BundleDumpCommand::BundleDumpCommand(
    Platform::Di::Lazy<BundleController> bundleController,
    std::shared_ptr<const DynamicBundles::IDynamicBundlesDump> dynamicBundles)
    : bundleController_(std::move(bundleController)), dynamicBundles_(std::move(dynamicBundles)) {}

BundleDumpCommand::~BundleDumpCommand() {
    // The registered callback captures this, so the registration must end before the object does.
    Dispose();
}

void BundleDumpCommand::Initialize() {
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(CommandName,
                                                                                 [this] { return ToJson(); });
}

void BundleDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string BundleDumpCommand::ToJson() const {
    // The controller is asked for when a dump is made, not when the command is constructed.
    const auto controller = bundleController_.Value();
    // The ordered JSON type keeps insertion order, so the order of these assignments is the order
    // of the keys in the output.
    Json dump;
    dump["unlocked"] = controller->AreBundlesUnlocked();
    dump["currentTier"] = controller->GetCurrentTier();
    const auto active = controller->GetActiveBundle().GetOrElse(nullptr);
    dump["active"] = active ? Json(active->Identifier()) : Json();
    dump["onCooldown"] = controller->AreBundlesOnCooldown();
    dump["nextAppearance"] = TimeText(controller->GetTimeOfNextBundleAppearing());
    const auto& badge = controller->ActiveBundleBadge();
    dump["badge"] = badge ? Json(badge->Expiration().ToIsoString()) : Json();
    // Starts as an array so that no saved offers gives [] and not null.
    Json entries = Json::array();
    for (const auto& model : controller->SavedBundles()) {
        entries.push_back({{"identifier", model->Identifier()},
                           {"isActive", model->IsActive()},
                           {"endTime", TimeText(model->EndTime())},
                           {"isBought", model->IsBought()},
                           {"lastBoughtTime", TimeText(model->LastBoughtTime())},
                           {"hasBeenSeen", model->HasBeenSeen()}});
    }
    dump["entries"] = std::move(entries);
    // Parsed first so that it nests as JSON and not as one quoted string. Text that is not valid
    // JSON makes parse throw, and then there is no dump at all.
    dump["dynamic"] = dynamicBundles_ ? Json::parse(dynamicBundles_->ToJson()) : Json();
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Bundle
