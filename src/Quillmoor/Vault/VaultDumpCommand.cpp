/*
 * Builds a JSON snapshot of the vault's settings, saved state and badge each time the registered
 * dump command runs. Initialize hands the command registry a callback into ToJson, which reads the
 * config, save, clock and controller through their Lazy holders, and Dispose takes the
 * registration back. The registration must end before the object does, because the callback holds
 * a bare pointer to it.
 */
#include "Quillmoor/Vault/VaultDumpCommand.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyVaultSave.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Vault/IVaultConfig.h"
#include "Quillmoor/Vault/ReadOnlyVaultSaveExtensions.h"
#include "Quillmoor/Vault/VaultConfigExtensions.h"
#include "Quillmoor/Vault/VaultController.h"

namespace Tarnwick::Quillmoor::Vault {

namespace {

using Json = nlohmann::ordered_json;

// A default-constructed Json is null, so an absent time still gets its key in the output, with
// null as its value.
Json TimeText(const Tarnwick::Common::Option<Platform::DateTime>& time) {
    return time.Match([](const Platform::DateTime& value) { return Json(value.ToIsoString()); },
                      [] { return Json(); });
}

// The nested braces become an object because each inner pair starts with a string; one entry of
// another shape would turn the whole result into an array. ordered_json keeps the keys in the
// order written here.
Json ConfigJson(const IVaultConfig& config) {
    return {{"IsEnabled", config.IsEnabled()},
            {"UnlockLevel", config.UnlockLevel()},
            {"RequiredMergesToCollectGems", config.RequiredMergesToCollectGems()},
            {"GemAmountPerCollect", config.GemAmountPerCollect()},
            {"MinTargetAmount", config.MinTargetAmount()},
            {"MaxTargetAmount", config.MaxTargetAmount()},
            {"activeDurationSeconds", config.ActiveDuration().TotalSeconds()},
            {"cooldownAfterPurchaseSeconds", config.CooldownDurationAfterPurchase().TotalSeconds()},
            {"cooldownAfterTimeoutSeconds", config.CooldownDurationAfterTimeout().TotalSeconds()},
            {"ProductIdentifier",
             config.ProductIdentifier().Match([](const std::string& name) { return Json(name); },
                                              [] { return Json(); })}};
}

}  // namespace

VaultDumpCommand::VaultDumpCommand(Platform::Di::Lazy<ConfigOption> vaultConfig,
                                   Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController,
                                   Platform::Di::Lazy<Time::ITimeController> timeController,
                                   Platform::Di::Lazy<VaultController> vaultController)
    : vaultConfig_(std::move(vaultConfig)),
      gameSaveController_(std::move(gameSaveController)),
      timeController_(std::move(timeController)),
      vaultController_(std::move(vaultController)) {}

// Dispose may already have been called by the owner, so it has to stay harmless when run a second
// time.
VaultDumpCommand::~VaultDumpCommand() {
    Dispose();
}

void VaultDumpCommand::Initialize() {
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(CommandName,
                                                                                 [this] { return ToJson(); });
}

void VaultDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string VaultDumpCommand::ToJson() const {
    // An empty Option becomes a null pointer here, which the checks below rely on. Disabled
    // settings still come through, so "config" can be filled in while "enabled" is false.
    const std::shared_ptr<const IVaultConfig> config = vaultConfig_.Value()->GetOrElse(nullptr);
    Json dump;
    dump["config"] = config ? ConfigJson(*config) : Json();
    dump["enabled"] = VaultConfigExtensions::GetEnabledConfig(*vaultConfig_.Value()).HasValue();
    // Stays null when there is no save or the save holds no vault.
    Json vault;
    const auto save = gameSaveController_.Value()->GetReadOnlySave();
    if (save) {
        save->VaultSave().MatchSome([&](const auto& view) {
            const IReadOnlyVaultSave& saved = *view;
            // Without a config there is no active duration to measure against, so the remaining
            // time falls back to zero; with "config" null, a "remainingSeconds" of 0 therefore
            // does not show that the vault has run out.
            const Platform::TimeSpan remaining = config
                                                     ? ReadOnlyVaultSaveExtensions::GetRemainingTimeOrDefault(
                                                           saved, *config, *timeController_.Value())
                                                     : Platform::TimeSpan::Zero();
            vault = {{"startTime", TimeText(saved.StartTime())},
                     {"endTime", TimeText(saved.EndTime())},
                     {"hasSeenVaultPopup", saved.HasSeenVaultPopup()},
                     {"hasSeenMinTargetReached", saved.HasSeenMinTargetReached()},
                     {"hasSeenMaxTargetReached", saved.HasSeenMaxTargetReached()},
                     {"hasSeenLastPurchaseChance", saved.HasSeenLastPurchaseChance()},
                     {"hasPurchased", saved.HasPurchased()},
                     {"collectedAmount", saved.CollectedAmount()},
                     {"mergeCount", saved.MergeCount()},
                     {"isActive", ReadOnlyVaultSaveExtensions::IsActiveVault(saved)},
                     {"remainingSeconds", remaining.TotalSeconds()}};
        });
    }
    dump["vault"] = std::move(vault);
    dump["badge"] = vaultController_.Value()->VaultBadge() != nullptr;
    // Indents by two spaces. With its default error handling, nlohmann's dump throws if a string,
    // such as the product identifier, is not valid UTF-8.
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Vault
