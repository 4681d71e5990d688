/*
 * Builds the default task card in code. Register stores Build under the template path, and Build
 * creates the whole object tree, handing each part to the TaskCardPresenter on the root. The item
 * and resource rows get small widget templates, kept in a switched-off holder, to copy for their
 * entries. The widget builders are also open to other cards. Build ends with the table of named
 * states and leaves the card looking like the "Active" one.
 */
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/FlowLayoutGroup.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementCollectionPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/ResourceRequirementPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardRequirementCollectionLayout.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/Items/UI/ItemCollectionPresenter.h"
#include "Quillmoor/PlayerResources/UI/ResourceCollectionPresenter.h"
#include "Quillmoor/PlayerResources/UI/ResourceRewardPresenter.h"
#include "Quillmoor/UI/Common/Layout/SelectableHelper.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskCardPresenter.h"
#include "Quillmoor/VisualProgression/TaskCompleteButtonPresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::Sprite;
using Platform::Ui::UiFactory;
using Quillmoor::UI::TextColors::Ink;
using Quillmoor::UI::TextColors::SoftInk;
namespace Parts = Quillmoor::UI::TemplateParts;

// Green is used for the normal bar fill and the claim button, Orange for the house-build fill and
// the accept button, so changing either colour alters both places.
const Color Green(0.30F, 0.69F, 0.31F, 1.0F);
const Color Orange(1.0F, 0.60F, 0.0F, 1.0F);
const Color Badge(0.36F, 0.25F, 0.20F, 1.0F);
const Color BarBack(0.85F, 0.80F, 0.72F, 1.0F);

using Parts::At;
using Parts::Label;

// The card's buttons: rounded, coloured, a white label.
Platform::Ui::Button& LabelledButton(Transform& parent, const char* name, const char* term, Color color,
                                     Vector2 position) {
    return Parts::LabelledButton(parent, name, term, position, {Vector2(210, 96), color});
}

// One required item: the icon, and a green check while the board holds it.
void RequirementWidget(GameObject& widget) {
    widget.AddComponent<Platform::Ui::RectTransform>().SetSizeDelta(Vector2(100, 100));
    auto& icon = widget.AddComponent<Platform::Ui::Image>();
    // The image has to catch the pointer, or the Button on the same object gets no clicks.
    icon.SetRaycastTarget(true);
    auto& element = widget.AddComponent<Platform::Ui::LayoutElement>();
    // Only a starting size: TaskCardRequirementCollectionLayout overwrites it with the cell side
    // it computes. It skips children that have no LayoutElement, so the element itself must stay.
    element.SetPreferredWidth(100);
    element.SetPreferredHeight(100);
    widget.AddComponent<Platform::Ui::Button>();
    auto& presenter = widget.AddComponent<ItemRequirementPresenter>();
    presenter.ItemImage = &icon;
    auto& ready = UiFactory::CreateImage(widget.GetTransform(), "ReadyIndicator", Vector2(44, 44),
                                         Color::White(), Sprite::Create("Icons/Check"));
    // Both anchors sit on the lower right corner, so the check keeps its place there, 10 units
    // inwards, when the layout resizes the cell.
    ready.GetRectTransform()->SetAnchorMin(Vector2(1, 0));
    ready.GetRectTransform()->SetAnchorMax(Vector2(1, 0));
    ready.GetRectTransform()->SetAnchoredPosition(Vector2(-10, 10));
    presenter.ReadyIndicator = &ready.GetGameObject();
    // Off in the template, so a fresh copy does not claim that the item is ready before its
    // presenter has checked.
    ready.GetGameObject().SetActive(false);
}

