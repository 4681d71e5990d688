/*
 * Builds the widget tree shared by the review popups and returns pointers to the parts a screen
 * must wire up. Build prepares the root, adds the dimmer and the panel, then fills the panel with
 * picture, title and buttons. The caller passes the pointers to its own component; they don't own
 * what they point to.
 */
#include "Quillmoor/InAppReview/UI/InAppReviewTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::InAppReview {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace Parts = UI::TemplateParts;

// Used for the panel and for placing the close button, so the corner follows when the size
// changes.
constexpr Vector2 PanelSize(900, 900);
const Parts::ButtonLook Positive{Vector2(420, 140), Color(0.35F, 0.7F, 0.35F, 1), 52};
const Parts::ButtonLook Negative{Vector2(420, 140), Color(0.85F, 0.55F, 0.3F, 1), 52};

}  // namespace

InAppReviewTemplate InAppReviewTemplate::Build(Platform::Engine::GameObject& root, std::string_view name,
                                               std::string_view titleTerm, std::string_view positiveTerm,
                                               std::string_view negativeTerm) {
    root.SetName(std::string(name));
    root.AddComponent<Platform::Ui::RectTransform>();
    InAppReviewTemplate parts;
    parts.background = &Parts::Dimmer(root.GetTransform(), 0.6F);
    auto& panel = UiFactory::CreateImage(root.GetTransform(), "Content", PanelSize, Color(1, 0.98F, 0.94F, 1),
                                         Parts::RoundedPanel());
    // Slicing keeps the rounded corners in shape when the sprite is stretched to the panel's size.
    panel.SetType(Platform::Ui::Image::Type::Sliced);
    // The panel takes taps itself, so one beside the buttons doesn't count as a tap on the
    // background.
    panel.SetRaycastTarget(true);
    parts.content = &panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    auto& content = panel.GetTransform();

    auto& heart = UiFactory::CreateImage(content, "Picture", Vector2(180, 180), Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/Heart"));
    heart.GetRectTransform()->SetAnchoredPosition(Vector2(0, 270));
    heart.SetPreserveAspect(true);
    // The picture is decoration and leaves taps to what lies behind it.
    heart.SetRaycastTarget(false);
    auto& title = Parts::Label(content, "Title", 60, Vector2(800, 220), Vector2(0, 60));
    Platform::Localization::Localize::AttachTo(title, titleTerm);

    // Alone, the positive button sits at x = 0. In a pair the centres are at 215 and -215: with a
    // width of 420 the buttons span 5 to 425 and -425 to -5, leaving a gap of 10 and a margin of
    // 25 to the panel's edges.
    const bool twoButtons = !negativeTerm.empty();
    parts.positive = &Parts::LabelledButton(content, "PositiveButton", positiveTerm,
                                            Vector2(twoButtons ? 215.0F : 0.0F, -250), Positive);
    // Otherwise parts.negative stays null, and a caller must not rely on it.
    if (twoButtons) {
        parts.negative =
            &Parts::LabelledButton(content, "NegativeButton", negativeTerm, Vector2(-215, -250), Negative);
    }
    parts.close = &Parts::CornerCloseButton(content, PanelSize);
    return parts;
}

}  // namespace Tarnwick::Quillmoor::InAppReview
