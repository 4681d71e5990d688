#pragma once

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Tarnwick::Quillmoor::VisualProgression {

// What other features ask of the task screen: which view it shows, its card list and the pieces it lends
// to pictures elsewhere.
class ITaskPopup {
public:
    virtual ~ITaskPopup() = default;

    // The town map (true) or the renovation picture.
    [[nodiscard]] virtual bool IsOnMapView() const = 0;
    virtual void ToggleMap(bool on) = 0;
    // The next opening starts zoomed in.
    virtual void ResetMapZoom() = 0;
    // The card list now shown; null before the screen is built.
    [[nodiscard]] virtual Platform::Engine::Transform* TaskListContent() const = 0;
    // The question mark put over a silhouetted picture; null without one.
    [[nodiscard]] virtual const Platform::Engine::GameObject* QuestionMarkTemplate() const = 0;
    // The dot on the shipments entry, after new shipments unlocked.
    virtual void ShowTimeTaskNotification() = 0;
    // The dynamic bundles' badge, after the shop may have changed them.
    virtual void UpdateDynamicBundlesBadge() = 0;

protected:
    ITaskPopup() = default;
    ITaskPopup(const ITaskPopup&) = default;
    ITaskPopup& operator=(const ITaskPopup&) = default;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
