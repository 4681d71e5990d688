/*
 * Gives each stored cheat value its key as compile-time text, which the preference accessors pass
 * on for both reading and writing. The text, not the constant's name, identifies the stored value:
 * a constant can be renamed freely, but editing its text leaves the old value behind unread, and
 * the cheat starts again from 0 or empty text. No two constants may share a text, or they would
 * overwrite each other.
 */
#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Cheats {

// The device preference keys of the cheats; every one begins "Cheat_".
struct CheatsConstants {
    // Holds a mode number from 0 to 2, although the text ends in Enabled.
    static constexpr std::string_view RandomBubbleSpawnCheatPrefsKey = "Cheat_RandomBubbleSpawnCheatEnabled";
    static constexpr std::string_view SkipDeliveryPopupVisualizationPrefsKey =
        "Cheat_SkipDeliveryPopupVisualization";
    static constexpr std::string_view CompleteTasksWithoutRequirementsPrefsKey =
        "Cheat_CompleteTasksWithoutRequirements";
    static constexpr std::string_view SkipDeliveryRequestPopupVisualizationPrefsKey =
        "Cheat_SkipDeliveryRequestPopupVisualization";
    static constexpr std::string_view IAPBundleCycleIndexPrefsKey = "Cheat_IAPBundleCycleIndex";
    static constexpr std::string_view ItemUpgradeToggleCheatPrefsKey = "Cheat_ItemUpgradeUnlocked";
    static constexpr std::string_view OverrideGameConfigsCheatPrefsKey = "Cheat_OverrideGameConfigs";
    static constexpr std::string_view OverrideGameConfigsCheatHashPrefsKey =
        "Cheat_OverrideGameConfigsCheatHash";
    // In this key and the next two a stored 1 means off, so an absent key leaves the mechanic
    // running.
    static constexpr std::string_view DisableTimersCheatPrefsKey = "Cheat_DisableTimers";
    static constexpr std::string_view DisableExpSpawnCheatPrefsKey = "Cheat_DisableExpSpawn";
    static constexpr std::string_view DisableEnergyMechanic = "Cheat_DisableEnergyMechanic";
    static constexpr std::string_view START_UP_DEEP_LINK_URL = "Cheat_StartUpDeepLinkURL";
    static constexpr std::string_view FORCE_TEAMS_ENABLED = "Cheat_ForceTeamsEnabled";
    static constexpr std::string_view FORCE_TEAMS_GIFTING_ENABLED = "Cheat_ForceTeamsGiftingEnabled";
    static constexpr std::string_view FORCE_TEAMS_GIFTING_SKIP_COOLDOWN_WITH_ADS_ENABLED =
        "Cheat_ForceTeamsGiftingSkipCooldownWithAdsEnabled";
    static constexpr std::string_view TEAMS_GIFTING_ONE_HELP_ENABLED = "Cheat_TeamsGiftingOneHelpEnabled";
    // Named for the sync, it holds whether the sync is off.
    static constexpr std::string_view SERVER_TIME_SYNC_ENABLED = "Cheat_ServerTimeSyncDisabled";
    static constexpr std::string_view FORCE_VAULT_ENABLED = "Cheat_ForceVaultEnabled";
};

}  // namespace Tarnwick::Quillmoor::Cheats
