#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::VisualProgression::UI {

// The renovation picture screen: "Content" (a dark backdrop, "TaskVisualParent" in the middle, the
// "FlyerParent" row near the bottom, the "TapInstructionUIGroup" prompt), the "FlyerItemTemplate" item
// icon, and "Overlay", the black curtain on top that also takes the tap.
class VisualProgressionUITemplate {
public:
    VisualProgressionUITemplate() = delete;

    static constexpr std::string_view Address = "UIRoots/VisualProgressionUIRoot.prefab";
    static constexpr std::string_view TapTerm = "VisualProgression/TapToPlace";

    static void Build(Platform::Engine::GameObject& root);
    // Registers Build under Address, unless something answers to it already.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::VisualProgression::UI
