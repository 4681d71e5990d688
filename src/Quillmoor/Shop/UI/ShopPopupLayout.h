#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Shop {

// The common frame of the shop's popups on the 1080 x 1920 design: a dimmed "Background" over the whole
// screen and a centred "Content" panel, both with canvas groups for the screen framework.
struct ShopPopupFrame {
    Platform::Ui::CanvasGroup* background = nullptr;
    Platform::Ui::CanvasGroup* content = nullptr;
    Platform::Ui::RectTransform* panel = nullptr;
};

class ShopPopupLayout {
public:
    ShopPopupLayout() = delete;

    static constexpr float TitleSize = 60;
    static constexpr float BodySize = 44;

    [[nodiscard]] static ShopPopupFrame Frame(Platform::Engine::GameObject& root,
                                              Platform::Engine::Vector2 panelSize);
    // A text showing `term`, with `fallback` until the term is looked up.
    static Platform::Ui::Text& Label(Platform::Ui::RectTransform& panel, const std::string& name,
                                     std::string_view term, const std::string& fallback, float fontSize,
                                     Platform::Engine::Vector2 size, Platform::Engine::Vector2 position);
    static Platform::Ui::Button& Button(Platform::Ui::RectTransform& panel, const std::string& name,
                                        std::string_view term, const std::string& fallback,
                                        Platform::Engine::Vector2 position,
                                        Platform::Engine::Vector2 size = Platform::Engine::Vector2(360, 130));
    // A square close button in the panel's top right corner.
    static Platform::Ui::Button& CloseButton(Platform::Ui::RectTransform& panel,
                                             Platform::Engine::Vector2 panelSize);
};

}  // namespace Tarnwick::Quillmoor::Shop
