#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarnwick::Quillmoor::Cheats {

// The cheats' switches and small values in the device preferences, under the keys of CheatsConstants.
// A switch is a stored number, on when above 0 and stored as 1 or 0; an absent number is 0 and an absent
// text empty. Each write goes to the preferences at once.
class CheatsPrefs {
public:
    CheatsPrefs() = delete;

    // 0 to 2.
    [[nodiscard]] static int32_t RandomBubbleSpawnMode();
    static void SetRandomBubbleSpawnMode(int32_t value);
    [[nodiscard]] static bool SkipDeliveryPopupVisualization();
    static void SetSkipDeliveryPopupVisualization(bool value);
    [[nodiscard]] static bool CompleteTasksWithoutRequirements();
    static void SetCompleteTasksWithoutRequirements(bool value);
    [[nodiscard]] static bool SkipDeliveryRequestPopupVisualization();
    static void SetSkipDeliveryRequestPopupVisualization(bool value);
    [[nodiscard]] static int32_t IAPBundleCycleIndex();
    static void SetIAPBundleCycleIndex(int32_t value);
    [[nodiscard]] static bool ItemUpgradeUnlockCheat();
    static void SetItemUpgradeUnlockCheat(bool value);
    [[nodiscard]] static bool OverrideGameConfigs();
    static void SetOverrideGameConfigs(bool value);
    [[nodiscard]] static std::string OverrideGameConfigsHash();
    static void SetOverrideGameConfigsHash(std::string_view value);
    [[nodiscard]] static bool TimersDisabled();
    static void SetTimersDisabled(bool value);
    [[nodiscard]] static bool ExpSpawnDisabled();
    static void SetExpSpawnDisabled(bool value);
    [[nodiscard]] static bool EnergyMechanicDisabled();
    static void SetEnergyMechanicDisabled(bool value);
    [[nodiscard]] static std::string StartUpDeepLinkURL();
    static void SetStartUpDeepLinkURL(std::string_view value);
    [[nodiscard]] static bool ForceTeamsEnabled();
    static void SetForceTeamsEnabled(bool value);
    [[nodiscard]] static bool ForceTeamsGiftingEnabled();
    static void SetForceTeamsGiftingEnabled(bool value);
    [[nodiscard]] static bool ForceTeamsGiftingSkipCooldownWithAdsEnabled();
    static void SetForceTeamsGiftingSkipCooldownWithAdsEnabled(bool value);
    [[nodiscard]] static bool TeamsGiftingOneHelpEnabled();
    static void SetTeamsGiftingOneHelpEnabled(bool value);
    // True: the server time sync is off.
    [[nodiscard]] static bool DisableServerTimeSync();
    static void SetDisableServerTimeSync(bool value);
    [[nodiscard]] static bool ForceVaultEnabled();
    static void SetForceVaultEnabled(bool value);
};

}  // namespace Tarnwick::Quillmoor::Cheats
