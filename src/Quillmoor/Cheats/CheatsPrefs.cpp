/*
 * Turns typed cheat settings into stored numbers and texts and back. Switches pass through GetBool
 * and SetBool, which hold the one rule for what counts as on, while mode, index and texts go to
 * PlayerPrefs directly. Nothing is cached in this class, so every getter asks the store again. A
 * getter and its setter must name the same key, and no setter touches a second one, so changing
 * one setting leaves the others as they were.
 */
#include "Quillmoor/Cheats/CheatsPrefs.h"

#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Cheats/CheatsConstants.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

using Platform::Engine::PlayerPrefs;

// Stored 1 or 2 gives true, 0 or -1 gives false; a plain non-zero test would differ for negative
// numbers.
bool GetBool(std::string_view key) {
    return PlayerPrefs::GetInt(key) > 0;
}

// Turning a switch off writes 0 and keeps the key, which then reads the same as a switch never
// set.
void SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

}  // namespace

// Read as a number because GetBool would merge modes 1 and 2 into one true.
int32_t CheatsPrefs::RandomBubbleSpawnMode() {
    return PlayerPrefs::GetInt(CheatsConstants::RandomBubbleSpawnCheatPrefsKey);
}

// The value is stored unclamped, so keeping it within the modes is up to the caller.
void CheatsPrefs::SetRandomBubbleSpawnMode(int32_t value) {
    PlayerPrefs::SetInt(CheatsConstants::RandomBubbleSpawnCheatPrefsKey, value);
}

bool CheatsPrefs::SkipDeliveryPopupVisualization() {
    return GetBool(CheatsConstants::SkipDeliveryPopupVisualizationPrefsKey);
}

void CheatsPrefs::SetSkipDeliveryPopupVisualization(bool value) {
    SetBool(CheatsConstants::SkipDeliveryPopupVisualizationPrefsKey, value);
}

bool CheatsPrefs::CompleteTasksWithoutRequirements() {
    return GetBool(CheatsConstants::CompleteTasksWithoutRequirementsPrefsKey);
}

void CheatsPrefs::SetCompleteTasksWithoutRequirements(bool value) {
    SetBool(CheatsConstants::CompleteTasksWithoutRequirementsPrefsKey, value);
}

bool CheatsPrefs::SkipDeliveryRequestPopupVisualization() {
    return GetBool(CheatsConstants::SkipDeliveryRequestPopupVisualizationPrefsKey);
}

void CheatsPrefs::SetSkipDeliveryRequestPopupVisualization(bool value) {
    SetBool(CheatsConstants::SkipDeliveryRequestPopupVisualizationPrefsKey, value);
}

// Starts at 0 on a device where no index was stored. It is not checked against the number of
// bundles, so the caller has to fit it to the list before using it.
int32_t CheatsPrefs::IAPBundleCycleIndex() {
    return PlayerPrefs::GetInt(CheatsConstants::IAPBundleCycleIndexPrefsKey);
}

void CheatsPrefs::SetIAPBundleCycleIndex(int32_t value) {
    PlayerPrefs::SetInt(CheatsConstants::IAPBundleCycleIndexPrefsKey, value);
}

bool CheatsPrefs::ItemUpgradeUnlockCheat() {
    return GetBool(CheatsConstants::ItemUpgradeToggleCheatPrefsKey);
}

void CheatsPrefs::SetItemUpgradeUnlockCheat(bool value) {
    SetBool(CheatsConstants::ItemUpgradeToggleCheatPrefsKey, value);
}

bool CheatsPrefs::OverrideGameConfigs() {
    return GetBool(CheatsConstants::OverrideGameConfigsCheatPrefsKey);
}

void CheatsPrefs::SetOverrideGameConfigs(bool value) {
    SetBool(CheatsConstants::OverrideGameConfigsCheatPrefsKey, value);
}

// Returns the stored text whether or not OverrideGameConfigs is on, so the switch can go off and
// on again without the hash being entered anew.
std::string CheatsPrefs::OverrideGameConfigsHash() {
    return PlayerPrefs::GetString(CheatsConstants::OverrideGameConfigsCheatHashPrefsKey);
}

