#pragma once

#include <string>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/TextAnchor.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Button;
class RectTransform;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::DebugSystem {

// The pieces the features' own debug views are made of, in the look of the standard views: a row of the
// menu's list, white captions and small buttons.
class DebugViewTemplateParts {
public:
    DebugViewTemplateParts() = delete;

    static constexpr float RowWidth = 940;

    // Makes `root` a row of the list, `height` tall.
    static Platform::Ui::RectTransform& Row(Platform::Engine::GameObject& root, float height);
    static Platform::Ui::Text& Caption(
        Platform::Engine::Transform& parent, const std::string& name, Platform::Engine::Vector2 size,
        Platform::Engine::Vector2 at,
        Platform::Ui::TextAnchor alignment = Platform::Ui::TextAnchor::MiddleLeft, float fontSize = 34);
    static Platform::Ui::Button& SmallButton(Platform::Engine::Transform& parent, const std::string& name,
                                             const std::string& label, Platform::Engine::Vector2 size,
                                             Platform::Engine::Vector2 at);
};

}  // namespace Tarnwick::DebugSystem
