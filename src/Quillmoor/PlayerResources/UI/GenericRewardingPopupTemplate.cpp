/*
 * Builds the whole popup in code under a root object: the animator with its two timelines, the
 * dimmed backdrop, and the panel with its title, reward row and buttons. Each part is created
 * first and then stored in a field of the GenericRewardingPopupPresenter on the root, which is how
 * the presenter reaches it. The reward row holds one inactive template that
 * RewardCollectionPresenter copies later, so no reward is filled in here. Texts get their wording
 * from localization terms through added Localize components.
 */
#include "Quillmoor/PlayerResources/UI/GenericRewardingPopupTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerResources/UI/GenericRewardingPopupPresenter.h"
#include "Quillmoor/PlayerResources/UI/RewardCollectionPresenter.h"
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"
#include "Quillmoor/UI/Core/SimplePopupAnimator.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::PlayerResources {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
using Quillmoor::UI::TextColors::Ink;

// Black at 0.6 opacity lets 40 percent of what lies behind the popup show through.
const Color Dimmer(0, 0, 0, 0.6F);
const Color Panel(1.0F, 0.98F, 0.94F, 1.0F);
const Color Green(0.36F, 0.7F, 0.38F, 1);

}  // namespace

// The picture object carries the presenter and is the parent of the amount text, so copying that
// one object brings both along.
RewardPresenter& GenericRewardingPopupTemplate::BuildRewardTemplate(Transform& row) {
    auto& image = UiFactory::CreateImage(row, "Reward", Vector2(170, 170), Color::White());
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& amount = UiFactory::CreateText(image.GetTransform(), "Amount", "", 52, Vector2(220, 70));
    amount.SetFontStyle(Platform::Ui::FontStyle::Bold);
    amount.SetColor(Color::White());
    amount.SetOutlineWidth(4);
    amount.SetOutlineColor(Ink);
    amount.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    amount.SetRaycastTarget(false);
    // Counted from the picture's centre, the lower edge is at -85, so a 70 high label centred at
    // -80 covers -45 to -115 and straddles that edge.
    amount.GetRectTransform()->SetAnchoredPosition(Vector2(0, -80));
    auto& presenter = image.GetGameObject().AddComponent<RewardPresenter>();
    presenter.rewardImage = &image;
    presenter.amountText = &amount;
    // The template stays in the row beside its copies, so it must be inactive or an empty reward
    // would show. Whoever copies it has to activate the copy, as
    // RewardCollectionPresenter::LoadRewards does.
    image.GetGameObject().SetActive(false);
    return presenter;
}

void GenericRewardingPopupTemplate::Build(GameObject& root) {
    root.AddComponent<Platform::Ui::RectTransform>().Stretch();
    root.AddComponent<Platform::Ui::PlayableDirector>();
    auto& animator = root.AddComponent<UI::SimplePopupAnimator>();
    // Both timelines last AnimationSeconds, a quarter of a second, so opening and closing take
    // equally long.
    animator.OpenTimeline =
        Platform::Ui::TimelineAsset::Create("GenericRewardingPopupOpen", AnimationSeconds);
    animator.CloseTimeline =
        Platform::Ui::TimelineAsset::Create("GenericRewardingPopupClose", AnimationSeconds);
    auto& popup = root.AddComponent<GenericRewardingPopupPresenter>();
    popup.PopupAnimator = &animator;

    auto& background = UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920), Dimmer);
    // The backdrop takes part in raycasts, so taps beside the panel land on it and not on the
    // screen behind.
    background.SetRaycastTarget(true);
    background.GetRectTransform()->Stretch();
    popup.Background = &background.GetGameObject();

    // Shared by the panel and the corner close button, so a change of size reaches both. The
    // offsets of the title, row and OK button below are fixed numbers and have to be adjusted by
    // hand.
    const Vector2 panelSize(900, 760);
    auto& panel = UiFactory::CreateImage(root.GetTransform(), "Content", panelSize, Panel);
    Transform& content = panel.GetTransform();

    auto& title = UiFactory::CreateText(content, "Title", "", 62, Vector2(720, 110));
    title.SetColor(Ink);
    title.SetFontStyle(Platform::Ui::FontStyle::Bold);
    title.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    title.GetRectTransform()->SetAnchoredPosition(Vector2(0, 280));
    // The title is created empty; this component supplies its text from the term.
    title.GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(TitleTerm));

    auto& row = UiFactory::CreateRect(content, "Rewards", Vector2(820, 260));
    row.SetAnchoredPosition(Vector2(0, 40));
    auto& layout = row.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(40);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    // With control and forced expansion off, the children keep their own 170 by 170 size. Four
    // rewards with three gaps of 40 take 4 * 170 + 3 * 40 = 800 of the row's 820; a fifth would
    // need 1010.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& rewards = row.GetGameObject().AddComponent<RewardCollectionPresenter>();
    // The template is a child of the same row that receives the copies. It survives a reload
    // because LoadRewards destroys just the copies it has recorded.
    rewards.Template = &BuildRewardTemplate(row.GetTransform());
    popup.RewardCollectionPresenter = &rewards;

    auto& ok = UiFactory::CreateButton(content, "OkButton", std::string(OkTerm), Vector2(520, 130));
    ok.GetRectTransform()->SetAnchoredPosition(Vector2(0, -260));
    if (auto* image = ok.GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Green);
    }
    // The label is looked up by child name, so the localization is attached only while the
    // button's text object is called "Label".
    if (auto* label = ok.GetTransform().Find("Label")) {
        label->GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(OkTerm));
    }
    popup.OkButton = &ok;

    auto& close = Quillmoor::UI::TemplateParts::CornerCloseButton(content, panelSize);
    popup.CloseButton = &close;
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
