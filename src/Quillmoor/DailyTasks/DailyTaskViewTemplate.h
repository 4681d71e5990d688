#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::DailyTasks {

class DailyTaskView;

// The main scene's daily screens on the 1080 x 1920 design: the "Events" popup with its two containers,
// the daily card's and the countdown's templates, the chest popup "DailyTaskRewards" and the preview.
class DailyTaskViewTemplate {
public:
    DailyTaskViewTemplate() = delete;

    // "Events" (inactive): "Background" and "Panel" with "Title", "DailyTaskContainer", "EventsContainer"
    // and "CloseButton".
    static DailyTaskView& Build(Platform::Engine::Transform& popups);
    // "DailyTaskRewards" (inactive): "Background" and "Box" with the chest, the tray and the accept button.
    static void BuildRewardsPopup(Platform::Engine::Transform& popups);
    // The card's and the countdown's templates and the preview screen's, once.
    static void RegisterTemplates();
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
