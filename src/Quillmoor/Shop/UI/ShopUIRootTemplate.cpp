// The shop page as the screen's template lays it out on the 1080 x 1920 design.
#include <memory>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "QuillCheatsBuild.h"
#include "Quillmoor/Bundle/UI/BundlePresenter.h"
#if QUILL_CHEATS_ENABLED()
#include "Quillmoor/Cheats/CheatCollectionPresenter.h"
#endif
#include "Quillmoor/DynamicBundles/UI/DynamicBundlePresenter.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundleViewTemplate.h"
#include "Quillmoor/Shop/UI/FlashSaleAdRefreshPresenter.h"
#include "Quillmoor/Shop/UI/ShopCategoryTitlePresenter.h"
#include "Quillmoor/Shop/UI/ShopItemPresenter.h"
#include "Quillmoor/Shop/UI/ShopSectionLayoutComponent.h"
#include "Quillmoor/Shop/UI/ShopUIRoot.h"
#include "Quillmoor/Time/UI/DigitalLocalizedTimeSpanFormatter.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/VIP/VIPBundlePresenter.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::TextAnchor;
using Platform::Ui::UiFactory;

const Color Page(0.99F, 0.95F, 0.87F, 1);
const Color Band(0.24F, 0.42F, 0.36F, 1);
const Color Ink(0.25F, 0.18F, 0.12F, 1);
const Color Card(1, 1, 1, 1);
const Color Price(0.36F, 0.68F, 0.33F, 1);
const Color Marker(0.85F, 0.25F, 0.2F, 1);
// The layout below pads 40 on both sides, so 1080 - 40 - 40 = 1000 remains. That is the width
// given to titles, groups and bundle slots.
constexpr float PageWidth = 1080;
constexpr float HeaderHeight = 170;
// Three cards and two gaps of 30 take 3 * 300 + 2 * 30 = 960, which fits the 1000 of a group.
constexpr Vector2 UnitSize(300, 380);

// Makes centred text that ignores the pointer, so a click on a label reaches the button beneath
// it. A label that must be clicked has to turn the raycast target back on, as the cheat title
// does.
Platform::Ui::Text& Label(Transform& parent, const std::string& name, const std::string& fallback, float size,
                          Vector2 box, Vector2 at, const Color& color = Ink) {
    auto& text = UiFactory::CreateText(parent, name, fallback, size, box);
    text.SetColor(color);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    text.GetRectTransform()->SetAnchoredPosition(at);
    return text;
}

// Attaches the localization term to a text. The term must not be null, since a std::string is
// built from it; an empty one is passed where the term comes later.
Platform::Localization::Localize& Term(Platform::Ui::Text& text, const char* term) {
    return text.GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(term));
}

// Makes a rounded box of any size from one sliced sprite. Of its 96 units, 32 on each side are
// border and keep their size, and the middle 32 stretch. It ignores the pointer unless the caller
// changes that.
Platform::Ui::Image& Rounded(Transform& parent, const std::string& name, Vector2 size, const Color& color,
                             Vector2 at) {
    auto& image =
        UiFactory::CreateImage(parent, name, size, color,
                               Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                                            Platform::Ui::SpriteBorder{32, 32, 32, 32}));
    image.SetType(Platform::Ui::Image::Type::Sliced);
    image.SetRaycastTarget(false);
    image.GetRectTransform()->SetAnchoredPosition(at);
    return image;
}

// A countdown text with its parameters, counting on the game's clock once the title gives it one.
Time::UI::LocalizedDeadlinePresenter& Countdown(Transform& parent, const std::string& name, const char* term,
                                                Vector2 at) {
    // The text starts empty. The term goes both to the Localize component and to the formatter,
    // and the presenter is tied to the text and the parameters on its own object, so the whole
    // countdown is copied as one piece.
    auto& text = Label(parent, name, "", 30, Vector2(320, 44), at);
    text.SetAlignment(TextAnchor::MiddleRight);
    auto& params = text.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& localize = Term(text, term);
    auto& countdown = text.GetGameObject().AddComponent<Time::UI::LocalizedDeadlinePresenter>();
    auto formatter = std::make_shared<Time::UI::DigitalLocalizedTimeSpanFormatter>();
    formatter->LocalizeTerm = term;
    countdown.TimePresentationBehaviour = formatter;
    countdown.TimeRemainingText = &localize;
    countdown.LocalizationParamsManager = &params;
    return countdown;
}

