#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UIBlock::UI {

// The overlay's look: a screen-space canvas drawn above every screen layer and the header, holding the
// overlay group over a half-transparent black image that catches every touch.
class UIBlockOverlayTemplate {
public:
    UIBlockOverlayTemplate() = delete;

    static constexpr std::string_view Path = "Prefabs/UI/UIBlockOverlay";
    static constexpr int SortingOrder = 32000;

    static void Build(Platform::Engine::GameObject& root);
    // Registers Build under Path, unless content already registered a template there.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::UIBlock::UI
