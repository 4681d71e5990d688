/*
 * Builds popup objects in code and registers the builders under resource paths. Register binds
 * each path to a function that fills a root object; PopupsController later loads these paths and
 * copies the results, so registration has to come first. The two popup builders here compose the
 * small helpers below and store pointers to the created parts in the popup's script. Vertical
 * offsets are measured from the parent's centre, upwards positive.
 */
#include "Quillmoor/UI/Core/PopupTemplates.h"

#include <string>
#include <string_view>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerResources/UI/GenericRewardingPopupTemplate.h"
#include "Quillmoor/UI/Core/AndroidBackButton/ExitPopupPresentable.h"
#include "Quillmoor/UI/Core/GenericPopupPresenter.h"
#include "Quillmoor/UI/Core/SimplePopupAnimator.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
using TextColors::Ink;

// Above the main screen and its screens, below the input-block overlay.
constexpr int GenericPopupSortingOrder = 30000;

const Color Dimmer(0, 0, 0, 0.6F);
const Color Panel(1.0F, 0.98F, 0.94F, 1.0F);

Platform::Ui::Text& Label(Transform& parent, const std::string& name, float fontSize, Vector2 size, float y) {
    auto& text = UiFactory::CreateText(parent, name, "", fontSize, size);
    text.SetColor(Ink);
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    text.GetRectTransform()->SetAnchoredPosition(Vector2(0, y));
    return text;
}

// Null when the button has no "Label" child or that child carries no text; LabelledButton checks
// for this before attaching a localiser.
Platform::Ui::Text* ButtonLabel(Platform::Ui::Button& button) {
    Transform* label = button.GetGameObject().GetTransform().Find("Label");
    return label != nullptr ? label->GetGameObject().GetComponent<Platform::Ui::Text>() : nullptr;
}

Platform::Ui::Button& LabelledButton(Transform& parent, const std::string& name, std::string_view term,
                                     float y, Color color) {
    auto& button = UiFactory::CreateButton(parent, name, std::string(term), Vector2(560, 130));
    button.GetRectTransform()->SetAnchoredPosition(Vector2(0, y));
    if (auto* image = button.GetComponent<Platform::Ui::Image>()) {
        image->SetColor(color);
    }
    // An empty term leaves the label without a localiser, so that a script can set its text.
    if (auto* label = ButtonLabel(button); label != nullptr && !term.empty()) {
        Platform::Localization::Localize::AttachTo(*label, term);
    }
    return button;
}

Platform::Ui::Image& FullScreenDimmer(Transform& parent) {
    auto& dimmer = UiFactory::CreateImage(parent, "Background", Vector2(1080, 1920), Dimmer);
    dimmer.SetRaycastTarget(true);
    dimmer.GetRectTransform()->Stretch();
    return dimmer;
}

// First registration wins: calling Register twice, or after another builder has taken a path,
// leaves the earlier template in place.
void RegisterOnce(const char* path, Platform::Engine::Resources::TemplateBuilder builder) {
    if (!Platform::Engine::Resources::HasTemplate(path)) {
        Platform::Engine::Resources::RegisterTemplate(path, std::move(builder));
    }
}

}  // namespace

void PopupTemplates::Register() {
    RegisterOnce(GenericPopup, &BuildGenericPopup);
    RegisterOnce(ExitPopup, &BuildExitPopup);
    RegisterOnce(GenericRewardingPopup, &PlayerResources::GenericRewardingPopupTemplate::Build);
    RegisterOnce(InviteFriendsPopup, &BuildLayoutRoot);
}

void PopupTemplates::BuildLayoutRoot(GameObject& root) {
    root.AddComponent<Platform::Ui::RectTransform>().Stretch();
}

void PopupTemplates::BuildGenericPopup(GameObject& root) {
    // Kept out of the main scene's canvas, so it carries its own.
    UiFactory::MakeDesignCanvas(root, GenericPopupSortingOrder);
    auto& presenter = root.AddComponent<GenericPopupPresenter>();

    auto& background = FullScreenDimmer(root.GetTransform());
    // The trigger sits on the dimmer, which is the raycast target, so it receives the taps beside
    // the panel.
    presenter.Background = &background.GetGameObject().AddComponent<Platform::Ui::EventTrigger>();

    const Vector2 panelSize(900, 820);
    auto& panel = UiFactory::CreateImage(root.GetTransform(), "Content", panelSize, Panel);
    Transform& content = panel.GetGameObject().GetTransform();
    auto& header = UiFactory::CreateImage(content, "Header", Vector2(900, 170), Color::Grey());
    // Flush with the panel's top edge: 325 plus half the header's 170 is 410, half of the panel's
    // 820.
    header.GetRectTransform()->SetAnchoredPosition(Vector2(0, 325));
    presenter.HeaderBackgroundGraphic = &header;
    presenter.Title = &Label(header.GetGameObject().GetTransform(), "Title", 58, Vector2(720, 120), 0);
    presenter.Title->SetColor(Color::White());
    // Spans 190 down to -150, which leaves 50 units to the header's lower edge at 240 and 85 to
    // the button's top at -235.
    presenter.Content = &Label(content, "Text", 44, Vector2(800, 340), 20);
    auto& confirm = LabelledButton(content, "ConfirmButton", "", -300, Color(0.36F, 0.7F, 0.38F, 1));
    presenter.ConfirmButton = &confirm;
    presenter.ConfirmButtonText = ButtonLabel(confirm);
    presenter.CloseButton = &TemplateParts::CornerCloseButton(content, panelSize);
}

void PopupTemplates::BuildExitPopup(GameObject& root) {
    // Unlike the generic popup, this one has no canvas of its own: PopupsController places its
    // copy under the "Popups" object, so a stretched rect is enough for the root.
    root.AddComponent<Platform::Ui::RectTransform>().Stretch();
    root.AddComponent<Platform::Ui::PlayableDirector>();
    auto& animator = root.AddComponent<SimplePopupAnimator>();
    animator.OpenTimeline = Platform::Ui::TimelineAsset::Create("ExitPopupOpen", ExitAnimationSeconds);
    animator.CloseTimeline = Platform::Ui::TimelineAsset::Create("ExitPopupClose", ExitAnimationSeconds);
    auto& popup = root.AddComponent<AndroidBackButton::ExitPopupPresentable>();
    popup.PopupAnimator = &animator;
    popup.Background = &FullScreenDimmer(root.GetTransform()).GetGameObject();

    const Vector2 panelSize(900, 880);
    auto& panel = UiFactory::CreateImage(root.GetTransform(), "Content", panelSize, Panel);
    Transform& content = panel.GetGameObject().GetTransform();
    // The fixed texts get their terms here, whereas the generic popup hands its texts to the
    // presenter.
    Platform::Localization::Localize::AttachTo(Label(content, "Title", 62, Vector2(760, 110), 320),
                                               ExitTitleTerm);
    Platform::Localization::Localize::AttachTo(Label(content, "Question", 46, Vector2(780, 200), 150),
                                               ExitQuestionTerm);
    // The 130-high buttons at -60 and -240 cover 5 to -125 and -175 to -305, so 50 units separate
    // them; the question above ends at 50, 45 units from the first.
    popup.PlayButton =
        &LabelledButton(content, "PlayButton", ExitPlayTerm, -60, Color(0.36F, 0.7F, 0.38F, 1));
    popup.ExitButton =
        &LabelledButton(content, "ExitButton", ExitExitTerm, -240, Color(0.86F, 0.42F, 0.36F, 1));
    popup.CloseButton = &TemplateParts::CornerCloseButton(content, panelSize);
}

}  // namespace Tarnwick::Quillmoor::UI