// A section title: icon, text, and on the right the countdown to the section's end or refresh.
ShopCategoryTitlePresenter& Title(Transform& templates, const std::string& name, bool limited) {
    auto& rect = UiFactory::CreateRect(templates, name, Vector2(1000, 100));
    // The page's layout sets its children's heights without stretching them, so a title states the
    // 100 it wants; nothing else here would give it a height.
    rect.GetGameObject().AddComponent<Platform::Ui::LayoutElement>().SetPreferredHeight(100);
    auto& title = rect.GetGameObject().AddComponent<ShopCategoryTitlePresenter>();
    auto& band = Rounded(rect, "Band", Vector2(1000, 90), Band, Vector2(0, 0));
    band.GetRectTransform()->Stretch(0, 5, 0, 5);
    // Only the limited title carries a clock. CreateSectionTitle swaps in a coin or gem where one
    // fits and otherwise shows this image only for sections with an end, so it starts hidden.
    auto& icon = UiFactory::CreateImage(rect, "Icon", Vector2(76, 76), Color::White(),
                                        limited ? Platform::Ui::Sprite::Create("Icons/Clock") : nullptr);
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(-440, 0));
    icon.GetGameObject().SetActive(false);
    title.iconImage = &icon;
    // Measured from the title's centre, the icon covers -478 to -402, the text -390 to 90 and the
    // countdown's holder 140 to 480, so they stay apart within the 500 on either side.
    auto& text = Label(rect, "Text", "", 46, Vector2(480, 80), Vector2(-150, 0), Color::White());
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetFontStyle(Platform::Ui::FontStyle::Bold);
    // The term is empty because CreateSectionTitle sets the section's own on the copy.
    title.titleText = &Term(text, "");
    auto& refresh = UiFactory::CreateRect(rect, "RefreshHolder", Vector2(340, 80));
    refresh.SetAnchoredPosition(Vector2(310, 0));
    // Hidden until a section with a refresh time switches it on in CreateSectionTitle.
    refresh.GetGameObject().SetActive(false);
    auto& refreshIn = Countdown(refresh, "RefreshInTime", "Popups/Shop/RefreshIn", Vector2(0, 0));
    refreshIn.GetComponent<Platform::Ui::Text>()->SetColor(Color::White());
    title.RefreshHolder = &refresh.GetGameObject();
    title.RefreshInTime = &refreshIn;
    // SectionEndTime is set on the limited title alone. That is enough because CreateSectionTitle
    // picks this template for every section with an end and sets a remaining time for no other.
    if (limited) {
        auto& ends = Countdown(rect, "SectionEndTime", "Popups/Shop/EndsIn", Vector2(310, 0));
        ends.GetComponent<Platform::Ui::Text>()->SetColor(Color::White());
        title.SectionEndTime = &ends;
    }
    return title;
}

