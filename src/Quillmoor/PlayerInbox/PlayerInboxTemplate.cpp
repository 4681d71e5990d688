/*
 * Builds the inbox button and popup in code and stores the created parts in the public references
 * of their scripts. BuildPopup lays out the frame, the texts, the mail list and the close button,
 * then adds the two templates that the presenter copies at each showing. Positions and sizes are
 * fixed numbers that depend on each other, so changing one panel, row or column size means
 * checking its neighbours.
 */
#include "Quillmoor/PlayerInbox/PlayerInboxTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/PlayerInbox/PlayerInboxPopupButton.h"
#include "Quillmoor/PlayerInbox/PlayerInboxPresenter.h"
#include "Quillmoor/PlayerInbox/PlayerMailView.h"
#include "Quillmoor/PlayerResources/UI/GenericRewardingPopupTemplate.h"
#include "Quillmoor/UI/Core/PopupFrame.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::PlayerInbox {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace Parts = Quillmoor::UI::TemplateParts;

const Color Paper(1.0F, 0.98F, 0.94F, 1.0F);
const Color Row(0.96F, 0.91F, 0.82F, 1.0F);
const Color Green(0.36F, 0.7F, 0.38F, 1);
// Used for both creating and placing the button, so the two sizes can't drift apart.
constexpr float ButtonSize = 100;

Platform::Ui::Text& Term(Transform& parent, const std::string& name, const char* term, float fontSize,
                         Vector2 size, Vector2 position) {
    auto& text = Parts::Label(parent, name, fontSize, size, position);
    // The label is created without any text; its wording is left to this component and the term.
    text.GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(term));
    return text;
}

// One mail: the time it was sent on the left, its rewards in the middle, claim or claimed on the right.
PlayerMailView& MailTemplate(Transform& parent) {
    // Columns are measured from the row's centre: the time spans -380 to -180, the gifts -165 to
    // 165 and the claim column 180 to 380, inside a row that spans -400 to 400.
    auto& row = UiFactory::CreateImage(parent, "Mail", Vector2(800, 180), Row, Parts::RoundedPanel());
    row.SetType(Platform::Ui::Image::Type::Sliced);
    row.SetRaycastTarget(false);
    auto& view = row.GetGameObject().AddComponent<PlayerMailView>();
    auto& time = Parts::Label(row.GetTransform(), "TimeText", 34, Vector2(200, 60), Vector2(-280, 0));
    view.TimeText = &time;
    auto& gifts = UiFactory::CreateRect(row.GetTransform(), "Gifts", Vector2(330, 170));
    gifts.SetAnchoredPosition(Vector2(0, 0));
    Parts::CenteredRow(gifts, 10);
    view.GiftViewContainer = &gifts.GetTransform();
    auto& claim = Parts::LabelledButton(row.GetTransform(), "ClaimButton", PlayerInboxTemplate::ClaimTerm,
                                        Vector2(280, 0), {Vector2(200, 100), Green, 36});
    view.ClaimButton = &claim;
    // Placed on the same spot as the claim button, so just one of them may be visible;
    // ShowClaimState switches between them.
    auto& claimed = Term(row.GetTransform(), "ClaimedText", PlayerInboxTemplate::ClaimedTerm, 34,
                         Vector2(200, 60), Vector2(280, 0));
    view.ClaimedText = &claimed.GetGameObject();
    // The presenter copies this hidden row and activates each copy.
    row.GetGameObject().SetActive(false);
    return view;
}

}  // namespace

PlayerInboxPopupButton& PlayerInboxTemplate::BuildButton(Transform& safeArea, float top) {
    auto& button = UiFactory::CreateButton(safeArea, ButtonName, "", Vector2(ButtonSize, ButtonSize));
    // Anchors and pivot all sit at the top right corner, so the offset runs inwards: with a top of
    // 140 the button covers 140 to 240 below the edge and ends 20 from the right.
    button.GetRectTransform()->Set(Vector2(1, 1), Vector2(1, 1), Vector2(1, 1), Vector2(-20, -top),
                                   Vector2(ButtonSize, ButtonSize));
    if (auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(Platform::Ui::Sprite::Create("Icons/Mail"));
    }
    auto& mark = UiFactory::CreateImage(button.GetTransform(), "NotificationImage", Vector2(36, 36),
                                        Color(0.9F, 0.2F, 0.2F, 1));
    // From the button's centre the mark spans 18 to 54 on both axes, so it sticks out 4 past the
    // button's edge at 50.
    mark.GetRectTransform()->SetAnchoredPosition(Vector2(36, 36));
    // A tap on the mark has to reach the button underneath it.
    mark.SetRaycastTarget(false);
    mark.GetGameObject().SetActive(false);
    auto& script = button.GetGameObject().AddComponent<PlayerInboxPopupButton>();
    script.Button = &button;
    script.NotificationImage = &mark.GetGameObject();
    return script;
}

PlayerInboxPresenter& PlayerInboxTemplate::BuildPopup(Transform& popups) {
    auto* root = GameObject::Create(PlayerInboxPresenter::PopupName, &popups);
    root->AddComponent<Platform::Ui::RectTransform>().Stretch();
    auto& director = root->AddComponent<Platform::Ui::PlayableDirector>();
    auto& popup = root->AddComponent<PlayerInboxPresenter>();
    popup.TimelineDirector = &director;
    // Present awaits this animation before it lists the mails, so a longer time also delays the
    // rows.
    popup.OpenTimeline = Platform::Ui::TimelineAsset::Create("PlayerInboxOpen", AnimationSeconds);
    popup.CloseTimeline = Platform::Ui::TimelineAsset::Create("PlayerInboxClose", AnimationSeconds);

    const Vector2 panelSize(900, 1300);
    const auto frame = Quillmoor::UI::BuildPopupFrame(root->GetTransform(), panelSize, Paper);
    // The presenter listens for clicks on this object to close the popup.
    popup.Background = &frame.Background.GetGameObject();
    auto& panel = frame.Panel;
    Transform& content = panel.GetTransform();
    Term(content, "Title", TitleTerm, 62, Vector2(700, 100), Vector2(0, 560))
        .SetFontStyle(Platform::Ui::FontStyle::Bold);
    Term(content, "Subtitle", SubtitleTerm, 38, Vector2(780, 70), Vector2(0, 470));

    // The list spans 440 down to -560 in a panel that ends at -650. Five rows of 180 with four
    // gaps of 20 take 980 of its 1000.
    auto& mails = UiFactory::CreateRect(content, "Mails", Vector2(820, 1000));
    mails.SetAnchoredPosition(Vector2(0, -60));
    auto& list = mails.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    list.SetSpacing(20);
    list.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    // Without control or forced expansion by the layout, rows keep their own 800 by 180 and stay
    // packed at the top however few there are.
    list.SetChildControlWidth(false);
    list.SetChildControlHeight(false);
    list.SetChildForceExpandWidth(false);
    list.SetChildForceExpandHeight(false);
    popup.MailViewContainer = &mails.GetTransform();

    // The row templates wait hidden beside the list.
    auto& templates = UiFactory::CreateRect(content, "Templates", Vector2(10, 10));
    popup.MailViewTemplate = &MailTemplate(templates.GetTransform());
    popup.MailRewardTemplate =
        &PlayerResources::GenericRewardingPopupTemplate::BuildRewardTemplate(templates.GetTransform());

    // Takes the same panelSize as the frame, so the button stays on the panel's corner when the
    // size changes.
    popup.CloseButton = &Parts::CornerCloseButton(content, panelSize);
    return popup;
}

}  // namespace Tarnwick::Quillmoor::PlayerInbox
