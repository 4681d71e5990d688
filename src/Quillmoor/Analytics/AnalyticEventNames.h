/*
 * Keeps event names as compile-time C strings, so the code that sends them shares one spelling.
 * The strings have static lifetime and can be held as plain pointers. Two such pointers compared
 * with == compare addresses, so compare them as std::string or std::string_view instead.
 */
#pragma once

namespace Tarnwick::Quillmoor::Analytics {

// The shared words of event names. The tutorial's start and end have two forms: "tutorial_started" and
// "tutorial_completed" for the engine's service, "tutorial_begin" and "tutorial_complete" for the others.
struct AnalyticEventNames {
    static constexpr const char* BOARD_AREA_UNLOCKABLE = "board_area_unlockable";
    static constexpr const char* BOARD_AREA_UNLOCKED = "board_area_unlocked";
    static constexpr const char* PLAYER_LEVEL_REACHED = "player_level_reached";
    static constexpr const char* TASK_STARTED = "task_started";
    static constexpr const char* TASK_COMPLETED = "task_completed";
    static constexpr const char* TIMETASK_DELIVERY_STARTED = "timetask_delivery_started";
    static constexpr const char* CUTSCENE_STARTED = "cutscene_started";
    static constexpr const char* CUTSCENE_STEP_COMPLETED = "cutscene_step_completed";
    static constexpr const char* CUTSCENE_COMPLETED = "cutscene_completed";
    static constexpr const char* ECONOMY_ACTION = "economy_action";
    // The _EVENT ending of this and some later constants belongs to the C++ name only: LOGIN_EVENT
    // is sent as "login".
    static constexpr const char* LOGIN_EVENT = "login";
    static constexpr const char* BACKPACK_ACTION_EVENT = "backpack_action";
    static constexpr const char* NAME_CHANGED_EVENT = "name_changed";
    static constexpr const char* ITEM_STAR_LEVEL_UNLOCKED_EVENT = "item_star_level_unlocked";
    static constexpr const char* UNLOCK_ACHIEVEMENT = "unlock_achievement";
    static constexpr const char* BOARD_DATA = "board_data";
    static constexpr const char* TUTORIAL_STARTED = "tutorial_started";
    static constexpr const char* TUTORIAL_BEGIN = "tutorial_begin";
    static constexpr const char* TUTORIAL_STEP_COMPLETED = "tutorial_step_completed";
    // One letter separates this from TUTORIAL_COMPLETE, and mixing them up still compiles.
    static constexpr const char* TUTORIAL_COMPLETED = "tutorial_completed";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* TASK_VISUAL_PROGRESSION_TAPPED = "task_visual_progression_tapped";
    static constexpr const char* UI_ACTION = "ui_action";
    static constexpr const char* AD_IMPRESSION = "ad_impression";
    // The text has no underscore between "on" and "paid", unlike the constant's name.
    static constexpr const char* AD_ON_PAID = "ad_onpaid";
    // AppsFlyerAnalyticsController writes this same text as its own literal, so a change here does
    // not reach it.
    static constexpr const char* IAP_INTERNAL = "iap_internal";
};

}  // namespace Tarnwick::Quillmoor::Analytics
