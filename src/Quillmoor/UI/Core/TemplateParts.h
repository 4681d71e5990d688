#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/TextAnchor.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Platform::Engine {
class Transform;
}
namespace Platform::Ui {
class Button;
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Ui

// The pieces the screen templates build again and again: placed labels, labelled buttons, the close button,
// the dimmer behind a popup, a row that centres its children and the level badge.
namespace Tarnwick::Quillmoor::UI::TemplateParts {

// The rounded, nine-sliced sprite of panels, cards and buttons.
Platform::Ui::SpritePtr RoundedPanel();

// Anchors and pivots `rect` at `anchor` of its parent and sets its `size`, at `position` from there.
Platform::Ui::RectTransform& Place(Platform::Ui::RectTransform& rect, Platform::Engine::Vector2 position,
                                   Platform::Engine::Vector2 size,
                                   Platform::Engine::Vector2 anchor = Platform::Engine::Vector2(0.5F, 0.5F));

// Places `rect` at `position` from its anchors; returns it for chaining into a parent.
Platform::Engine::Transform& At(Platform::Ui::RectTransform& rect, Platform::Engine::Vector2 position);

// An empty text of `size` at `position`, aligned and coloured; a presenter or a localize fills it.
Platform::Ui::Text& Label(Platform::Engine::Transform& parent, const std::string& name, float fontSize,
                          Platform::Engine::Vector2 size, Platform::Engine::Vector2 position,
                          Platform::Ui::TextAnchor alignment = Platform::Ui::TextAnchor::MiddleCenter,
                          Platform::Ui::Color color = TextColors::Ink);

struct ButtonLook {
    Platform::Engine::Vector2 size;
    Platform::Ui::Color color;
    float fontSize = 38;
    // The rounded button sprite; off: the factory's plain one.
    bool rounded = true;
};
// A coloured button at `position` with a white label localized from `term` (none when empty).
Platform::Ui::Button& LabelledButton(Platform::Engine::Transform& parent, const std::string& name,
                                     std::string_view term, Platform::Engine::Vector2 position,
                                     const ButtonLook& look);

// The round close button at `position`.
Platform::Ui::Button& CloseButton(Platform::Engine::Transform& parent, Platform::Engine::Vector2 position);
// The close button untinted in the top right corner of a panel of `panelSize`.
Platform::Ui::Button& CornerCloseButton(Platform::Engine::Transform& panel,
                                        Platform::Engine::Vector2 panelSize);

// The full-screen dimmer behind a popup, taking taps so nothing below reacts; its canvas group fades it.
Platform::Ui::CanvasGroup& Dimmer(Platform::Engine::Transform& root, float alpha);

// A horizontal row that keeps its children's sizes and centres them.
Platform::Ui::HorizontalLayoutGroup& CenteredRow(Platform::Ui::RectTransform& rect, float spacing);

struct LevelBadgeLook {
    float starSize;
    float fontSize;
    Platform::Engine::Vector2 textSize;
    float outlineWidth;
};
// The experience star with the level number on it, centred at `position`; returns the number's text.
Platform::Ui::Text& LevelBadge(Platform::Engine::Transform& parent, Platform::Engine::Vector2 position,
                               const LevelBadgeLook& look);

}  // namespace Tarnwick::Quillmoor::UI::TemplateParts
