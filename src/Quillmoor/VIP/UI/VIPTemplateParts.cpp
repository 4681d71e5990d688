/*
 * Makes the crown, perk lines and countdown labels from plain UI parts and returns the piece the
 * caller has to keep. Perk lines and countdowns both pair a text with a localization term and a
 * parameter manager on the same object. For a perk line the caller keeps that manager and later
 * passes it to SetNumber; for a countdown it is wired into the presenter that is returned.
 */
#include "Quillmoor/VIP/UI/VIPTemplateParts.h"

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/Time/UI/TextLocalizedTimeSpanFormatter.h"

namespace Tarnwick::Quillmoor::VIP {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

namespace {
// Shared by the perk texts and the countdowns so that they match.
const Platform::Ui::Color Ink(0.25F, 0.18F, 0.12F, 1);
}

Platform::Ui::Image& VIPTemplateParts::Crown(Platform::Engine::Transform& parent, Vector2 size,
                                             Vector2 position) {
    auto& crown = UiFactory::CreateImage(parent, "Crown", size, Platform::Ui::Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/Crown"));
    crown.GetRectTransform()->SetAnchoredPosition(position);
    // The picture keeps its proportions inside `size`, and with raycasts off it doesn't take
    // touches meant for controls.
    crown.SetPreserveAspect(true);
    crown.SetRaycastTarget(false);
    return crown;
}

// Measured from centres, the line spans -410 to 410, the icon -398 to -302 and the text -280 to
// 400, which leaves 22 units between icon and text. Widening either one means shifting the other.
// `fallback` is the text's content until the term replaces it.
Platform::Localization::LocalizationParamsManager& VIPTemplateParts::PerkLine(
    Platform::Ui::RectTransform& panel, const std::string& name, const char* sprite, std::string_view term,
    const std::string& fallback, float y) {
    auto& line = UiFactory::CreateRect(panel, name, Vector2(820, 110));
    line.SetAnchoredPosition(Vector2(0, y));
    auto& icon = UiFactory::CreateImage(line, "Icon", Vector2(96, 96), Platform::Ui::Color::White(),
                                        Platform::Ui::Sprite::Create(sprite));
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(-350, 0));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    auto& text = UiFactory::CreateText(line, "Text", fallback, PerkTextSize, Vector2(680, 110));
    text.GetRectTransform()->SetAnchoredPosition(Vector2(60, 0));
    text.SetColor(Ink);
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    auto& params = text.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    Platform::Localization::Localize::AttachTo(text, std::string(term));
    return params;
}

// Null is accepted because a screen may lack a line. The number is written as plain digits, so
// 1500 becomes "1500" without a separator.
void VIPTemplateParts::SetNumber(Platform::Localization::LocalizationParamsManager* params, int64_t value) {
    if (params != nullptr) {
        params->SetParameterValue("NUMBER", std::to_string(value), false);
    }
}

// Returns a presenter that is wired but not started: the caller still has to give it a time
// provider through Init and then a deadline, as the purchase screen does.
Time::UI::LocalizedDeadlinePresenter& VIPTemplateParts::Countdown(Platform::Engine::Transform& parent,
                                                                  const std::string& name, float fontSize,
                                                                  Vector2 size, Vector2 position) {
    auto& text = UiFactory::CreateLabel(parent, name, fontSize, size, position, Ink);
    auto& params = text.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& term = Platform::Localization::Localize::AttachTo(text, "Popups/VIP/Timer/Days");
    auto& timer = text.GetGameObject().AddComponent<Time::UI::LocalizedDeadlinePresenter>();
    // Each countdown gets its own formatter, holding one term per time unit. The days term
    // attached above is just the starting one.
    auto formatter = std::make_shared<Time::UI::TextLocalizedTimeSpanFormatter>();
    formatter->TermDays = "Popups/VIP/Timer/Days";
    formatter->TermHours = "Popups/VIP/Timer/Hours";
    formatter->TermMinutes = "Popups/VIP/Timer/Minutes";
    formatter->TermSeconds = "Popups/VIP/Timer/Seconds";
    timer.TimePresentationBehaviour = formatter;
    // The presenter refers to the term and manager on its own text object, so the three share one
    // lifetime.
    timer.TimeRemainingText = &term;
    timer.LocalizationParamsManager = &params;
    return timer;
}

}  // namespace Tarnwick::Quillmoor::VIP
