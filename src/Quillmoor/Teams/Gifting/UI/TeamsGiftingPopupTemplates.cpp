/*
 * Builds the object trees of two popups in code and stores the created controls in the public
 * reference fields of each screen component. Both builders follow one path: put the screen on the
 * root, let BuildFrame make the panel, then add captions, icons and buttons at fixed places inside
 * it. The helpers in the unnamed namespace each make one kind of part. No taps are handled here
 * and no player data is read; for the request popup that happens later, in the screen's own Init.
 */
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingPopupTemplates.h"

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/ToggleGroup.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowElementIdentifier.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingItemSlotPresenter.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRequestUIRoot.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingTeaserUIRoot.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/Time/UI/TextLocalizedTimeSpanFormatter.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace Parts = Quillmoor::UI::TemplateParts;
using T = TeamsGiftingPopupTemplates;

constexpr int UiLayer = 5;
constexpr float TitleSize = 60;
constexpr float MessageSize = 40;
constexpr Color Plate(0.93F, 0.89F, 0.82F, 1);
constexpr Color Chosen(0.98F, 0.7F, 0.25F, 1);
constexpr Color Green(0.33F, 0.66F, 0.35F, 1);
constexpr Color Blue(0.27F, 0.5F, 0.78F, 1);
const Vector2 SlotSize(270, 330);

