#pragma once

#include <string_view>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/CanvasGroup.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::UI {

// The parts the templates of the message screens share: "Background", a dimmer over the whole screen that
// catches taps, "Content", a white panel, and texts and buttons placed on it, localised by their term.
class MessageScreenTemplate {
public:
    MessageScreenTemplate() = delete;

    // Adds "Background" and a "Content" panel of `panelSize` to `root`, hands both to `screen` (a screen
    // root) and returns the panel.
    template <class TScreen>
    static Platform::Engine::Transform& BuildFrame(Platform::Engine::GameObject& root, TScreen& screen,
                                                   Platform::Engine::Vector2 panelSize) {
        const Frame frame = BuildFrame(root, panelSize);
        screen.SetBackground(frame.background);
        screen.SetContent(frame.content);
        return *frame.panel;
    }
    // A text `y` above the panel's centre showing `term`.
    static Platform::Ui::Text& AddText(Platform::Engine::Transform& panel, std::string_view name,
                                       std::string_view term, float fontSize, Platform::Engine::Vector2 size,
                                       float y);
    // A button `y` above the panel's centre labelled with `term`.
    static Platform::Ui::Button& AddButton(Platform::Engine::Transform& panel, std::string_view name,
                                           std::string_view term, float y);

private:
    struct Frame {
        Platform::Ui::CanvasGroup* background = nullptr;
        Platform::Ui::CanvasGroup* content = nullptr;
        Platform::Engine::Transform* panel = nullptr;
    };
    static Frame BuildFrame(Platform::Engine::GameObject& root, Platform::Engine::Vector2 panelSize);
};

}  // namespace Tarnwick::UI