// An icon with its amount beside it; `requirement` adds the check shown while the player holds enough.
void ResourceWidget(GameObject& widget, bool requirement) {
    widget.AddComponent<Platform::Ui::RectTransform>().SetSizeDelta(Vector2(100, 44));
    auto& element = widget.AddComponent<Platform::Ui::LayoutElement>();
    element.SetPreferredWidth(100);
    element.SetPreferredHeight(44);
    auto& icon = UiFactory::CreateImage(widget.GetTransform(), "Icon", Vector2(40, 40));
    // Measured from the widget's centre, the 40 wide icon spans -48 to -8 and the 60 wide amount
    // -8 to 52, so the text begins where the icon ends.
    At(*icon.GetRectTransform(), Vector2(-28, 0));
    auto& amount = Label(widget.GetTransform(), "Amount", 28, Vector2(60, 40), Vector2(22, 0),
                         Platform::Ui::TextAnchor::MiddleLeft);
    // A reward needs only the icon and the amount. A cost gets the derived presenter instead,
    // never both, because the two would write to the same icon and text.
    if (!requirement) {
        auto& presenter = widget.AddComponent<ResourceRewardPresenter>();
        presenter.ResourceIcon = &icon;
        presenter.Amount = &amount;
        return;
    }
    auto& presenter = widget.AddComponent<ResourceRequirementPresenter>();
    presenter.ResourceIcon = &icon;
    presenter.Amount = &amount;
    auto& check = UiFactory::CreateImage(widget.GetTransform(), "Completed", Vector2(30, 30), Color::White(),
                                         Sprite::Create("Icons/Check"));
    At(*check.GetRectTransform(), Vector2(-14, -14));
    // The check is not switched off here; the presenter shows and hides whatever is in this list
    // as the balance changes.
    presenter.CompletionVisualisations.emplace_back(&check.GetGameObject());
}

// Lays children side by side at their preferred sizes: the group controls width and height but
// does not stretch them to fill the row. That is why each widget template used in such a row
// carries a LayoutElement.
Platform::Ui::HorizontalLayoutGroup& Row(Platform::Ui::RectTransform& rect) {
    auto& layout = rect.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(4);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    return layout;
}

void BuildRewardIcon(GameObject& icon) {
    icon.AddComponent<Platform::Ui::RectTransform>().SetSizeDelta(Vector2(80, 80));
    auto& image = icon.AddComponent<Platform::Ui::Image>();
    auto& element = icon.AddComponent<Platform::Ui::LayoutElement>();
    element.SetPreferredWidth(80);
    element.SetPreferredHeight(80);
    icon.AddComponent<SimpleItemPresenter>().Icon = &image;
}

}  // namespace

// Adds its components without looking for existing ones, so it expects a fresh object; a second
// call on the same widget would add them all again. The same holds for BuildResourceWidget.
void TaskCardTemplate::BuildRequirementWidget(GameObject& widget) {
    RequirementWidget(widget);
}

void TaskCardTemplate::BuildResourceWidget(GameObject& widget, bool requirement) {
    ResourceWidget(widget, requirement);
}

void TaskCardTemplate::Register() {
    // A template already registered under this path is kept. The path equals the provider's folder
    // plus the factory's default name, "Task", so renaming any one of the three stops the default
    // card from being found.
    if (!Platform::Engine::Resources::HasTemplate(Path)) {
        Platform::Engine::Resources::RegisterTemplate(Path, &Build);
    }
}

