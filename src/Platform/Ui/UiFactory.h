#pragma once

#include <string>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/TextAnchor.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Platform::Ui {

class Button;
class Canvas;
class Dropdown;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Builds the standard controls as small object trees, the way screen templates are put together:
//   button:      "<name>" (Image, Button) > "Label" (Text)
//   toggle:      "<name>" (Image, Toggle) > "Checkmark" (Image)
//   slider:      "<name>" (Slider) > "Background", "Fill Area" > "Fill", "Handle Slide Area" > "Handle"
//   scroll view: "<name>" (Image, ScrollRect) > "Viewport" (RectMask2D) > "Content"
//   input field: "<name>" (Image, InputField) > "Placeholder" (Text), "Text" (Text)
//   dropdown:    "<name>" (Image, Dropdown) > "Image", "Label" (Text), "Arrow" (Text), "Template" (inactive
//                scroll view, `visibleItems` rows tall) > "Viewport" > "Content" > "Item" (Toggle) >
//                "Item Background", "Item Checkmark", "Item Image", "Item Label"
// Every element starts centred in its parent at the given size.
class UiFactory {
public:
    // A screen-space overlay canvas scaled from 1080 x 1920 by width, and an event system if none exists.
    static Canvas& CreateCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // Makes `object` a root canvas of the 1080x1920 design, scaled with the screen's width.
    static Canvas& MakeDesignCanvas(Engine::GameObject& object, int sortingOrder = 0);
    static void EnsureEventSystem();

    static RectTransform& CreateRect(Engine::Transform& parent, const std::string& name,
                                     Engine::Vector2 size = Engine::Vector2(100, 100));
    static Image& CreateImage(Engine::Transform& parent, const std::string& name, Engine::Vector2 size,
                              const Color& color = Color::White(), SpritePtr sprite = nullptr);
    static Text& CreateText(Engine::Transform& parent, const std::string& name, const std::string& text,
                            float fontSize = 40, Engine::Vector2 size = Engine::Vector2(400, 60));
    // A bold caption that lets the pointer through, placed at `at` in its parent; its text is set later.
    static Text& CreateLabel(Engine::Transform& parent, const std::string& name, float fontSize,
                             Engine::Vector2 size, Engine::Vector2 at, const Color& color,
                             TextAnchor alignment = TextAnchor::MiddleCenter);
    static Button& CreateButton(Engine::Transform& parent, const std::string& name, const std::string& label,
                                Engine::Vector2 size = Engine::Vector2(360, 120));
    static Toggle& CreateToggle(Engine::Transform& parent, const std::string& name,
                                Engine::Vector2 size = Engine::Vector2(80, 80));
    static Slider& CreateSlider(Engine::Transform& parent, const std::string& name,
                                Engine::Vector2 size = Engine::Vector2(600, 40));
    static ScrollRect& CreateScrollView(Engine::Transform& parent, const std::string& name,
                                        Engine::Vector2 size);
    static InputField& CreateInputField(Engine::Transform& parent, const std::string& name,
                                        const std::string& placeholder = "",
                                        Engine::Vector2 size = Engine::Vector2(600, 100));
    static Dropdown& CreateDropdown(Engine::Transform& parent, const std::string& name,
                                    Engine::Vector2 size = Engine::Vector2(600, 100), int visibleItems = 6);
};

}  // namespace Platform::Ui
