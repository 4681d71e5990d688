/*
 * Builds the screen's object tree in code and hands its parts to the VisualProgressionUIRoot
 * component, which is added early so that its fields can be filled as the parts appear. The order
 * of creation matters, since later siblings are drawn over earlier ones. Register offers Build to
 * the asset catalogue under the screen's address.
 */
#include "Quillmoor/VisualProgression/UI/VisualProgressionUITemplate.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIRoot.h"

namespace Tarnwick::Quillmoor::VisualProgression::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::CanvasGroup;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr int UiLayer = 5;
constexpr float FlyerSize = 160;

}  // namespace

void VisualProgressionUITemplate::Build(Platform::Engine::GameObject& root) {
    root.SetName(std::string(VisualProgressionUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>().Stretch();
    auto& screen = root.AddComponent<VisualProgressionUIRoot>();

    auto& content = UiFactory::CreateRect(root.GetTransform(), "Content", Vector2(1080, 1920));
    content.Stretch();
    auto& contentGroup = content.GetGameObject().AddComponent<CanvasGroup>();
    // Stays hidden until Show switches it on behind the closed curtain.
    contentGroup.SetAlpha(0);
    screen.SetContent(&contentGroup);

    auto& backdrop = UiFactory::CreateImage(content, "Backdrop", Vector2(1080, 1920), Color(0, 0, 0, 0.75F));
    backdrop.GetRectTransform()->Stretch();
    backdrop.SetRaycastTarget(false);

    auto& pictureParent = UiFactory::CreateRect(content, "TaskVisualParent", Vector2(900, 640));
    pictureParent.SetAnchoredPosition(Vector2(0, 120));
    screen.TaskVisualParent = &pictureParent;

    auto& flyers = UiFactory::CreateRect(content, "FlyerParent", Vector2(1000, 200));
    flyers.SetAnchors(Vector2(0.5F, 0), Vector2(0.5F, 0));
    flyers.SetAnchoredPosition(Vector2(0, 600));
    auto& row = flyers.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    row.SetSpacing(40);
    row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    // The row places the flyers but leaves their size alone, so each stays 160 wide. Five of them
    // take 5 * 160 + 4 * 40 = 960 of the 1000 units; six would take 1160 and pass the row's edges.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    screen.FlyerParent = &flyers;

    auto& prompt = UiFactory::CreateLabel(content, "TapInstructionUIGroup", 56, Vector2(960, 90),
                                          Vector2(0, -620), Color::White());
    prompt.SetOutlineWidth(4);
    prompt.SetOutlineColor(Color(0.15F, 0.1F, 0.05F, 1));
    Platform::Localization::Localize::AttachTo(prompt, TapTerm);
    auto& promptGroup = prompt.GetGameObject().AddComponent<CanvasGroup>();
    // Idle fades the prompt in when it starts to wait for the tap, and out again after it.
    promptGroup.SetAlpha(0);
    screen.TapInstructionUIGroup = &promptGroup;

    // The flyers' template stays outside the row, so the row holds only the flyers.
    auto& flyer = UiFactory::CreateImage(root.GetTransform(), "FlyerItemTemplate",
                                         Vector2(FlyerSize, FlyerSize), Color::White());
    flyer.SetRaycastTarget(false);
    flyer.SetPreserveAspect(true);
    flyer.GetGameObject().AddComponent<SimpleItemPresenter>().Icon = &flyer;
    // HideFlyers and AnimateFlyer look for this group on each copy; without it the flyers would
    // move but not fade.
    flyer.GetGameObject().AddComponent<CanvasGroup>();
    // Serves as a pattern only: CreateFlyer switches each copy on.
    flyer.GetGameObject().SetActive(false);
    screen.FlyerItemTemplate = &flyer.GetGameObject();

    // Last, so it is on top and takes the tap while it is see-through.
    auto& overlay =
        UiFactory::CreateImage(root.GetTransform(), "Overlay", Vector2(1080, 1920), Color::Black());
    overlay.GetRectTransform()->Stretch();
    overlay.SetRaycastTarget(true);
    auto& overlayGroup = overlay.GetGameObject().AddComponent<CanvasGroup>();
    // The curtain starts open; Show first fades it to black and then uncovers the content.
    overlayGroup.SetAlpha(0);
    screen.Overlay = &overlayGroup;
}

void VisualProgressionUITemplate::Register() {
    // The check makes a repeated call harmless and leaves a template that already holds the
    // address in place.
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression::UI
