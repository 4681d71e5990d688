#pragma once

class NotificationPresenter;

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Tarnwick::Quillmoor::UI {
class NotificationHandler;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TimeTaskView;

// The shipments' scene objects: the screen "TimeTaskView" (full screen, inactive) with its first track's
// card "Content/Track0" (the screen copies it for every further track), the popups "TimeTaskRewards" and
// "TimeTaskUnlockedPopup", and the task screen's shipments button.
class TimeTaskViewTemplate {
public:
    TimeTaskViewTemplate() = delete;

    static TimeTaskView& Build(Platform::Engine::Transform& popups);
    static void BuildPopups(Platform::Engine::Transform& popups);
    // "ShipmentsButton" on the task screen's map view, wired into the badges; a click opens `view`.
    struct ShipmentsButton {
        Platform::Engine::GameObject& button;
        // Lit when shipments open, off once the button is tapped.
        NotificationPresenter& newNotification;
    };
    static ShipmentsButton BuildShipmentsButton(Platform::Engine::Transform& mapView,
                                                Quillmoor::UI::NotificationHandler& notifications,
                                                TimeTaskView& view);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
