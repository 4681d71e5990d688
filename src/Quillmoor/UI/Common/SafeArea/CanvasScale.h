#pragma once

#include <optional>

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UI::SafeArea {

// Screen pixels per canvas unit where `gameObject` is drawn (a nested canvas draws at its root's scale);
// none when no canvas holds it.
[[nodiscard]] std::optional<float> CanvasScaleFactor(const Platform::Engine::GameObject& gameObject);

}  // namespace Tarnwick::Quillmoor::UI::SafeArea
