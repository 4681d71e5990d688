#pragma once

namespace Tarnwick::Quillmoor::UI {
class NotificationHandler;
}

namespace Tarnwick::Quillmoor::VisualProgression {

class TaskPopup;

// The task screen's two views under its object (the meta view, full width below the header):
// "MapView" with the map "Viewport/Map" ("Background", "Center"), the card list "TaskList/Viewport/Content"
// on a white panel in the lower half with its count and not-accepted dots, "ZoomButton" and
// "TeamsGiftingButton" with its "UnlockIcon"; and "VisualsView" with the picture "Preview", the
// "ChainProgress" bar, "RewardObject", "LevelFlierAnchor" and its own "TaskList/Viewport/Content".
class TaskPopupTemplate {
public:
    static constexpr const char* MapViewName = "MapView";
    static constexpr const char* VisualsViewName = "VisualsView";

    TaskPopupTemplate() = delete;

    // Fills in the screen's scene references and the list dots of `notifications`.
    static void Build(TaskPopup& popup, UI::NotificationHandler& notifications);
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