void CheatsPrefs::SetOverrideGameConfigsHash(std::string_view value) {
    PlayerPrefs::SetString(CheatsConstants::OverrideGameConfigsCheatHashPrefsKey, value);
}

bool CheatsPrefs::TimersDisabled() {
    return GetBool(CheatsConstants::DisableTimersCheatPrefsKey);
}

void CheatsPrefs::SetTimersDisabled(bool value) {
    SetBool(CheatsConstants::DisableTimersCheatPrefsKey, value);
}

bool CheatsPrefs::ExpSpawnDisabled() {
    return GetBool(CheatsConstants::DisableExpSpawnCheatPrefsKey);
}

void CheatsPrefs::SetExpSpawnDisabled(bool value) {
    SetBool(CheatsConstants::DisableExpSpawnCheatPrefsKey, value);
}

bool CheatsPrefs::EnergyMechanicDisabled() {
    return GetBool(CheatsConstants::DisableEnergyMechanic);
}

void CheatsPrefs::SetEnergyMechanicDisabled(bool value) {
    SetBool(CheatsConstants::DisableEnergyMechanic, value);
}

std::string CheatsPrefs::StartUpDeepLinkURL() {
    return PlayerPrefs::GetString(CheatsConstants::START_UP_DEEP_LINK_URL);
}

void CheatsPrefs::SetStartUpDeepLinkURL(std::string_view value) {
    PlayerPrefs::SetString(CheatsConstants::START_UP_DEEP_LINK_URL, value);
}

bool CheatsPrefs::ForceTeamsEnabled() {
    return GetBool(CheatsConstants::FORCE_TEAMS_ENABLED);
}

void CheatsPrefs::SetForceTeamsEnabled(bool value) {
    SetBool(CheatsConstants::FORCE_TEAMS_ENABLED, value);
}

// Looks at its own key only: it can be true while ForceTeamsEnabled is false, and a caller that
// needs both must ask both.
bool CheatsPrefs::ForceTeamsGiftingEnabled() {
    return GetBool(CheatsConstants::FORCE_TEAMS_GIFTING_ENABLED);
}

void CheatsPrefs::SetForceTeamsGiftingEnabled(bool value) {
    SetBool(CheatsConstants::FORCE_TEAMS_GIFTING_ENABLED, value);
}

bool CheatsPrefs::ForceTeamsGiftingSkipCooldownWithAdsEnabled() {
    return GetBool(CheatsConstants::FORCE_TEAMS_GIFTING_SKIP_COOLDOWN_WITH_ADS_ENABLED);
}

void CheatsPrefs::SetForceTeamsGiftingSkipCooldownWithAdsEnabled(bool value) {
    SetBool(CheatsConstants::FORCE_TEAMS_GIFTING_SKIP_COOLDOWN_WITH_ADS_ENABLED, value);
}

bool CheatsPrefs::TeamsGiftingOneHelpEnabled() {
    return GetBool(CheatsConstants::TEAMS_GIFTING_ONE_HELP_ENABLED);
}

void CheatsPrefs::SetTeamsGiftingOneHelpEnabled(bool value) {
    SetBool(CheatsConstants::TEAMS_GIFTING_ONE_HELP_ENABLED, value);
}

// Passed on without negation, despite the constant's name: a stored 1 comes back as true, meaning
// the sync is off. Negating here alone would break the match with the setter.
bool CheatsPrefs::DisableServerTimeSync() {
    return GetBool(CheatsConstants::SERVER_TIME_SYNC_ENABLED);
}

void CheatsPrefs::SetDisableServerTimeSync(bool value) {
    SetBool(CheatsConstants::SERVER_TIME_SYNC_ENABLED, value);
}

bool CheatsPrefs::ForceVaultEnabled() {
    return GetBool(CheatsConstants::FORCE_VAULT_ENABLED);
}

void CheatsPrefs::SetForceVaultEnabled(bool value) {
    SetBool(CheatsConstants::FORCE_VAULT_ENABLED, value);
}

}  // namespace Tarnwick::Quillmoor::Cheats
