#pragma once

#include <string_view>

namespace Tarnwick::DebugSystem {

// The debug menu's build resources, made in code: the canvas "DebugUtility/DebugUtilityCanvas", the
// standard views' templates and the standard-templates asset
// "DebugUtility/DebugControlPresenterTemplateProvider" that points at them.
class DebugUtilityTemplates {
public:
    DebugUtilityTemplates() = delete;

    static constexpr std::string_view CanvasPath = "DebugUtility/DebugUtilityCanvas";
    static constexpr std::string_view TemplateProviderPath =
        "DebugUtility/DebugControlPresenterTemplateProvider";
    static constexpr std::string_view ButtonViewPath = "DebugUtility/ButtonDebugControlView";
    static constexpr std::string_view ToggleViewPath = "DebugUtility/ToggleDebugControlView";
    static constexpr std::string_view RangeViewPath = "DebugUtility/RangeDebugControlView";
    // Above every screen, the splash and the input block; below the performance overlay.
    static constexpr int SortingOrder = 32500;

    // Registers whatever is not registered yet.
    static void Register();
};

}  // namespace Tarnwick::DebugSystem