void TaskCardTemplate::Build(GameObject& root) {
    using VisualProgression::TaskCardPresenter;
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    // The children are placed around the card's centre, so the visible area runs from -490 to 490
    // across and from -150 to 150 up and down.
    rect.SetSizeDelta(Vector2(980, 300));
    auto& background = root.AddComponent<Platform::Ui::Image>();
    background.SetSprite(Sprite::Create("TaskCard/Background"));
    // TaskCard and TaskCardPresenter must both sit on the root, because TaskCardPresenterFactory
    // looks for them on the copied card object itself and not in its children.
    auto& card = root.AddComponent<VisualProgression::TaskCard>();
    auto& presenter = root.AddComponent<TaskCardPresenter>();
    auto& director = root.AddComponent<Platform::Ui::PlayableDirector>();
    presenter.Background = &background;
    presenter.CompletionDirector = &director;
    presenter.CompletionTimeline = Platform::Ui::TimelineAsset::Create("TaskCardCompletion", 0.5);
    presenter.NormalFillColor = Green;
    presenter.houseBuildFillColor = Orange;
    presenter.BigWidthOfRewards = 64;
    presenter.SmallWidthOfRewards = 48;
    Transform& own = root.GetTransform();

    // Templates the rows copy; kept off.
    auto& templates = UiFactory::CreateRect(own, "Templates", Vector2(10, 10));
    // Only the holder is switched off, not the templates in it. A copy put into a live row
    // therefore has no off flag of its own, and the requirement layout, which tests ActiveSelf,
    // counts it.
    templates.GetGameObject().SetActive(false);
    auto* requirementTemplate = GameObject::Create("ItemRequirement", &templates);
    RequirementWidget(*requirementTemplate);
    auto* rewardTemplate = GameObject::Create("RewardItem", &templates);
    BuildRewardIcon(*rewardTemplate);
    auto* costTemplate = GameObject::Create("ResourceRequirement", &templates);
    // Costs get the variant with the completion check; the rewards below get the plain one.
    ResourceWidget(*costTemplate, true);
    auto* paidTemplate = GameObject::Create("ResourceReward", &templates);
    ResourceWidget(*paidTemplate, false);

    auto& characters = UiFactory::CreateRect(own, "CharacterContainer", Vector2(220, 240));
    At(characters, Vector2(-370, 10));
    presenter.CharacterContainer = &characters.GetGameObject();
    auto& portrait = UiFactory::CreateImage(characters, "CharacterImage", Vector2(200, 200), Color::White());
    // Needed for the Button added next, which takes its clicks through this image.
    portrait.SetRaycastTarget(true);
    portrait.GetGameObject().AddComponent<Platform::Ui::Button>();
    presenter.CharacterImage = &portrait;

    auto& picture = UiFactory::CreateImage(own, "VisualProgressionImage", Vector2(200, 200), Color::White());
    // Same place as the character container: the "Active" and "NotAccepted" states show the
    // characters and hide this picture.
    At(*picture.GetRectTransform(), Vector2(-370, 10));
    presenter.VisualProgressionImage = &picture;

    // Created after the portrait and the picture so that it is drawn over them. They span -470 to
    // -270 across and reach up to 110, which puts the badge on their upper right corner.
    auto& levelBadge = UiFactory::CreateImage(own, "LevelRootObject", Vector2(72, 72), Badge,
                                              Sprite::Create("UI/Builtin/Circle"));
    At(*levelBadge.GetRectTransform(), Vector2(-280, 105));
    presenter.LevelRootObject = &levelBadge.GetGameObject();
    presenter.Level = &Label(levelBadge.GetGameObject().GetTransform(), "Level", 36, Vector2(72, 72),
                             Vector2(0, 0), Platform::Ui::TextAnchor::MiddleCenter, Color::White());
    // A child of the badge, like the level number, so hiding LevelRootObject hides both.
    auto& looping = UiFactory::CreateImage(levelBadge.GetGameObject().GetTransform(), "LevelLooping",
                                           Vector2(52, 52), Color::White(), Sprite::Create("Icons/Infinite"));
    presenter.LevelLooping = &looping.GetGameObject();

    auto& title =
        Label(own, "Title", 40, Vector2(500, 56), Vector2(20, 110), Platform::Ui::TextAnchor::MiddleLeft);
    // The presenter gets the Localize component and not the label, so the title is reached through
    // localization; the request text works the same way. The level number is handed over as a
    // plain label.
    presenter.Title = &title.GetGameObject().AddComponent<Platform::Localization::Localize>();
    auto& request = Label(own, "RequestText", 28, Vector2(500, 44), Vector2(20, 64),
                          Platform::Ui::TextAnchor::MiddleLeft, SoftInk);
    presenter.RequestText = &request.GetGameObject().AddComponent<Platform::Localization::Localize>();

    auto& requirements = UiFactory::CreateRect(own, "Requirements", Vector2(240, 120));
    At(requirements, Vector2(-110, -38));
    auto& flow = requirements.GetGameObject().AddComponent<Platform::Ui::FlowLayoutGroup>();
    // Lets the group apply the preferred sizes that the requirement layout writes to the cells;
    // without it the computed cell side would have no effect.
    flow.SetChildControlSize(true);
    flow.SetSpacing(Vector2(6, 6));
    flow.SetChildAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    auto& requirementsSize = requirements.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
    // These two numbers decide how large the item cells can become. With gaps of 6 and no padding,
    // a single item gets a side of 85.5 and four items get 57 each.
    requirementsSize.SetPreferredWidth(240);
    requirementsSize.SetPreferredHeight(120);
    // Added after the flow group and the sized element because its Awake looks up both on this
    // object and takes the usable size from them once.
    requirements.GetGameObject().AddComponent<TaskCardRequirementCollectionLayout>();
    auto& requirementRow = requirements.GetGameObject().AddComponent<ItemRequirementCollectionPresenter>();
    requirementRow.ItemRequirementTemplate = requirementTemplate;
    presenter.RequirementPresenter = &requirementRow;

    auto& costs = UiFactory::CreateRect(own, "ResourceRequirements", Vector2(100, 50));
    At(costs, Vector2(45, -38));
    Row(costs);
    auto& costRow = costs.GetGameObject().AddComponent<ResourceCollectionPresenter>();
    // Costs and resource rewards use the same collection presenter; the template given to it is
    // what makes an entry a cost with a check or a plain reward.
    costRow.ResourceTemplate = costTemplate;
    presenter.ResourceRequirementsPresenter = &costRow;

    auto& paid = UiFactory::CreateRect(own, "ResourceRewards", Vector2(150, 44));
    At(paid, Vector2(170, -84));
    Row(paid);
    auto& paidRow = paid.GetGameObject().AddComponent<ResourceCollectionPresenter>();
    paidRow.ResourceTemplate = paidTemplate;
    presenter.ResourceRewardsPresenter = &paidRow;

    auto& rewards = UiFactory::CreateRect(own, "ItemRewards", Vector2(150, 70));
    // Shares its horizontal centre with the resource rewards and sits above them, so the two rows
    // read as one reward column.
    At(rewards, Vector2(170, -30));
    Row(rewards);
    auto& rewardRow = rewards.GetGameObject().AddComponent<Items::UI::ItemCollectionPresenter>();
    rewardRow.ItemTemplate = rewardTemplate;
    presenter.ItemRewardsPresenter = &rewardRow;

    auto& slider = UiFactory::CreateSlider(own, "ChainCompletionSlider", Vector2(380, 22));
    At(*slider.GetRectTransform(), Vector2(-40, -122));
    // The bar only displays progress, so the player must not be able to drag it. The handle is
    // hidden further down for the same reason.
    slider.SetInteractable(false);
    if (Transform* back = slider.GetGameObject().GetTransform().Find("Background")) {
        back->GetGameObject().GetComponent<Platform::Ui::Image>()->SetColor(BarBack);
    }
    if (Transform* handle = slider.GetGameObject().GetTransform().Find("Handle Slide Area")) {
        handle->GetGameObject().SetActive(false);
    }
    presenter.ChainCompletionSlider = &slider;
    // The bar spans -230 to 150 and this text 155 to 255, which leaves the space from 265 on for
    // the chain reward. Widening the bar means moving both.
    presenter.TaskChainCompletionPercentageText =
        &Label(own, "TaskChainCompletionPercentageText", 26, Vector2(100, 36), Vector2(205, -122),
               Platform::Ui::TextAnchor::MiddleLeft, SoftInk);
    auto& holder = UiFactory::CreateRect(own, "TaskChainHolder", Vector2(70, 70));
    At(holder, Vector2(300, -116));
    presenter.TaskChainHolder = &holder.GetGameObject();
    // Sits inside the holder, so switching TaskChainHolder off also removes the picture.
    presenter.TaskChainRewardImage = &UiFactory::CreateImage(holder, "TaskChainRewardImage", Vector2(64, 64));

    auto& accept = LabelledButton(own, "AcceptTaskButton", "TaskCard/Accept", Orange, Vector2(360, 30));
    presenter.AcceptTaskButton = &accept;
    // Placed exactly on the accept button. Each state below shows one of the two and hides the
    // other, and a new state has to do the same or they overlap.
    auto& claim = LabelledButton(own, "ClaimButton", "TaskCard/Claim", Green, Vector2(360, 30));
    claim.GetGameObject().AddComponent<SelectableHelper>();
    auto& claimPresenter =
        claim.GetGameObject().AddComponent<VisualProgression::TaskCompleteButtonPresenter>();
    // The tint goes to the button's own background image; the label is not in the list.
    claimPresenter.ElementsToTint.emplace_back(claim.GetComponent<Platform::Ui::Image>());
    presenter.TaskCompleteButtonPresenter = &claimPresenter;
    card.claimButton = &claim;

    // Each entry gives a name, the objects to show and the objects to hide. "NotAccepted", for
    // example, shows the accept button and the characters and hides the claim button and the
    // picture.
    presenter.States = {
        {"Active",
         {&claim.GetGameObject(), &characters.GetGameObject()},
         {&accept.GetGameObject(), &picture.GetGameObject()}},
        {"ActiveVisual", {&claim.GetGameObject(), &picture.GetGameObject()}, {&accept.GetGameObject()}},
        {"NotAccepted",
         {&accept.GetGameObject(), &characters.GetGameObject()},
         {&claim.GetGameObject(), &picture.GetGameObject()}},
    };
    // Together with the next line this matches the "Active" state, so a new card does not show
    // both buttons before a state is applied.
    picture.GetGameObject().SetActive(false);
    accept.GetGameObject().SetActive(false);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
