/*
 * Builds the popup's object tree in code and stores the parts the component drives in its public
 * fields. A framed panel holds title, body text, a purchase row and an advert row, with a cooldown
 * row in the same place as the advert row. Texts and icons that depend on running state are left
 * blank here and filled by the popup when it opens. The popup skips null references, so a field
 * left unassigned here shows up as a part that silently does nothing.
 */
#include "Quillmoor/PlayerResources/OutOfEnergyPopupTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerResources/OutOfEnergyPopup.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"

namespace Tarnwick::Quillmoor::PlayerResources {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;
using Layout = Shop::ShopPopupLayout;

namespace {

// A pale band behind one offer, so the two offers read as separate rows.
Platform::Ui::RectTransform& OfferRow(Platform::Ui::RectTransform& panel, const char* name, float y) {
    // Rows are 260 high and Build places them at 110 and -200, 310 apart, which leaves a gap of 50
    // between them.
    auto& row =
        UiFactory::CreateImage(panel, name, Vector2(780, 260), Platform::Ui::Color(0.93F, 0.86F, 0.72F, 1));
    // The band is decoration and must not catch taps.
    row.SetRaycastTarget(false);
    row.GetRectTransform()->SetAnchoredPosition(Vector2(0, y));
    return *row.GetRectTransform();
}

// An icon on the left of a button, its label moved to the right of it.
Platform::Ui::Image& IconOnButton(Platform::Ui::Button& button, const char* name) {
    auto& rect = *button.GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    auto& icon = UiFactory::CreateImage(rect, name, Vector2(96, 96), Platform::Ui::Color::White());
    icon.SetPreserveAspect(true);
    // The icon lies over the button, so it lets taps through to it.
    icon.SetRaycastTarget(false);
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(-100, 0));
    // The label is narrowed to 220 so that it and the 96 wide icon fit the 360 wide buttons used
    // here. A button without a text just gets the icon.
    if (auto* label = button.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        label->GetRectTransform()->SetAnchoredPosition(Vector2(50, 0));
        label->GetRectTransform()->SetSizeDelta(Vector2(220, 110));
    }
    return icon;
}

}  // namespace

OutOfEnergyPopup& OutOfEnergyPopupTemplate::Build(Platform::Engine::Transform& parent,
                                                  const std::shared_ptr<UI::SpriteCatalog>& resourceSprites) {
    auto* root = Platform::Engine::GameObject::Create("OutOfEnergyPopup", &parent);
    const Vector2 size(900, 1140);
    const Shop::ShopPopupFrame frame = Layout::Frame(*root, size);
    // Adding the component does not open a working popup: OnEnable does nothing until Setup has
    // run.
    auto& popup = root->AddComponent<OutOfEnergyPopup>();
    auto& panel = *frame.panel;

    Layout::Label(panel, "TitleLabel", TitleTerm, "Out of energy", Layout::TitleSize, Vector2(700, 110),
                  Vector2(0, 460));
    Layout::Label(panel, "BodyLabel", BodyTerm, "Refill your energy to keep merging.", Layout::BodySize,
                  Vector2(760, 120), Vector2(0, 340));

    // The purchase: the energy it gives, and its gem price on the button.
    auto& buyRow = OfferRow(panel, "BuyOffer", 110);
    auto& bought = ResourceIconTemplate::Build(buyRow, "BuyRewardView", resourceSprites, Vector2(150, 150));
    bought.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->SetAnchoredPosition(
        Vector2(-220, 15));
    // Set once and never refreshed by the popup, while the purchase flyer uses the shop unit's
    // itemCount, so the two numbers have to be kept equal.
    bought.LoadResource("EN", BoughtEnergyShown);
    // The label starts empty because OnEnable writes the current price into it.
    auto& buy = Layout::Button(buyRow, "BuyEnergyButton", {}, "", Vector2(170, 0), Vector2(360, 150));
    IconOnButton(buy, "GemIcon").SetSprite(Platform::Ui::Sprite::Create("Resources/Gems"));
    // This is the button's own label, already moved aside for the gem icon; the popup replaces
    // only its text.
    popup.priceText = buy.GetGameObject().GetComponentInChildren<Platform::Ui::Text>();
    popup.BuyEnergyButton = &buy;
    popup.BuyRewardView = &bought;

    // The advert: what it refills, and the button that shows it.
    auto& adRow = OfferRow(panel, "AdOffer", -200);
    // No amount is loaded here; the popup fills it from the advert setting whenever the offer
    // becomes available.
    auto& adReward = ResourceIconTemplate::Build(adRow, "AdRewardView", resourceSprites, Vector2(150, 150));
    adReward.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->SetAnchoredPosition(
        Vector2(-220, 15));
    auto& watch =
        Layout::Button(adRow, "WatchAdButton", WatchAdTerm, "Watch", Vector2(170, 0), Vector2(360, 150));
    // Left without a sprite: the popup applies WatchAdIcon when it shows the offer.
    popup.WatchAdButtonIcon = &IconOnButton(watch, "WatchAdButtonIcon");
    popup.WatchAdIcon = Platform::Ui::Sprite::Create("Icons/Ad");
    popup.WatchAdButton = &watch;
    popup.AdRewardView = &adReward;
    // The whole row is the group, so hiding it takes the reward icon and the button along.
    popup.WatchAdButtonGroup = &adRow.GetGameObject();

    // In the advert's place while it cools down.
    auto& cooldown = OfferRow(panel, "OutOfAds", -200);
    Layout::Label(cooldown, "NextAdLabel", NextAdTerm, "Next free refill in", Layout::BodySize,
                  Vector2(720, 90), Vector2(0, 50));
    // Stays blank until UpdateResetTime writes the remaining time.
    popup.ResetTimeText = &Layout::Label(cooldown, "ResetTimeText", {}, "", Layout::TitleSize,
                                         Vector2(720, 100), Vector2(0, -55));
    popup.OutOfAdsGroup = &cooldown.GetGameObject();
    // Both rows start hidden, as they share one position and would overlap.
    // SetAdVisualizationState later shows the one that fits the status, or neither.
    adRow.GetGameObject().SetActive(false);
    cooldown.GetGameObject().SetActive(false);

    // Given the same size as the frame, so the two must change together.
    popup.CloseButton = &Layout::CloseButton(panel, size);
    return popup;
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
