/*
 * Turns debug actions into save commands and describes the saved vault in words. Time actions work
 * backwards: they take the configured duration off the current time, add a minute and store the
 * result, so the normal deadline arithmetic lands one minute ahead. Gem actions pass through
 * SetGems, which bounds the amount. Loops over vaultConfig run once with settings and not at all
 * without them.
 */
#include "Quillmoor/Vault/Cheats/VaultDebugControl.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Cheats/DebugSystem/DeviceDateTimeText.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyVaultSave.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Vault/Cheats/AdjustVaultEndTimeCommand.h"
#include "Quillmoor/Vault/Cheats/AdjustVaultGemsCommand.h"
#include "Quillmoor/Vault/Cheats/AdjustVaultStartTimeCommand.h"
#include "Quillmoor/Vault/Commands/CreateNewVaultCommand.h"
#include "Quillmoor/Vault/IVaultConfig.h"

namespace Tarnwick::Quillmoor::Vault {

namespace {

const Platform::TimeSpan OneMinute = Platform::TimeSpan::FromMinutes(1);

// Settings of absurd lengths pin the time to the calendar's ends rather than throw.
Platform::DateTime Pinned(Platform::DateTime time, bool overflowed, int64_t ticks, bool towardsPast) {
    // A tick count that overflowed has wrapped and says nothing, so the direction alone picks the
    // end of the calendar. A count that fits 64 bits can still lie outside the calendar and is
    // clamped below; the time's kind is kept either way.
    if (overflowed) {
        ticks = towardsPast ? 0 : Platform::DateTime::MaxTicks;
    }
    return Platform::DateTime(std::clamp<int64_t>(ticks, 0, Platform::DateTime::MaxTicks), time.Kind());
}
Platform::DateTime Later(Platform::DateTime time, Platform::TimeSpan span) {
    int64_t ticks = 0;
    const bool overflowed = __builtin_add_overflow(time.Ticks(), span.Ticks(), &ticks);
    // Adding a negative span moves towards the past.
    return Pinned(time, overflowed, ticks, span.Ticks() < 0);
}
Platform::DateTime Earlier(Platform::DateTime time, Platform::TimeSpan span) {
    int64_t ticks = 0;
    const bool overflowed = __builtin_sub_overflow(time.Ticks(), span.Ticks(), &ticks);
    // Subtracting turns the sign round: here a positive span moves towards the past.
    return Pinned(time, overflowed, ticks, span.Ticks() > 0);
}

}  // namespace

// A null pointer to the option counts as an empty option, so the other methods need to handle just
// one form of missing settings.
VaultDebugControl::VaultDebugControl(std::shared_ptr<const ConfigOption> vaultConfig,
                                     std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                     std::shared_ptr<Time::ITimeController> timeController)
    : vaultConfig(vaultConfig ? *vaultConfig : ConfigOption()),
      gameSaveController(std::move(gameSaveController)),
      timeController(std::move(timeController)) {}

void VaultDebugControl::StartNewVault() {
    CreateNewVaultCommand command(timeController->CurrentUtc());
    gameSaveController->ModifySave(command, true);
}

void VaultDebugControl::FinishInOneMinute() {
    for (const auto& config : vaultConfig) {
        // With an active duration of 3 days and the time at noon on the 10th, the start becomes
        // 12:01 on the 7th, and start plus duration gives 12:01 on the 10th.
        AdjustVaultStartTimeCommand command(
            Later(Earlier(timeController->CurrentUtc(), config->ActiveDuration()), OneMinute));
        gameSaveController->ModifySave(command, true);
    }
}

void VaultDebugControl::SetEndCooldownInOneMinute() {
    for (const auto& config : vaultConfig) {
        // The command also marks the vault as bought, so the purchase cooldown is the one to
        // subtract. For a cooldown of 2 hours at 12:00 the end is stored as 10:01 and the cooldown
        // is over at 12:01.
        AdjustVaultEndTimeCommand command(
            Later(Earlier(timeController->CurrentUtc(), config->CooldownDurationAfterPurchase()), OneMinute));
        gameSaveController->ModifySave(command, true);
    }
}

void VaultDebugControl::SetJustBeforeMinTarget() {
    for (const auto& config : vaultConfig) {
        // Widened before subtracting, so the step below the target cannot overflow; a target of 0
        // gives -1, which SetGems raises to 0.
        SetGems(static_cast<int64_t>(config->MinTargetAmount()) - 1);
    }
}

void VaultDebugControl::SetMinTargetReached() {
    for (const auto& config : vaultConfig) {
        SetGems(config->MinTargetAmount());
    }
}

void VaultDebugControl::SetJustBeforeMaxTarget() {
    for (const auto& config : vaultConfig) {
        SetGems(static_cast<int64_t>(config->MaxTargetAmount()) - 1);
    }
}

void VaultDebugControl::SetMaxTargetReached() {
    for (const auto& config : vaultConfig) {
        SetGems(config->MaxTargetAmount());
    }
}

// The four target actions meet here. The clamp also keeps the narrowing to 32 bits from changing
// the value.
void VaultDebugControl::SetGems(int64_t gems) {
    // A target of 0 must not leave the vault owing gems.
    const auto stored =
        static_cast<int32_t>(std::clamp<int64_t>(gems, 0, std::numeric_limits<int32_t>::max()));
    AdjustVaultGemsCommand command(stored);
    gameSaveController->ModifySave(command, true);
}

std::string VaultDebugControl::GetStatusText() const {
    const auto config = vaultConfig.GetOrElse(nullptr);
    if (!config) {
        return "No vault config.";
    }
    const auto save = gameSaveController->GetReadOnlySave();
    // No save and a save without a vault both end up as null and share one answer.
    const auto vault = save ? save->VaultSave().GetOrElse(nullptr) : nullptr;
    if (!vault) {
        return "No vault created yet.";
    }
    // The end is looked at before the start: ending a vault leaves its start time in place, so the
    // other order would report an ended vault as active.
    for (const Platform::DateTime end : vault->EndTime()) {
        // The cooldown that follows how the vault ended.
        const Platform::TimeSpan cooldown = vault->HasPurchased() ? config->CooldownDurationAfterPurchase()
                                                                  : config->CooldownDurationAfterTimeout();
        return "In cooldown until " + DebugSystem::DeviceDateTimeText::Format(Later(end, cooldown));
    }
    for (const Platform::DateTime start : vault->StartTime()) {
        return "Active until " +
               DebugSystem::DeviceDateTimeText::Format(Later(start, config->ActiveDuration())) + "\n " +
               std::to_string(vault->CollectedAmount()) + " gems collected";
    }
    return "No start time in save.";
}

}  // namespace Tarnwick::Quillmoor::Vault