// Turns a bare object into a screen and returns the new component, so that the builder can fill
// its reference fields. Meant for a fresh object, since it adds components without looking for
// existing ones.
template <class TRoot>
TRoot& Screen(GameObject& root) {
    // Named after the screen, so its objects read "<TypeName>(Clone)/Content/...".
    root.SetName(std::string(TRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    return root.AddComponent<TRoot>();
}

// Makes a label whose wording comes from a localization term instead of a fixed string. The label
// is returned for further changes, as with the softer colour of HelpsCaption.
Platform::Ui::Text& Caption(Transform& parent, const std::string& name, std::string_view term, float size,
                            Vector2 box, Vector2 at) {
    auto& text = Parts::Label(parent, name, size, box, at);
    Platform::Localization::Localize::AttachTo(text, term);
    return text;
}

// A panel the popup switches on and off, holding nothing that takes taps by itself.
Platform::Ui::RectTransform& Group(Transform& parent, const std::string& name, Vector2 size, Vector2 at) {
    auto& rect = UiFactory::CreateRect(parent, name, size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// A picture that keeps its proportions inside the given box, so a sprite that is not square is not
// distorted.
Platform::Ui::Image& Icon(Transform& parent, const std::string& name, const std::string& sprite, Vector2 size,
                          Vector2 at) {
    auto& icon =
        UiFactory::CreateImage(parent, name, size, Color::White(), Platform::Ui::Sprite::Create(sprite));
    icon.SetPreserveAspect(true);
    // Icons also lie on top of buttons, as PlayIcon and GemIcon do, so they must not catch the
    // taps meant for what is below.
    icon.SetRaycastTarget(false);
    icon.GetRectTransform()->SetAnchoredPosition(at);
    return icon;
}

// One item to choose: a plate that lights up while chosen, the item's picture and its helps.
Platform::Ui::Toggle& ItemToggle(Transform& row, const std::string& name, Vector2 at,
                                 Platform::Ui::ToggleGroup& group,
                                 Platform::Engine::ObjectRef<TeamsGiftingItemSlotPresenter>& slot) {
    auto& toggle = UiFactory::CreateToggle(row, name, SlotSize);
    toggle.GetRectTransform()->SetAnchoredPosition(at);
    // The plate is the image on the toggle's own object, and the toggle's graphic is the mark for
    // the chosen state. Either may be absent, in which case its styling is skipped.
    if (auto* plate = toggle.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        plate->SetColor(Plate);
    }
    if (Platform::Ui::Graphic* check = toggle.GetGraphic()) {
        check->SetColor(Chosen);
        // Set in by 8 on each side, so a rim of the plate's colour stays visible around the chosen
        // colour.
        check->GetRectTransform()->Stretch(8, 8, 8, 8);
    }
    // Joining the shared group is what makes the three items exclude one another.
    toggle.SetGroup(&group);
    auto& content = UiFactory::CreateRect(toggle.GetGameObject().GetTransform(), "Slot", SlotSize);
    content.Stretch();
    auto& presenter = content.GetGameObject().AddComponent<TeamsGiftingItemSlotPresenter>();
    // Made without a sprite, because the item is not known until the popup opens and its Init
    // calls Setup on the presenter.
    auto& image = UiFactory::CreateImage(content, "ItemImage", Vector2(200, 200), Color::White());
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.GetRectTransform()->SetAnchoredPosition(Vector2(0, 40));
    presenter.ItemImage = &image;
    Icon(content, "HelpsIcon", "Icons/CheerPerson", Vector2(60, 60), Vector2(-40, -110));
    auto& helps = Parts::Label(content, "HelpAmountLabel", 52, Vector2(100, 70), Vector2(30, -110));
    helps.SetFontStyle(Platform::Ui::FontStyle::Bold);
    helps.SetRaycastTarget(false);
    presenter.HelpAmountLabel = &helps;
    // Hands the presenter back through the reference parameter, since the return value is already
    // taken by the toggle. The screen needs both: the toggle to hear the choice, the presenter to
    // show the item.
    slot = &presenter;
    return toggle;
}

}  // namespace

// Builds both states of the popup into one tree. Their areas overlap: the request group is 200
// high around -260 and reaches from -160 to -360, while the countdown is 160 high around -200 and
// reaches from -120 to -280. They are therefore meant to be shown one at a time, and
// TeamsGiftingRequestUIRoot switches between them through the group references stored here.
void TeamsGiftingPopupTemplates::BuildRequest(GameObject& root) {
    const Vector2 size(960, 1100);
    auto& screen = Screen<TeamsGiftingRequestUIRoot>(root);
    auto& panel = Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, size);
    Caption(panel, "Title", T::RequestTitleTerm, TitleSize, Vector2(760, 90), Vector2(0, 465));
    Caption(panel, "Message", T::RequestMessageTerm, MessageSize, Vector2(860, 130), Vector2(0, 350));
    screen.CloseButton = &Parts::CornerCloseButton(panel, size);

    // Three slots, 270 wide and centred at -300, 0 and 300, have gaps of 30 between them and span
    // -435 to 435, which fits the row's 900. A wider slot or a fourth one needs new positions.
    auto& items = UiFactory::CreateRect(panel, "Items", Vector2(900, 340));
    items.SetAnchoredPosition(Vector2(0, 110));
    auto& group = items.GetGameObject().AddComponent<Platform::Ui::ToggleGroup>();
    // Lets the popup open with nothing chosen; the screen withdraws this once an item has been
    // picked.
    group.SetAllowSwitchOff(true);
    screen.ItemToggleGroup = &group;
    Transform& row = items.GetGameObject().GetTransform();
    screen.FirstItemToggle =
        &ItemToggle(row, "FirstItemToggle", Vector2(-300, 0), group, screen.FirstItemSlot);
    screen.SecondItemToggle =
        &ItemToggle(row, "SecondItemToggle", Vector2(0, 0), group, screen.SecondItemSlot);
    screen.ThirdItemToggle =
        &ItemToggle(row, "ThirdItemToggle", Vector2(300, 0), group, screen.ThirdItemSlot);
    Caption(panel, "HelpsCaption", T::RequestHelpsTerm, 34, Vector2(860, 60), Vector2(0, -90))
        .SetColor(Quillmoor::UI::TextColors::SoftInk);

    auto& request = Group(panel, "RequestButtonUIGroup", Vector2(860, 200), Vector2(0, -260));
    auto& button =
        Parts::LabelledButton(request.GetGameObject().GetTransform(), "RequestButton", T::RequestButtonTerm,
                              Vector2(0, 0), Parts::ButtonLook{Vector2(480, 140), Green, 48});
    // The identifier goes on the button itself rather than on its group, so a lookup by it finds
    // the control to tap.
    button.GetGameObject().AddComponent<ScriptedFlow::ScriptedFlowElementIdentifier>().Identifier =
        std::string(T::RequestButtonFlowIdentifier);
    screen.RequestButton = &button;
    screen.RequestButtonUIGroup = &request.GetGameObject();

    auto& countdown = Group(panel, "CooldownTimerUIGroup", Vector2(860, 160), Vector2(0, -200));
    Transform& countdownPanel = countdown.GetGameObject().GetTransform();
    Caption(countdownPanel, "CooldownCaption", T::RequestCooldownTerm, MessageSize, Vector2(600, 60),
            Vector2(-40, 40));
    Icon(countdownPanel, "CooldownIcon", "Icons/Hourglass", Vector2(60, 60), Vector2(-120, -30));
    auto& timerText = Parts::Label(countdownPanel, "CooldownTimer", 56, Vector2(360, 70), Vector2(60, -30));
    timerText.SetFontStyle(Platform::Ui::FontStyle::Bold);
    // The parameters, the localized term and the deadline presenter all sit on the timer text's
    // own object, and the presenter is handed the first two. No deadline is set here;
    // SetupCooldownState supplies it.
    auto& params =
        timerText.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& term = Platform::Localization::Localize::AttachTo(timerText, "EventBadge/Timer/Hours");
    auto& timer = timerText.GetGameObject().AddComponent<Tarnwick::Time::UI::LocalizedDeadlinePresenter>();
    timer.TimePresentationBehaviour = std::make_shared<Tarnwick::Time::UI::TextLocalizedTimeSpanFormatter>();
    timer.TimeRemainingText = &term;
    timer.LocalizationParamsManager = &params;
    screen.CooldownTimer = &timer;
    screen.CooldownTimerUIGroup = &countdown.GetGameObject();

    auto& skips = UiFactory::CreateRect(panel, "Skips", Vector2(860, 160));
    skips.SetAnchoredPosition(Vector2(0, -400));
    // The row places its children, so the two groups below get no positions of their own. Together
    // they take 720 of the 860 width, which leaves 140 for the gap and the margins.
    Parts::CenteredRow(skips, 60);
    Transform& skipRow = skips.GetGameObject().GetTransform();

    // Each way to skip has its own group, because the ad offer can be hidden while the gem offer
    // stays.
    auto& ad = UiFactory::CreateRect(skipRow, "CooldownSkipWithAdUIGroup", Vector2(360, 140));
    auto& adButton = Parts::LabelledButton(ad.GetGameObject().GetTransform(), "CooldownSkipWithAdsButton",
                                           T::RequestSkipWithAdTerm, Vector2(0, 0),
                                           Parts::ButtonLook{Vector2(360, 140), Blue, 44});
    // Makes room for the icon. PlayIcon is 70 wide and centred 120 left of the middle of a 360
    // wide button, so it covers 25 to 95 from the left edge, and the label starts at 100.
    if (Transform* label = adButton.GetGameObject().GetTransform().Find("Label")) {
        label->GetGameObject().GetComponent<Platform::Ui::RectTransform>()->Stretch(100, 0, 0, 0);
    }
    Icon(adButton.GetGameObject().GetTransform(), "PlayIcon", "Icons/Play", Vector2(70, 70),
         Vector2(-120, 0));
    screen.CooldownSkipWithAdsButton = &adButton;
    screen.CooldownSkipWithAdUIGroup = &ad.GetGameObject();

    auto& gems = UiFactory::CreateRect(skipRow, "CooldownSkipWithGemsUIGroup", Vector2(360, 140));
    auto& gemButton =
        Parts::LabelledButton(gems.GetGameObject().GetTransform(), "CooldownSkipWithGemsButton", "",
                              Vector2(0, 0), Parts::ButtonLook{Vector2(360, 140), Green, 48});
    Icon(gemButton.GetGameObject().GetTransform(), "GemIcon", "Resources/Gems", Vector2(80, 80),
         Vector2(-90, 0));
    // The price goes into the button's own child named Label, so the screen keeps a reference to
    // that text for Init to fill. If no such child is found the reference stays empty, and Init
    // then skips the price.
    if (Transform* label = gemButton.GetGameObject().GetTransform().Find("Label")) {
        auto* text = label->GetGameObject().GetComponent<Platform::Ui::Text>();
        label->GetGameObject().GetComponent<Platform::Ui::RectTransform>()->Stretch(110, 0, 0, 0);
        text->SetFontSize(52);
        screen.CooldownSkipWithGemsLabel = text;
    }
    screen.CooldownSkipWithGemsButton = &gemButton;
    screen.CooldownSkipWithGemsUIGroup = &gems.GetGameObject();
}

// Builds a popup with a single state. Apart from what BuildFrame sets up, the screen gets just its
// two buttons, because the texts and the picture do not change while it is open.
void TeamsGiftingPopupTemplates::BuildTeaser(GameObject& root) {
    const Vector2 size(900, 1040);
    auto& screen = Screen<TeamsGiftingTeaserUIRoot>(root);
    auto& panel = Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, size);
    Caption(panel, "Title", T::TeaserTitleTerm, TitleSize, Vector2(700, 90), Vector2(0, 420));
    screen.CloseButton = &Parts::CornerCloseButton(panel, size);
    Icon(panel, "GiftIcon", "Icons/Gift", Vector2(280, 280), Vector2(0, 170));
    Caption(panel, "Message", T::TeaserMessageTerm, 42, Vector2(800, 220), Vector2(0, -110));
    screen.ShowTeamsButton =
        &Parts::LabelledButton(panel, "ShowTeamsButton", T::TeaserShowTeamsTerm, Vector2(0, -370),
                               Parts::ButtonLook{Vector2(480, 140), Green, 48});
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
