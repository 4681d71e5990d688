/*
 * Builds one bundle card in code: it adds the presenter to the given object, creates the pictures,
 * labels, rows and button under it, and stores them in the presenter's fields. Positions are
 * counted from the card's centre, with left, right and top as the offsets of its edges, so the
 * layout follows the given size. The helpers at the top create a piece under a parent and place
 * it. The presenter comes back wired up but without bundle data, which its own Setup receives
 * later.
 */
#include "Quillmoor/DynamicBundles/UI/DynamicBundleViewTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundleItemPresenter.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlePresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::TextAnchor;
using Platform::Ui::UiFactory;

const Color Ink(0.25F, 0.18F, 0.12F, 1);
const Color Price(0.36F, 0.68F, 0.33F, 1);

// Makes a picture that keeps its sprite's proportions and takes no taps, so it does not block a
// control beneath it. A null sprite path leaves the image without a sprite, as Build does for the
// tier picture and the cell icon.
Platform::Ui::Image& Picture(Platform::Engine::Transform& parent, const std::string& name, const char* sprite,
                             Vector2 size, Vector2 at) {
    auto& image = UiFactory::CreateImage(parent, name, size, Color::White(),
                                         sprite != nullptr ? Platform::Ui::Sprite::Create(sprite) : nullptr);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.GetRectTransform()->SetAnchoredPosition(at);
    return image;
}

// An icon with its amount beside it.
Platform::Engine::GameObject& Display(Platform::Engine::Transform& parent, const std::string& name,
                                      const char* sprite, Vector2 at, Platform::Ui::Text*& amount) {
    // Measured from the box's centre, the icon covers x -125 to -55 and the label -50 to 130, so
    // they sit side by side with a gap of 5.
    auto& rect = UiFactory::CreateRect(parent, name, Vector2(260, 80));
    rect.SetAnchoredPosition(at);
    Picture(rect, "Icon", sprite, Vector2(70, 70), Vector2(-90, 0));
    // The label goes out through the reference parameter because the return value is the box
    // around it; the presenter keeps both.
    amount = &UiFactory::CreateLabel(rect, "Amount", 48, Vector2(180, 70), Vector2(40, 0), Ink,
                                     TextAnchor::MiddleLeft);
    return rect.GetGameObject();
}

Platform::Ui::HorizontalLayoutGroup& Row(Platform::Engine::Transform& parent, const std::string& name,
                                         float width, Vector2 at) {
    auto& rect = UiFactory::CreateRect(parent, name, Vector2(width, 110));
    rect.SetAnchoredPosition(at);
    auto& layout = rect.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(16);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    // Without forced expansion a few cells stay together in the middle of the row instead of being
    // spread over its full width.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return layout;
}

}  // namespace

// The caller must pass the card's real size, as nothing here reads it from the card. A 1000 x 460
// card gives left -500, right 500 and top 230.
DynamicBundlePresenter& DynamicBundleViewTemplate::Build(Platform::Engine::GameObject& card, Vector2 size) {
    auto& view = card.AddComponent<DynamicBundlePresenter>();
    auto& root = card.GetTransform();
    const float left = -size.x / 2;
    const float right = size.x / 2;
    const float top = size.y / 2;

    view.TierImage = &Picture(root, "TierImage", nullptr, Vector2(150, 150), Vector2(left + 110, top - 110));
    // The label's left edge stays at left + 210, clear of the tier picture, which ends at left +
    // 185. At width 1000 it is 520 wide and centred at -500 + 210 + 260 = -30.
    auto& title = UiFactory::CreateLabel(root, "Title", 48, Vector2(size.x - 480, 70),
                                         Vector2(left + 210 + (size.x - 480) / 2, top - 55), Ink,
                                         TextAnchor::MiddleLeft);
    view.TitleLabel = &Platform::Localization::Localize::AttachTo(title, view.TitleTermTier1);

    Platform::Ui::Text* coins = nullptr;
    Platform::Ui::Text* gems = nullptr;
    view.CoinsDisplay =
        &Display(root, "CoinsDisplay", "Resources/Coins", Vector2(left + 350, top - 140), coins);
    view.GemsDisplay = &Display(root, "GemsDisplay", "Resources/Gems", Vector2(left + 620, top - 140), gems);
    view.CoinsAmountLabel = coins;
    view.GemsAmountLabel = gems;

    // The 420 units left over keep the rows clear of the buy button. At width 1000 a row is 580
    // wide and runs from -460 to 120, while the button starts at 190.
    const float rowsWidth = size.x - 420;
    view.FirstItemRow = &Row(root, "FirstItemRow", rowsWidth, Vector2(left + 40 + rowsWidth / 2, top - 250));
    view.SecondItemRow =
        &Row(root, "SecondItemRow", rowsWidth, Vector2(left + 40 + rowsWidth / 2, top - 370));

    view.TimerLabel =
        &UiFactory::CreateLabel(root, "Timer", 40, Vector2(300, 60), Vector2(right - 170, top - 60), Ink);
    auto& buy = UiFactory::CreateButton(root, "BuyButton", "", Vector2(280, 120));
    buy.GetRectTransform()->SetAnchoredPosition(Vector2(right - 170, -size.y / 2 + 100));
    if (auto* image = buy.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Price);
    }
    // Relies on the factory having put a Text under the button; the lines below use it without a
    // null check.
    auto* label = buy.GetGameObject().GetComponentInChildren<Platform::Ui::Text>();
    label->GetGameObject().SetName("BuyButtonLabel");
    label->SetFontSize(44);
    label->SetText("Buy");
    view.BuyButton = &buy;
    view.BuyButtonLabel = label;

    // The pattern for item cells hangs under the card, not in a row, so the rows' layout groups do
    // not make room for it.
    auto& cellRect = UiFactory::CreateRect(root, "ItemTemplate", Vector2(100, 110));
    auto& cell = cellRect.GetGameObject().AddComponent<DynamicBundleItemPresenter>();
    cell.Icon = &Picture(cellRect, "Icon", nullptr, Vector2(84, 84), Vector2(0, 12));
    cell.AmountLabel =
        &UiFactory::CreateLabel(cellRect, "Amount", 34, Vector2(100, 40), Vector2(30, -38), Ink);
    // Switched off so that the pattern itself does not appear on the card.
    cellRect.GetGameObject().SetActive(false);
    view.ItemPresenterTemplate = &cell;

    view.ResourceSpriteCatalog = UI::SpriteCatalog::Load(
        UI::SpriteCatalogInstaller::ResourcePath(UI::SpriteCatalogInstaller::ResourceSpriteCatalog));
    view.TierImageSpriteCatalog = UI::SpriteCatalog::Load(TierSpriteCatalogPath);
    return view;
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
