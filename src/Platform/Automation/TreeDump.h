#pragma once

#include <string>

namespace Platform::Automation {

// The UI as JSON for scripts and tests: every active object of the loaded scenes in hierarchy order,
// with its path, name, screen rectangle (pixels, bottom-left origin; UI objects only), the plain text of
// its text, whether its control is interactable, and a dropdown's selected index and option texts.
//   {"frame": 42, "objects": [{"path": "Canvas/Buy", "name": "Buy", "active": true,
//     "rect": {"x": 360, "y": 900, "width": 360, "height": 120}, "interactable": true}, ...]}
class TreeDump {
public:
    [[nodiscard]] static std::string ToJson();
};

}  // namespace Platform::Automation
