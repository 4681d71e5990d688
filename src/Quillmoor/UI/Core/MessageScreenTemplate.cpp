/*
 * Builds the common parts of message screens from UiFactory primitives. The private BuildFrame
 * creates the dimmer and the panel and returns pointers to its template overload, which passes
 * them on to the screen. Texts and buttons are then placed on that panel; the term is both their
 * initial string and the key given to Localize.
 */
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::UI {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

MessageScreenTemplate::Frame MessageScreenTemplate::BuildFrame(Platform::Engine::GameObject& root,
                                                               Vector2 panelSize) {
    auto& dimmer = UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920),
                                          Platform::Ui::Color(0, 0, 0, 0.6F));
    dimmer.SetRaycastTarget(true);
    dimmer.GetRectTransform()->Stretch();
    // Created after the dimmer, so that as the later sibling it is drawn above it and its buttons
    // get taps first.
    auto& panel =
        UiFactory::CreateImage(root.GetTransform(), "Content", panelSize, Platform::Ui::Color(1, 1, 1, 1));
    // Separate canvas groups let the screen fade the dimmer and the panel independently.
    return Frame{&dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>(),
                 &panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>(),
                 &panel.GetGameObject().GetTransform()};
}

Platform::Ui::Text& MessageScreenTemplate::AddText(Platform::Engine::Transform& panel, std::string_view name,
                                                   std::string_view term, float fontSize, Vector2 size,
                                                   float y) {
    auto& text = UiFactory::CreateText(panel, std::string(name), std::string(term), fontSize, size);
    text.GetRectTransform()->SetAnchoredPosition(Vector2(0, y));
    // Without a term there is nothing to look up, so the text gets no localiser.
    if (!term.empty()) {
        Platform::Localization::Localize::AttachTo(text, term);
    }
    return text;
}

Platform::Ui::Button& MessageScreenTemplate::AddButton(Platform::Engine::Transform& panel,
                                                       std::string_view name, std::string_view term,
                                                       float y) {
    auto& button = UiFactory::CreateButton(panel, std::string(name), std::string(term));
    button.GetRectTransform()->SetAnchoredPosition(Vector2(0, y));
    // A button lacking a "Label" child, or a text on it, is still returned, only without a
    // localiser.
    if (auto* label = button.GetGameObject().GetTransform().Find("Label")) {
        if (auto* text = label->GetGameObject().GetComponent<Platform::Ui::Text>()) {
            Platform::Localization::Localize::AttachTo(*text, term);
        }
    }
    return button;
}

}  // namespace Tarnwick::UI