// A section's grid of unit views; its column count follows the number of shown units.
GameObject& Group(Transform& templates, const std::string& name, Vector2 cell = UnitSize, int columns = 3) {
    // The rect starts one row high, and further rows come from the grid: two rows of unit cards
    // need 2 * 380 + 30 = 790.
    auto& rect = UiFactory::CreateRect(templates, name, Vector2(1000, cell.y));
    auto& grid = rect.GetGameObject().AddComponent<Platform::Ui::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing(Vector2(30, 30));
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    grid.SetConstraint(Platform::Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // The starting column count. VIP and bundle groups pass 1, since their cards come one to a
    // row.
    grid.SetConstraintCount(columns);
    rect.GetGameObject().AddComponent<ShopSectionLayoutComponent>().gridLayout = &grid;
    return rect.GetGameObject();
}

// Makes one corner tag, hidden until it is wanted. At 162 above the card's centre and 50 high it
// ends at 187, just inside the card's upper edge at 190.
GameObject& Tag(Transform& card, const std::string& name, const char* term, const char* fallback,
                const Color& color) {
    auto& tag = Rounded(card, name, Vector2(190, 50), color, Vector2(-40, 162));
    auto& text =
        Label(tag.GetTransform(), "Label", fallback, 28, Vector2(190, 50), Vector2(0, 0), Color::White());
    text.SetFontStyle(Platform::Ui::FontStyle::Bold);
    Term(text, term);
    tag.GetGameObject().SetActive(false);
    return tag.GetGameObject();
}

// The view of one unit: a card that is its buy button, with the picture, the count, the stock, the price
// and the tags.
GameObject& Unit(Transform& templates, const std::string& name, bool limited) {
    auto& card = Rounded(templates, name, UnitSize, Card, Vector2(0, 0));
    // Rounded turns the pointer off, but this image is the graphic of the card's button and must
    // receive the clicks. The pictures and labels on top stay out of the way, so the whole card
    // acts as one button.
    card.SetRaycastTarget(true);
    auto& view = card.GetGameObject().AddComponent<ShopItemPresenter>();
    auto& button = card.GetGameObject().AddComponent<Platform::Ui::Button>();
    button.SetTargetGraphic(&card);
    view.Button = &button;
    Transform& root = card.GetTransform();

    auto& icon = UiFactory::CreateImage(root, "Icon", Vector2(190, 190));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 40));
    view.ItemIconImage = &icon;

    auto& amount = UiFactory::CreateRect(root, "AmountInfo", Vector2(260, 50));
    amount.SetAnchoredPosition(Vector2(0, -75));
    view.AmountInfoObject = &amount.GetGameObject();
    auto& amountText = Label(amount, "Amount", "", 40, Vector2(260, 50), Vector2(0, 0));
    amountText.SetFontStyle(Platform::Ui::FontStyle::Bold);
    view.AmountOfItems = &amountText;

    auto& stock = UiFactory::CreateRect(root, "ExtraInfo", Vector2(260, 40));
    // A limited card has a clock in its upper left corner, so the stock text moves right and
    // narrows. The clock covers -140 to -90 and the stock box -20 to 140; without a clock the box
    // is centred from -130 to 130.
    stock.SetAnchoredPosition(Vector2(limited ? 60 : 0, 162));
    view.ExtraInfoObject = &stock.GetGameObject();
    auto& stockText = Label(stock, "Stock", "", 28, Vector2(limited ? 160 : 260, 40), Vector2(0, 0));
    // The stock term takes parameters, so the manager for them sits on the same object as the
    // text.
    stockText.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    view.ExtraInfoText = &Term(stockText, "Popups/Shop/Stock");
    stock.GetGameObject().SetActive(false);

    // Despite its name this is only a picture of a button: it has no Button component, and the
    // click belongs to the card around it.
    auto& buy = Rounded(root, "BuyButton", Vector2(260, 84), Price, Vector2(0, -138));
    view.BuyButtonSceneObject = &buy.GetGameObject();
    auto& currency = UiFactory::CreateImage(buy.GetTransform(), "CurrencyIcon", Vector2(60, 60));
    currency.SetPreserveAspect(true);
    currency.SetRaycastTarget(false);
    currency.GetRectTransform()->SetAnchoredPosition(Vector2(-88, 0));
    view.CurrencyIconImage = &currency;
    // The price box runs from -57 to 113 and so begins just right of the currency icon, which ends
    // at -58.
    auto& price =
        Label(buy.GetTransform(), "Price", "", 40, Vector2(170, 70), Vector2(28, 0), Color::White());
    price.SetFontStyle(Platform::Ui::FontStyle::Bold);
    view.BuyButtonText = &price;
    view.AdPlaySprite = Platform::Ui::Sprite::Create("Icons/Ad");

    // The sold-out plate has the size and place of the buy button, so one can stand in for the
    // other without moving anything on the card. It starts hidden.
    auto& soldOut =
        Rounded(root, "OutOfStock", Vector2(260, 84), Color(0.6F, 0.6F, 0.6F, 1), Vector2(0, -138));
    auto& soldOutText = Label(soldOut.GetTransform(), "Label", "Sold out", 36, Vector2(250, 70),
                              Vector2(0, 0), Color::White());
    Term(soldOutText, "Popups/Shop/SoldOut");
    soldOut.GetGameObject().SetActive(false);
    view.OutOfStockObject = &soldOut.GetGameObject();

    view.BestValueTagLabel = &Tag(root, "BestValueTag", "Popups/Shop/Tags/BestValue", "Best value", Marker);
    view.PopularTagLabel =
        &Tag(root, "PopularTag", "Popups/Shop/Tags/Popular", "Popular", Color(0.95F, 0.6F, 0.15F, 1));
    if (limited) {
        auto& clock = UiFactory::CreateImage(root, "LimitedIcon", Vector2(50, 50), Color::White(),
                                             Platform::Ui::Sprite::Create("Icons/Clock"));
        clock.SetRaycastTarget(false);
        clock.GetRectTransform()->SetAnchoredPosition(Vector2(-115, 162));
    }
    return card.GetGameObject();
}

