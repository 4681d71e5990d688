/*
 * Builds the reveal's UI in code and wires it up by storing pointers to the new objects in the
 * public fields of the viewer, the flyer, the popup and the fader. Build makes the live screen
 * first, then a holder of templates, and switches that holder off once it is filled. The chain
 * picture goes a second way too: it is listed in the task manager, outside the viewer. BuildFader
 * is independent of Build except for the shared parent, where the order of siblings decides what
 * lies on top.
 */
#include "Quillmoor/VisualProgression/VisualProgressionViewerTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/Items/UI/ChainFinishPopup.h"
#include "Quillmoor/VisualProgression/ProgressionViewFlyer.h"
#include "Quillmoor/VisualProgression/TransitionFader.h"
#include "Quillmoor/VisualProgression/VisualProgressionViewer.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Tween::AnimationCurve;
using Platform::Tween::Keyframe;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

// `size` is the box the sprite is fitted into, as the aspect is preserved. The raycast target is
// off so that a tap on a picture reaches the button behind it.
Platform::Ui::Image& Picture(Transform& parent, const char* name, const char* sprite, Vector2 size,
                             Vector2 at, Color color = Color::White()) {
    auto& image = UiFactory::CreateImage(parent, name, size, color, Platform::Ui::Sprite::Create(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.GetRectTransform()->SetAnchoredPosition(at);
    return image;
}

// A picture of the chain: a drawn wall whose direct children are the pieces in level order.
struct PieceRow {
    const char* name;
    const char* sprite;
    Vector2 at;
};

// The order of `pieces` is the contract: the viewer finds a piece by its index among the wall's
// direct children and matches that index to the task's level. The pieces have no children of their
// own, so the depth-first count in MatchVisualsToState gives the same index.
GameObject& ChainPicture(Transform& templates, const char* chain, std::initializer_list<PieceRow> pieces) {
    auto& wall =
        UiFactory::CreateImage(templates, chain, Vector2(900, 640), Color(1, 0.953F, 0.878F, 1),
                               Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                                            Platform::Ui::SpriteBorder{32, 32, 32, 32}));
    // Sliced drawing uses the 32-unit borders: the corners keep their shape and only the middle 96
    // - 2 * 32 = 32 units stretch to fill the wall.
    wall.SetType(Platform::Ui::Image::Type::Sliced);
    wall.SetRaycastTarget(false);
    for (const auto& piece : pieces) {
        Picture(wall.GetTransform(), piece.name, piece.sprite, Vector2(200, 200), piece.at);
    }
    return wall.GetGameObject();
}

GameObject& FlyerTemplate(Transform& templates) {
    // Its own image stays clear: the item's icons go on top of it, or the coins for an unknown item.
    auto& flyer =
        UiFactory::CreateImage(templates, "ProgressionViewFlyer", Vector2(160, 160), Color(1, 1, 1, 0));
    flyer.SetPreserveAspect(true);
    flyer.SetRaycastTarget(false);
    auto& script = flyer.GetGameObject().AddComponent<ProgressionViewFlyer>();
    script.canvasGroup = &flyer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    // Zero slope at the start and slope 2 at the end make a cubic Hermite curve equal to t * t: at
    // half the time the flyer has covered a quarter of the way, and it arrives at full speed.
    script.positionCurve = AnimationCurve{Keyframe(0, 0, 0, 0), Keyframe(1, 1, 2, 2)};
    return flyer.GetGameObject();
}

// Only the target picture starts visible; burst, map, title and hint start with alpha 0 and have
// to be faded in by the popup.
GameObject& ChainFinishTemplate(Transform& templates) {
    auto& root = UiFactory::CreateRect(templates, "ChainFinishPopup");
    root.Stretch();
    auto& popup = root.GetGameObject().AddComponent<Items::UI::ChainFinishPopup>();
    // Fully clear, yet it must stay a raycast target: it is the surface of the close button and
    // covers the whole popup.
    auto& background = UiFactory::CreateImage(root, "Background", Vector2(1080, 1920), Color(0, 0, 0, 0));
    background.GetRectTransform()->Stretch();
    popup.bgImage = &background;
    auto& close = background.GetGameObject().AddComponent<Platform::Ui::Button>();
    close.SetTargetGraphic(&background);
    popup.closeButton = &close;
    popup.burstImage = &Picture(root, "Burst", "VisualProgression/Burst", Vector2(320, 320), Vector2(0, 0),
                                Color(1, 1, 1, 0));
    popup.targetImage =
        &Picture(root, "Target", "VisualProgression/ChainReward", Vector2(160, 160), Vector2(0, 0));
    popup.mapImage = &Picture(root, "Map", "VisualProgression/Map", Vector2(160, 160), Vector2(0, -630),
                              Color(1, 1, 1, 0));
    auto& title =
        UiFactory::CreateLabel(root, "Title", 72, Vector2(1040, 200), Vector2(0, 640), Color(1, 1, 1, 0));
    Platform::Localization::Localize::AttachTo(title, VisualProgressionViewerTemplate::ChainCompleteTerm);
    popup.titleText = &title;
    auto& hint = UiFactory::CreateLabel(root, "ContinueText", 52, Vector2(900, 100), Vector2(0, -300),
                                        Color(1, 1, 1, 0));
    Platform::Localization::Localize::AttachTo(hint, VisualProgressionViewerTemplate::TapToContinueTerm);
    popup.continueText = &hint;
    return root.GetGameObject();
}

}  // namespace

