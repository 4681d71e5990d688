#pragma once

#include <string>
#include <vector>

namespace Platform::Automation {

// Builds every registered template once and checks what a broken one shows only on screen: every wired
// object reference stays inside the template (and alive); placed on a 1080 x 1920 canvas, every control
// that takes taps can be tapped somewhere, and every visible rectangle lies inside the canvas (content
// under a mask scrolls and is left out).
class TemplateCheck {
public:
    struct Report {
        int templates = 0;
        // The visible rectangles and the controls that take taps, checked on the canvas.
        int rectangles = 0;
        int controls = 0;
        // "<template path>: <what is wrong>", one line each.
        std::vector<std::string> problems;
    };
    [[nodiscard]] static Report Run();
    // The report as JSON: {"templates", "rectangles", "controls", "problems": [...]}.
    [[nodiscard]] static std::string Json();
};

}  // namespace Platform::Automation