FlashSaleAdRefreshPresenter& FlashSaleButton(Transform& templates) {
    auto& button = UiFactory::CreateButton(templates, "FlashSaleRefreshButton", "", Vector2(300, 76));
    // The button is fixed to the middle of its parent's right edge, 16 inside it.
    // CreateSectionTitle puts the copy under a title 1000 wide, where it covers 184 to 484 from
    // the centre.
    button.GetRectTransform()->Set(Vector2(1, 0.5F), Vector2(1, 0.5F), Vector2(1, 0.5F), Vector2(-16, 0),
                                   Vector2(300, 76));
    auto& presenter = button.GetGameObject().AddComponent<FlashSaleAdRefreshPresenter>();
    presenter.Button = &button;
    // The templates are built under an inactive holder, so the label is looked up among inactive children.
    if (auto* label = button.GetGameObject().GetComponentInChildren<Platform::Ui::Text>(true)) {
        label->SetText("New deals");
        // The label moves 30 to the right to make room for the ad icon, which covers -140 to -84
        // of the button's 150 on the left.
        label->GetRectTransform()->SetAnchoredPosition(Vector2(30, 0));
        Term(*label, "Popups/Shop/FlashSaleAd");
    }
    auto& ad = UiFactory::CreateImage(button.GetTransform(), "AdIcon", Vector2(56, 56), Color::White(),
                                      Platform::Ui::Sprite::Create("Icons/Ad"));
    ad.SetRaycastTarget(false);
    ad.GetRectTransform()->SetAnchoredPosition(Vector2(-112, 0));
    return presenter;
}

}  // namespace

