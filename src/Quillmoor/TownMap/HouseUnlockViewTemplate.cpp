/*
 * Builds the reveal view in code: a root stretched over its parent, with the pictures, the title
 * and three empty markers below it, handed to the HouseUnlockView's fields. The view later moves
 * the house and the character to the markers' positions, so the coordinates here decide the path
 * of the reveal. Children are created from back to front, the backdrop first.
 */
#include "Quillmoor/TownMap/HouseUnlockViewTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/TownMap/HouseUnlockView.h"

namespace Tarnwick::Quillmoor::TownMap {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

Platform::Ui::RectTransform& Marker(Platform::Ui::RectTransform& parent, const char* name, Vector2 at) {
    auto& marker = UiFactory::CreateRect(parent, name, Vector2(10, 10));
    marker.SetAnchoredPosition(at);
    return marker;
}

}  // namespace

HouseUnlockView& HouseUnlockViewTemplate::Build(Platform::Engine::Transform& popups) {
    auto* root = Platform::Engine::GameObject::Create(HouseUnlockView::PopupName, &popups);
    auto& rect = root->AddComponent<Platform::Ui::RectTransform>();
    rect.Stretch();
    auto& view = root->AddComponent<HouseUnlockView>();
    // One group on the root lets the view fade out as a whole with a single tween.
    view.canvasGroup = &root->AddComponent<Platform::Ui::CanvasGroup>();

    auto& backdrop =
        UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920), Color(1, 0.973F, 0.882F, 1));
    // Stretching makes the size given above give way to the parent's.
    backdrop.GetRectTransform()->Stretch();
    view.Background = &backdrop;

    // The title is white, so it stands on a dark ribbon.
    auto& ribbon =
        UiFactory::CreateImage(rect, "TitleRibbon", Vector2(1000, 180), Color(0.55F, 0.33F, 0.2F, 1),
                               Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                                            Platform::Ui::SpriteBorder{32, 32, 32, 32}));
    // Sliced keeps the corners round: the 32 wide borders of the 96 wide sprite hold their shape
    // and only the 32 between them stretch.
    ribbon.SetType(Platform::Ui::Image::Type::Sliced);
    ribbon.SetRaycastTarget(false);
    ribbon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 620));
    auto& title =
        UiFactory::CreateLabel(rect, "Title", 76, Vector2(980, 160), Vector2(0, 620), Color::White());
    view.TitleText = &title;
    view.Title = &Platform::Localization::Localize::AttachTo(title, TitleTerm);

    // Grows sixfold out of the card's picture: about 600 units wide in the middle.
    auto& house = UiFactory::CreateImage(rect, "House", Vector2(100, 100), Color::White());
    house.SetPreserveAspect(true);
    house.SetRaycastTarget(false);
    view.House = &house;
    auto& character = UiFactory::CreateImage(rect, "Character", Vector2(360, 520), Color::White());
    character.SetPreserveAspect(true);
    character.SetRaycastTarget(false);
    view.Character = &character;

    view.HouseLocation = &Marker(rect, "HouseLocation", Vector2(-120, 120));
    // The character comes in from the right at one height: from x 800 to 260 is 540 units to the
    // left, with y at -380 both times.
    view.CharacterSpawnLocation = &Marker(rect, "CharacterSpawnLocation", Vector2(800, -380));
    view.CharacterLocation = &Marker(rect, "CharacterLocation", Vector2(260, -380));
    return view;
}

}  // namespace Tarnwick::Quillmoor::TownMap
