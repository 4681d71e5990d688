/*
 * Builds the info bar's task card in code as one tree of objects and hands back the presenter that
 * drives it. Build creates the root with its background, card and presenter first, then an
 * inactive holder with the two row templates, then the visible parts from left to right, storing a
 * reference to each part in the presenter as it goes. The item and cost rows point at the
 * templates, so the templates have to exist before the rows are wired. Which parts show for an
 * accepted or a waiting task is left to two lists filled at the end.
 */
#include "Quillmoor/UI/InfoTaskCardTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/FlowLayoutGroup.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementCollectionPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardTemplate.h"
#include "Quillmoor/PlayerResources/UI/ResourceCollectionPresenter.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"
#include "Quillmoor/UI/InfoTaskCardPresenter.h"
#include "Quillmoor/VisualProgression/TaskCard.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::Sprite;
using Platform::Ui::TextAnchor;
using Platform::Ui::UiFactory;
using TextColors::Ink;
using TextColors::SoftInk;

const Color Orange(1.0F, 0.60F, 0.0F, 1.0F);

// Fixes the alignment to middle left, so the title and the request, which share a width of 340 and
// an x of -40, start at the same left edge.
Platform::Ui::Text& Label(Transform& parent, const char* name, float fontSize, Vector2 size, Vector2 position,
                          Color color) {
    return TemplateParts::Label(parent, name, fontSize, size, position, TextAnchor::MiddleLeft, color);
}

}  // namespace

// Each call adds a new card under the parent; nothing here looks for an earlier one. The
// presenter's references are assigned after it is added to the root, so it must not be relied on
// before Build returns.
InfoTaskCardPresenter& InfoTaskCardTemplate::Build(Transform& parent) {
    using Gameplay::Tasks::UI::TaskCardTemplate;
    auto* root = GameObject::Create(Name, &parent);
    root->AddComponent<Platform::Ui::RectTransform>().Stretch();
    auto& background = root->AddComponent<Platform::Ui::Image>();
    background.SetSprite(Sprite::Create("TaskCard/Background"));
    auto& card = root->AddComponent<VisualProgression::TaskCard>();
    card.outOfTaskList = true;
    auto& presenter = root->AddComponent<InfoTaskCardPresenter>();
    Transform& own = root->GetTransform();

    // Templates the rows copy; kept off.
    auto& templates = UiFactory::CreateRect(own, "Templates", Vector2(10, 10));
    // Switching off the holder hides both templates through their parent, without touching the
    // active flag of either template here.
    templates.GetGameObject().SetActive(false);
    auto* requirementTemplate = GameObject::Create("ItemRequirement", &templates);
    TaskCardTemplate::BuildRequirementWidget(*requirementTemplate);
    auto* costTemplate = GameObject::Create("ResourceRequirement", &templates);
    TaskCardTemplate::BuildResourceWidget(*costTemplate, true);

    auto& portrait = UiFactory::CreateImage(own, "CharacterImage", Vector2(160, 160), Color::White());
    // Anchors and pivot are all the middle of the left edge, so the portrait keeps its place when
    // the bar changes width: it covers 16 to 176 units from the left.
    portrait.GetRectTransform()->Set(Vector2(0, 0.5F), Vector2(0, 0.5F), Vector2(0, 0.5F), Vector2(16, 0),
                                     Vector2(160, 160));
    portrait.SetPreserveAspect(true);
    presenter.CharacterImage = &portrait;

    presenter.Title = &Label(own, "Title", 34, Vector2(340, 46), Vector2(-40, 66), Ink);
    auto& request = Label(own, "RequestText", 24, Vector2(340, 34), Vector2(-40, 28), SoftInk);
    // The presenter gets the localizing component and not the text itself, so the request line is
    // set through localization, unlike the title, which is handed over as plain text.
    presenter.RequestText = &request.GetGameObject().AddComponent<Platform::Localization::Localize>();

    auto& requirements = UiFactory::CreateRect(own, "Requirements", Vector2(300, 90));
    // Items and costs share the height -38 and read as one line. With centred pivots, the 300 wide
    // items at -70 end at 80 and the 110 wide costs at 140 begin at 85, so widening either makes
    // them overlap.
    requirements.SetAnchoredPosition(Vector2(-70, -38));
    auto& flow = requirements.GetGameObject().AddComponent<Platform::Ui::FlowLayoutGroup>();
    flow.SetChildControlSize(true);
    flow.SetSpacing(Vector2(6, 6));
    flow.SetChildAlignment(TextAnchor::MiddleLeft);
    auto& requirementRow =
        requirements.GetGameObject().AddComponent<Gameplay::Tasks::UI::ItemRequirementCollectionPresenter>();
    requirementRow.ItemRequirementTemplate = requirementTemplate;
    presenter.requirementPresenter = &requirementRow;

    auto& costs = UiFactory::CreateRect(own, "ResourceRequirements", Vector2(110, 50));
    costs.SetAnchoredPosition(Vector2(140, -38));
    auto& costLayout = costs.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    costLayout.SetChildControlWidth(true);
    costLayout.SetChildControlHeight(true);
    // Without forced expansion the costs keep their own widths and gather in the middle, instead
    // of being spread over the 110 units.
    costLayout.SetChildForceExpandWidth(false);
    costLayout.SetChildAlignment(TextAnchor::MiddleCenter);
    auto& costRow = costs.GetGameObject().AddComponent<ResourceCollectionPresenter>();
    costRow.ResourceTemplate = costTemplate;
    presenter.ResourceCollectionPresenter = &costRow;

    // The zero position is a placeholder; the Set call below anchors and places the button.
    auto& accept = TemplateParts::LabelledButton(own, "AcceptTaskButton", "TaskCard/Accept", Vector2(0, 0),
                                                 {Vector2(170, 76), Orange, 34});
    // Measured from the right edge, the button covers 104 to 274 units and the arrow below covers
    // 14 to 98, which leaves 6 units between them. Change these offsets and widths together.
    accept.GetRectTransform()->Set(Vector2(1, 0.5F), Vector2(1, 0.5F), Vector2(1, 0.5F), Vector2(-104, 0),
                                   Vector2(170, 76));
    presenter.AcceptTaskButton = &accept;

    auto& next = UiFactory::CreateImage(own, "LoadNextTaskButton", Vector2(84, 84), Color::White(),
                                        Sprite::Create("TeleportToRight"));
    next.GetRectTransform()->Set(Vector2(1, 0.5F), Vector2(1, 0.5F), Vector2(1, 0.5F), Vector2(-14, 0),
                                 Vector2(84, 84));
    next.SetPreserveAspect(true);
    auto& nextButton = next.GetGameObject().AddComponent<Platform::Ui::Button>();
    // The arrow picture doubles as the button's graphic, so it is both what is tapped and what
    // shows the button's state.
    nextButton.SetTargetGraphic(&next);
    presenter.LoadNextTaskButton = &nextButton;

    // These lists hold whole objects, so a row goes on or off together with its children. Build
    // leaves both groups switched on; the presenter has to choose between them.
    presenter.TaskAcceptedContent = {&requirements.GetGameObject(), &costs.GetGameObject()};
    presenter.TaskNotAcceptedContent = {&accept.GetGameObject()};
    // This card has no claim button, so the card's reference is left explicitly empty.
    card.claimButton = nullptr;
    return presenter;
}

}  // namespace Tarnwick::Quillmoor::UI