void ShopUIRoot::RegisterTemplate() {
    // A template already registered under the key stays in place, which also makes repeated calls
    // harmless.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    // The builder captures nothing, so it does not depend on this call still running when the
    // catalog uses it. It fills the ShopUIRoot fields as it goes, and the screen's methods rely on
    // those references.
    Platform::Assets::AssetCatalog::RegisterTemplate(std::string(TemplateKey), [](GameObject& root) {
        auto& rootRect = root.AddComponent<Platform::Ui::RectTransform>();
        rootRect.Stretch();
        auto& screen = root.AddComponent<ShopUIRoot>();
        auto& background =
            UiFactory::CreateImage(rootRect, "Background", Vector2(PageWidth, 1920), Color(0, 0, 0, 0.6F));
        background.GetRectTransform()->Stretch();
        // Background and page get canvas groups of their own, so the screen can treat the dimming
        // layer and the page separately.
        screen.SetBackground(&background.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
        auto& page = UiFactory::CreateImage(rootRect, "Content", Vector2(PageWidth, 1920), Page);
        page.GetRectTransform()->Stretch();
        screen.SetContent(&page.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
        Transform& content = page.GetTransform();

        auto& header = UiFactory::CreateImage(content, "Header", Vector2(PageWidth, HeaderHeight), Band);
        // The header spans the page's full width at its top edge: the anchors give the width, so
        // the 0 adds nothing to it, and the height is 170.
        header.GetRectTransform()->Set(Vector2(0, 1), Vector2(1, 1), Vector2(0.5F, 1), Vector2(0, 0),
                                       Vector2(0, HeaderHeight));
        header.SetRaycastTarget(false);
        // Positions count from the page's centre, 960 below the top of the design. 960 - 170 / 2 =
        // 875 is the middle of the header.
        auto& title = Label(content, "Title", "Shop", 72, Vector2(700, 120),
                            Vector2(0, 960 - HeaderHeight / 2), Color::White());
        title.SetFontStyle(Platform::Ui::FontStyle::Bold);
        title.GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(TitleTerm));
        auto& close = UiFactory::CreateButton(content, "CloseButton", "X", Vector2(120, 120));
        // 1080 / 2 - 85 = 455 puts the 120 wide button between 395 and 515, leaving 25 to the
        // page's edge, the same as above and below it in the header.
        close.GetRectTransform()->SetAnchoredPosition(Vector2(PageWidth / 2 - 85, 960 - HeaderHeight / 2));
        screen.CloseButton = &close;

        auto& scroll = UiFactory::CreateScrollView(content, "ShopScrollView", Vector2(PageWidth, 1920));
        // The top inset equals the header's height, so the sections scroll below the header and
        // not behind it.
        scroll.GetComponent<Platform::Ui::RectTransform>()->Stretch(0, 0, 0, HeaderHeight);
        // The image is made fully transparent so that the page's colour shows through.
        scroll.GetComponent<Platform::Ui::Image>()->SetColor(Color(0, 0, 0, 0));
        scroll.SetHorizontal(false);
        Platform::Ui::RectTransform& sections = *scroll.Content();
        // ScrollToGivenSection needs this layout group on the content and gives up without it.
        auto& layout = sections.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
        layout.SetSpacing(24);
        layout.SetPadding(Platform::Ui::RectOffset{40, 40, 30, 60});
        layout.SetChildAlignment(TextAnchor::UpperCenter);
        // The layout sets both dimensions of its children: they are widened to the page, while
        // each keeps its preferred height because forced vertical expansion is off.
        layout.SetChildControlWidth(true);
        layout.SetChildControlHeight(true);
        layout.SetChildForceExpandWidth(true);
        layout.SetChildForceExpandHeight(false);
        // The content grows with the sections placed in it; with a fixed height the scroll range
        // would not follow them.
        sections.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>().SetVerticalFit(
            Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
        // Both fields lead to the same object. Titles are added under ShopCategoryContainer and
        // searched for in the content of ShopScrollView, so scrolling to a section depends on
        // that.
        screen.ShopScrollView = &scroll;
        screen.ShopCategoryContainer = &sections;

        // The content's first three children stay on top; the sections are inserted below them.
        auto& cheatTitle = Label(sections, "CheatTitle", "Debug", 40, Vector2(1000, 60), Vector2(0, 0));
        screen.CheatTitle = &cheatTitle.GetGameObject();
        auto& cheats = UiFactory::CreateRect(sections, "CheatCollection", Vector2(1000, 100));
        screen.CheatCollectionPresenter = &cheats.GetGameObject();
#if QUILL_CHEATS_ENABLED()
        // The title folds the panel away, so the shop's own sections stay in view.
        cheatTitle.SetRaycastTarget(true);
        // ShowCheats looks for this Button on the title and attaches the folding to it.
        cheatTitle.GetGameObject().AddComponent<Platform::Ui::Button>().SetTargetGraphic(&cheatTitle);
        Cheats::CheatCollectionPresenter::Build(cheats.GetGameObject());
#endif
        // The third child, at index 2. CategorySpawnSiblingIndex is 3 because the cheat title, the
        // cheat collection and this object come first in every build; a child added or removed
        // here has to change that number too.
        auto& slots = UiFactory::CreateRect(sections, "DynamicBundles", Vector2(1000, 0));
        auto& slotLayout = slots.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
        slotLayout.SetSpacing(20);
        slotLayout.SetChildControlWidth(true);
        slotLayout.SetChildControlHeight(true);
        slotLayout.SetChildForceExpandHeight(false);
        // The number of names is the number of dynamic bundles the page can show;
        // UpdateDynamicBundles logs a warning when there are more.
        for (const char* name : {"DynamicBundle1", "DynamicBundle2"}) {
            auto& slot = Rounded(slots, name, Vector2(1000, 460), Card, Vector2(0, 0));
            // The slot layout also sets heights, so the slot states its 460, the height its
            // content is built for.
            slot.GetGameObject().AddComponent<Platform::Ui::LayoutElement>().SetPreferredHeight(460);
            auto& presenter =
                DynamicBundles::DynamicBundleViewTemplate::Build(slot.GetGameObject(), Vector2(1000, 460));
            // Slots start hidden, so the page shows no empty cards before UpdateDynamicBundles has
            // run.
            slot.GetGameObject().SetActive(false);
            screen.BundlePresenters.emplace_back(&presenter);
        }

        auto& templates = UiFactory::CreateRect(content, "Templates", Vector2(PageWidth, 400));
        // The inactive holder keeps the templates out of sight. Copies are placed under other
        // parents, where ShopUIRoot switches them on.
        templates.GetGameObject().SetActive(false);
        Transform& held = templates.GetTransform();
        screen.TitleTemplate = &Title(held, "Title", false);
        screen.TitleLimitedTimeTemplate = &Title(held, "TitleLimitedTime", true);
        screen.ItemGroupTemplate = &Group(held, "ItemGroup");
        // The cell takes the size of the card it will hold, so a change to CardSize reaches the
        // group without an edit here.
        screen.VIPGroupTemplate = &Group(held, "VIPGroup", VIP::VIPBundlePresenter::CardSize, 1);
        screen.BundleGroupTemplate = &Group(held, "BundleGroup", Bundle::BundlePresenter::CardSize, 1);
        screen.ItemTemplate = &Unit(held, "Item", false);
        screen.ItemLimitedTimeTemplate = &Unit(held, "ItemLimitedTime", true);
        screen.VIPBundleTemplate = &VIP::VIPBundlePresenter::BuildTemplate(held, "VIPBundle");
        screen.BundleTemplate = &Bundle::BundlePresenter::BuildTemplate(held, "Bundle");
        screen.FlashSaleRefreshButtonTemplate = &FlashSaleButton(held);
        // These two sprites are kept for CreateSectionTitle, which chooses between them by section
        // id.
        screen.CategoryCoinSprite = Platform::Ui::Sprite::Create("Resources/Coins");
        screen.CategoryGemSprite = Platform::Ui::Sprite::Create("Resources/Gems");
    });
}

}  // namespace Tarnwick::Quillmoor::Shop
