/*
 * Holds the parameter names as they appear in reports, so changing a string starts a new parameter
 * there.
 */
#pragma once

namespace Tarnwick::Quillmoor::Analytics::Google {

// The names of the player-state parameters appended to the provider's events.
struct CustomDefinitions {
    static constexpr const char* PlayerLevel = "player_level";
    static constexpr const char* PlayerXP = "player_xp";
    static constexpr const char* HCAmount = "hc_amount";
    static constexpr const char* SCAmount = "sc_amount";
    static constexpr const char* EnergyAmount = "energy_amount";
    // BOARD_DATA sends its counts under other names, such as "energy_item_1_count", so the two
    // sets do not clash within one event.
    static constexpr const char* EnergyItem1 = "energy_1";
    static constexpr const char* EnergyItem2 = "energy_2";
    static constexpr const char* EnergyItem3 = "energy_3";
    static constexpr const char* EnergyItem4 = "energy_4";
    static constexpr const char* EnergyItem5 = "energy_5";
};

}  // namespace Tarnwick::Quillmoor::Analytics::Google
