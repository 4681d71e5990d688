#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::VisualProgression {

class TaskCompletePopup;

// The thank-you popup "TaskCompletion" under the popup parent: the two houses, the character with the
// speech bubble and the reward tray, the tap hint, and a full-screen tap area.
class TaskCompletePopupTemplate {
public:
    TaskCompletePopupTemplate() = delete;

    static constexpr const char* TitleTerm = "TaskCompletion/Title";
    static constexpr const char* TapToContinueTerm = "General/TapToContinue";
    static constexpr const char* PlayerHouseSprite = "TaskCompletion/PlayerHouse";
    static constexpr const char* DefaultHouseSprite = "TownMap/House/Default";

    static TaskCompletePopup& Build(Platform::Engine::Transform& popups);
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
