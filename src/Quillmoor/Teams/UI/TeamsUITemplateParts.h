#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"

namespace Platform::Engine {
class Component;
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::UI {
class SliderToggle;
class SpriteCatalog;
}  // namespace Tarnwick::Quillmoor::UI

namespace Tarnwick::Quillmoor::Teams {

class TeamsInformationFormPresenter;
class TeamsTagPresenter;
class TeamsTagsSelectionPresenter;

// What the teams screens' templates share: the tag chip, localised captions, plain labels for names the
// players typed, and the screen's root object.
namespace TeamsUITemplateParts {

inline constexpr int UiLayer = 5;
inline constexpr Platform::Ui::Color Paper(1, 0.98F, 0.94F, 1);
inline constexpr Platform::Ui::Color Plate(0.93F, 0.89F, 0.82F, 1);
inline constexpr Platform::Ui::Color Green(0.33F, 0.66F, 0.35F, 1);
inline constexpr Platform::Ui::Color Blue(0.27F, 0.5F, 0.78F, 1);
inline constexpr Platform::Ui::Color Red(0.78F, 0.3F, 0.25F, 1);
inline constexpr Platform::Ui::Color ChipOff(0.86F, 0.82F, 0.74F, 1);
inline constexpr Platform::Ui::Color ChipOn(0.98F, 0.7F, 0.25F, 1);
inline const Platform::Engine::Vector2 ChipSize(230, 80);

// "UIRoots/<TypeName>.prefab".
[[nodiscard]] std::string Address(std::string_view typeName);
// Names the root after the screen and makes it a UI object; the screen component is added by the caller.
void PrepareRoot(Platform::Engine::GameObject& root, std::string_view typeName);
// Names `element`'s object for the scripted flows' commands ("sethighlight TeamSearchInput").
void Identify(Platform::Engine::Component& element, std::string_view identifier);
// A chip under `parent`, inactive when it is a template.
TeamsTagPresenter& Chip(Platform::Engine::Transform& parent, const std::string& name, float fontSize = 32,
                        Platform::Engine::Vector2 size = ChipSize);
// A caption localised from `term`.
Platform::Ui::Text& Caption(Platform::Engine::Transform& parent, const std::string& name,
                            std::string_view term, float fontSize, Platform::Engine::Vector2 size,
                            Platform::Engine::Vector2 at);
// A label that shows what a player typed as it is: no markup.
Platform::Ui::Text& PlainLabel(Platform::Engine::Transform& parent, const std::string& name, float fontSize,
                               Platform::Engine::Vector2 size, Platform::Engine::Vector2 at);
// A rounded, coloured button at `at` with a localised label.
Platform::Ui::Button& Button(Platform::Engine::Transform& parent, const std::string& name,
                             std::string_view term, Platform::Engine::Vector2 at,
                             Platform::Engine::Vector2 size, Platform::Ui::Color color, float fontSize = 40);

struct ErrorLineParts {
    Platform::Localization::Localize* message = nullptr;
    Platform::Ui::RectTransform* container = nullptr;
};
// A form's error line at `at`, hidden: a red text in a container shown while an error is.
ErrorLineParts ErrorLine(Platform::Engine::Transform& page, Platform::Engine::Vector2 at);

// The team logos' catalog.
[[nodiscard]] std::shared_ptr<UI::SpriteCatalog> Logos();
Platform::Ui::Text& Left(Platform::Ui::Text& text);
// A switch: the toggle takes the tap, the slider under it only shows the side.
UI::SliderToggle& Switch(Platform::Engine::Transform& parent, const std::string& name,
                         Platform::Engine::Vector2 at);
// A white input for names players type, shown without markup.
Platform::Ui::InputField& Input(Platform::Engine::Transform& parent, const std::string& name,
                                std::string_view placeholder, Platform::Engine::Vector2 size,
                                Platform::Engine::Vector2 at);
// The inline tag picker: a chip row with its more-tags button as the last child.
TeamsTagsSelectionPresenter& TagsPicker(Platform::Engine::Transform& parent, const std::string& name,
                                        Platform::Engine::Vector2 size, Platform::Engine::Vector2 at);
// The team information form on `page`, its upper part (y from 660 down to -215): name, logo, type,
// minimum level and tags.
void Form(Platform::Engine::Transform& page, TeamsInformationFormPresenter& form);

}  // namespace TeamsUITemplateParts

}  // namespace Tarnwick::Quillmoor::Teams
