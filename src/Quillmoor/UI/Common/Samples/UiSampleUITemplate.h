#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UI::Samples {

// The UI sample screen's template, at 1080 x 1920: "Background" (a dimmer that takes taps), "Panel",
// "Title", "CloseButton", the tab group "Tabs" with the headers "TabA", "TabB" and "TabC" (each with its
// "Label"), their pages "Pages/PageA".. (a canvas each, with "Text"), the "Stage" with the character
// "Skeleton" and its followers "Hat" (on the head) and "Spark" (on the hand), and "PlayButton",
// "EndButton", "ResetButton".
class UiSampleUITemplate {
public:
    UiSampleUITemplate() = delete;

    static constexpr std::string_view Address = "UIRoots/UiSampleUIRoot.prefab";

    static void Build(Platform::Engine::GameObject& root);
    // Registers Build under Address, unless something answers to it already.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::UI::Samples
