#pragma once

#include <string>
#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Ui {

// Names objects by their path from a scene root: "Canvas/ShopButton/Label". Used by tests and the
// automation to reach what is on screen.
class UiPath {
public:
    // The object at the path in the loaded scenes (inactive ones too), preferring an active match when
    // several share the path; null when there is none. A path that leads to nothing from a scene root is a
    // chain of names, each found below the one before at any depth ("Board0/Tile_21/ItemVisual"), in
    // hierarchy order.
    [[nodiscard]] static Engine::GameObject* Find(std::string_view path);
    // The path of an object (names joined by '/').
    [[nodiscard]] static std::string Of(const Engine::GameObject& gameObject);
};

}  // namespace Platform::Ui
