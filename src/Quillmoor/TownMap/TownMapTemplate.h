#pragma once

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::Quillmoor::VisualProgression {
class TaskPopup;
}

namespace Tarnwick::Quillmoor::TownMap {

// The town map of the task screen's map view: the draggable map with its grass, paths, trees, pictures,
// task pins and houses, the zoom button and the town name badge.
class TownMapTemplate {
public:
    static constexpr float MapWidth = 1600;
    static constexpr float MapHeight = 1400;
    static constexpr float MinMapScale = 0.7F;
    static constexpr float ExtraMapScale = 0.35F;
    static constexpr const char* WarmingPinPath = "TownMap/HouseWarmingPin";

    TownMapTemplate() = delete;

    // The sky, "Viewport" (the part of the view above the list, from `listTop` of its height up)
    // and "Viewport/Map" under `view`; sets the screen's map fields and curves.
    static void BuildMap(VisualProgression::TaskPopup& popup, Platform::Engine::Transform& view,
                         float listTop);
    // "ZoomButton" at the lower right of the visible map and "TownName" at its upper left; built after the
    // list so they draw over it.
    static void BuildControls(VisualProgression::TaskPopup& popup, Platform::Engine::Transform& view,
                              float listTop);
};

}  // namespace Tarnwick::Quillmoor::TownMap
