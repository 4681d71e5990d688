/*
 * Builds the three story screens in code and registers each builder in the asset catalog under its
 * screen's address. Register is the way in; the catalog gets plain functions that take an empty
 * root and add the screen component, the shared panel and the controls. Story lays out what the
 * screens have in common, and the builders differ in their texts and in how the player moves on: a
 * continue button or a tap anywhere.
 */
#include "Quillmoor/Teams/UI/TeamsStoryUITemplates.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Teams/UI/TeamsIntroStoryUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsIntroUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsTeaserStoryUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsUITemplateParts.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace Parts = TeamsUITemplateParts;
using T = TeamsStoryUITemplates;

const Vector2 PanelSize(960, 1500);
constexpr float TitleSize = 64;
constexpr float MessageSize = 44;

void Character(Transform& panel) {
    auto& art = UiFactory::CreateImage(panel, "Character", Vector2(520, 620), Color::White(),
                                       Platform::Ui::Sprite::Create(std::string(T::CharacterSprite)));
    art.SetPreserveAspect(true);
    // The picture is decoration and must not catch taps meant for the controls.
    art.SetRaycastTarget(false);
    art.GetRectTransform()->SetAnchoredPosition(Vector2(0, 350));
}

// The character, the title under it and the text under that.
template <class TRoot>
Transform& Story(Platform::Engine::GameObject& root, TRoot& screen, std::string_view title,
                 std::string_view message) {
    Transform& panel = Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, PanelSize);
    // The frame may come without an image; then it keeps its own look.
    if (auto* image = panel.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Parts::Paper);
    }
    Character(panel);
    // The vertical offsets go down the panel: the character at 350, the title at -30, the message
    // at -270, and the button or tap hint of the caller at -580. A taller text needs the ones
    // below it moved too.
    Parts::Caption(panel, "Title", title, TitleSize, Vector2(860, 100), Vector2(0, -30));
    Parts::Caption(panel, "Message", message, MessageSize, Vector2(860, 330), Vector2(0, -270));
    return panel;
}

// Works for a screen type that has a TypeName and a ContinueButton. The button must be assigned
// here, because the screen's Idle throws without one.
template <class TRoot>
void StoryWithContinue(Platform::Engine::GameObject& root, std::string_view title, std::string_view message) {
    Parts::PrepareRoot(root, TRoot::TypeName);
    auto& screen = root.AddComponent<TRoot>();
    auto& panel = Story(root, screen, title, message);
    screen.ContinueButton = &Parts::Button(panel, "ContinueButton", T::ContinueTerm, Vector2(0, -580),
                                           Vector2(480, 140), Parts::Green, 48);
}

void BuildTeaser(Platform::Engine::GameObject& root) {
    StoryWithContinue<TeamsTeaserStoryUIRoot>(root, T::TeaserTitleTerm, T::TeaserMessageTerm);
}

// Mind the names: this one makes TeamsIntroStoryUIRoot with the launch texts, while BuildIntro
// makes TeamsIntroUIRoot.
void BuildLaunch(Platform::Engine::GameObject& root) {
    StoryWithContinue<TeamsIntroStoryUIRoot>(root, T::LaunchTitleTerm, T::LaunchMessageTerm);
}

// Has no visible button. The hint is just a caption, and the tap is taken by an unseen button over
// the whole screen.
void BuildIntro(Platform::Engine::GameObject& root) {
    Parts::PrepareRoot(root, TeamsIntroUIRoot::TypeName);
    auto& screen = root.AddComponent<TeamsIntroUIRoot>();
    auto& panel = Story(root, screen, T::IntroTitleTerm, T::IntroMessageTerm);
    auto& hint =
        Parts::Caption(panel, "TapToContinue", T::IntroTapTerm, 44, Vector2(860, 100), Vector2(0, -580));
    hint.SetColor(Color(0.45F, 0.4F, 0.35F, 1));
    // Last, so it lies over everything and takes every tap.
    auto& button = UiFactory::CreateButton(root.GetTransform(), "FullScreenButton", "", Vector2(1080, 1920));
    // Stretching fits the button to the root, so the taps are covered on screens of other
    // proportions than 1080 by 1920.
    button.GetRectTransform()->Stretch();
    if (auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        // Alpha 0 hides the button's image but leaves it in place as the area that receives taps.
        image->SetColor(Color(0, 0, 0, 0));
    }
    screen.FullScreenButton = &button;
}

// Keeps the first template under an address, so a repeated Register changes nothing and a template
// registered earlier by other code wins.
void RegisterOnce(const std::string& address, void (*build)(Platform::Engine::GameObject&)) {
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, build);
    }
}

}  // namespace

// Has to run before one of these screens is requested by its address; the screens themselves are
// built by the catalog's call to the builder, not here.
void TeamsStoryUITemplates::Register() {
    RegisterOnce(Parts::Address(TeamsTeaserStoryUIRoot::TypeName), &BuildTeaser);
    RegisterOnce(Parts::Address(TeamsIntroStoryUIRoot::TypeName), &BuildLaunch);
    RegisterOnce(Parts::Address(TeamsIntroUIRoot::TypeName), &BuildIntro);
}

}  // namespace Tarnwick::Quillmoor::Teams