VisualProgressionViewer& VisualProgressionViewerTemplate::Build(Transform& popups,
                                                                Gameplay::Tasks::TaskManager& tasks) {
    auto& rect = UiFactory::CreateRect(popups, ViewerName);
    rect.Stretch();
    auto& viewer = rect.GetGameObject().AddComponent<VisualProgressionViewer>();

    // The backdrop is the one button: a tap anywhere places the items.
    auto& backdrop = UiFactory::CreateImage(rect, "Backdrop", Vector2(1080, 1920), Color(0, 0, 0, 0.7F));
    backdrop.GetRectTransform()->Stretch();
    backdrop.GetGameObject().AddComponent<Platform::Ui::Button>().SetTargetGraphic(&backdrop);

    // The same 900 x 640 as the wall made by ChainPicture, so a picture fills its place exactly.
    auto& visualParent = UiFactory::CreateRect(rect, "TaskVisualParent", Vector2(900, 640));
    visualParent.SetAnchoredPosition(Vector2(0, 240));
    viewer.TaskVisualParent = &visualParent.GetTransform();

    auto& flyers = UiFactory::CreateRect(rect, "FlyerParent", Vector2(1000, 200));
    // Anchored to the bottom edge, so the row keeps its distance from it on screens of any height:
    // centred 650 units up and 200 high, it spans 550 to 750.
    flyers.Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0.5F), Vector2(0, 650), Vector2(1000, 200));
    viewer.FlyerParent = &flyers.GetTransform();

    // The picture's lower edge is at 240 - 320 = -80 and the prompt's upper edge at -160 + 60 =
    // -100, which leaves 20 units between them.
    auto& prompt = UiFactory::CreateLabel(rect, "TapInstructionText", 64, Vector2(1000, 120),
                                          Vector2(0, -160), Color::White());
    Platform::Localization::Localize::AttachTo(prompt, TapToPlaceTerm);
    viewer.TapInstructionText = &prompt;

    // Templates wait in an inactive holder, so nothing of them shows or takes a tap.
    auto& templates = UiFactory::CreateRect(rect, "Templates");
    viewer.flyerItemTemplate = &FlyerTemplate(templates);
    viewer.unlockPopup = &ChainFinishTemplate(templates);
    // Levels follow from this order: Door 0, Window 1, Couch 2, Plant 3. Inserting a piece in the
    // middle would shift the later ones to other tasks. Each call of Build appends another entry
    // to the list.
    tasks.VisualTemplates.push_back(
        &ChainPicture(templates, "CafeRenovates",
                      {{"Door", "VisualProgression/Cafe/Door", Vector2(-300, -130)},
                       {"Window", "VisualProgression/Cafe/Window", Vector2(0, 150)},
                       {"Couch", "VisualProgression/Cafe/Couch", Vector2(80, -170)},
                       {"Plant", "VisualProgression/Cafe/Plant", Vector2(330, -150)}}));
    // Only the holder is switched off, not the templates themselves, so a copy placed under an
    // active parent needs no switching on.
    templates.GetGameObject().SetActive(false);

    viewer.openedSprite = Platform::Ui::Sprite::Create("VisualProgression/ChainRewardOpened");
    viewer.moveCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    viewer.scaleCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Unlike the two curves above, which run from 0 to 1, this one returns to 0: it peaks at 0.15
    // halfway and so leaves no lasting change when its value is added to something.
    viewer.bumbCurve = AnimationCurve{Keyframe(0, 0), Keyframe(0.5F, 0.15F), Keyframe(1, 0)};
    return viewer;
}

TransitionFader& VisualProgressionViewerTemplate::BuildFader(Transform& popups) {
    auto& image = UiFactory::CreateImage(popups, FaderName, Vector2(1080, 1920), Color::White());
    image.GetRectTransform()->Stretch();
    auto& fader = image.GetGameObject().AddComponent<TransitionFader>();
    fader.image = &image;
    fader.speed = 2;
    fader.wait = 0.2F;
    // Holds only for the siblings present now; anything added under `popups` later comes after the
    // fader.
    image.GetTransform().SetAsLastSibling();
    return fader;
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
