/*
 * Builds the item, generator and star level tutorial screens in code and registers their builders
 * under asset addresses. Each builder adds the screen component to the root, has Frame make the
 * dimmer and panel, then places the blocks on the panel and stores references to them in the
 * screen's fields. The helpers above the builders make the shared parts. Positions are offsets
 * from the parent's centre, so a block's height and the y passed to it must be changed together.
 */
#include "Quillmoor/Items/UI/ItemInfoUITemplates.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/Items/StarLevelPresenter.h"
#include "Quillmoor/Items/UI/ChainLinkPartPresenter.h"
#include "Quillmoor/Items/UI/ItemChainPresenter.h"
#include "Quillmoor/Items/UI/ItemCreatesPresenter.h"
#include "Quillmoor/Items/UI/ItemCreatorInfoUIRoot.h"
#include "Quillmoor/Items/UI/ItemCreatorNextLevelInfoPresenter.h"
#include "Quillmoor/Items/UI/ItemInfoUIRoot.h"
#include "Quillmoor/Items/UI/ItemSourcesInfoPresenter.h"
#include "Quillmoor/Items/UI/ItemStarLevelTutorialUIRoot.h"
#include "Quillmoor/Items/UI/SpawnableDataPresenterFactoryComponent.h"
#include "Quillmoor/Items/UI/SpawnableDataTemplateProvider.h"
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/SpawnableDataReactiveCollectionView.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::Items::UI {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr int UiLayer = 5;
const Color PanelColor(1, 0.98F, 0.94F, 1);
const Color InkColor(0.2F, 0.16F, 0.12F, 1);
// Shared by the grid, the link's own rect and the arrow's offset, so a change here moves them all
// together.
const Vector2 ChainCell(190, 190);
const Vector2 ChainSpacing(40, 30);

// A centred, localized text. The term is also the initial text, and taps pass through because the
// label is no raycast target.
Platform::Ui::Text& Label(Transform& parent, const std::string& name, std::string_view term, float fontSize,
                          Vector2 size, Vector2 position) {
    auto& text = UiFactory::CreateText(parent, name, std::string(term), fontSize, size);
    text.GetRectTransform()->SetAnchoredPosition(position);
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    text.SetColor(InkColor);
    text.SetRaycastTarget(false);
    Platform::Localization::Localize::AttachTo(text, term);
    return text;
}

// A null sprite makes an image without a picture, for a presenter to fill in later.
Platform::Ui::Image& Picture(Transform& parent, const std::string& name, Vector2 size, const char* sprite,
                             Vector2 position = Vector2(0, 0)) {
    auto& image = UiFactory::CreateImage(parent, name, size, Color::White(),
                                         sprite != nullptr ? Platform::Ui::Sprite::Create(sprite) : nullptr);
    image.GetRectTransform()->SetAnchoredPosition(position);
    image.SetRaycastTarget(false);
    return image;
}

Platform::Ui::HorizontalLayoutGroup& Row(Transform& parent, const std::string& name, Vector2 size,
                                         Vector2 position, float spacing) {
    auto& rect = UiFactory::CreateRect(parent, name, size);
    rect.SetAnchoredPosition(position);
    auto& layout = rect.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    // With expansion off the children aren't spread over the row's spare width; they stay together
    // in the middle, parted by the spacing.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return layout;
}

// The screen's root with its dimmer and panel; returns the panel.
template <class TRoot>
Transform& Frame(GameObject& root, TRoot& screen, Vector2 panelSize) {
    root.SetName(std::string(TRoot::TypeName));
    root.SetLayer(UiLayer);
    // Made before the panel, so it is the earlier sibling and is drawn behind it. The size given
    // here is only a start, as Stretch follows.
    auto& dimmer =
        UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    // The dimmer has to receive taps, unlike the labels and pictures: the tutorial screen puts a
    // button on this same object.
    dimmer.SetRaycastTarget(true);
    dimmer.GetRectTransform()->Stretch();
    screen.SetBackground(&dimmer.GetGameObject().template AddComponent<Platform::Ui::CanvasGroup>());
    auto& panel = UiFactory::CreateImage(root.GetTransform(), "Content", panelSize, PanelColor);
    screen.SetContent(&panel.GetGameObject().template AddComponent<Platform::Ui::CanvasGroup>());
    return panel.GetGameObject().GetTransform();
}

// Unlike Label, this leaves the text empty and returns the Localize without a term, because the
// term is known only when the screen opens; ItemInfoUIRoot::Init sets it from the handle.
Platform::Localization::Localize& Title(Transform& content, float y) {
    auto& title = UiFactory::CreateText(content, "Title", "", 64, Vector2(760, 100));
    title.GetRectTransform()->SetAnchoredPosition(Vector2(0, y));
    title.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    title.SetColor(InkColor);
    return title.GetGameObject().AddComponent<Platform::Localization::Localize>();
}

// Builds one chain entry. Siblings are drawn in the order they are made, so the highlight comes
// first to lie behind the item, while the number and star come later to lie over it.
ChainLinkPartPresenter& ChainLink(Transform& grid) {
    auto& entry = UiFactory::CreateRect(grid, "ChainLink", ChainCell);
    auto& link = entry.GetGameObject().AddComponent<ChainLinkPartPresenter>();
    auto& highlight =
        UiFactory::CreateImage(entry, "SelectedBackground", ChainCell, Color(1, 0.9F, 0.62F, 1));
    highlight.SetRaycastTarget(false);
    link.SelectedObjectBackground = &highlight.GetGameObject();
    link.Item = &Picture(entry, "Item", Vector2(150, 150), nullptr);
    auto& selected =
        UiFactory::CreateImage(entry, "Selected", Vector2(150, 12), Color(0.93F, 0.55F, 0.18F, 1));
    // The bar is 12 high and centred at -88, so it spans -94 to -82: below the picture, which ends
    // at -75, and inside the cell, which ends at -95.
    selected.GetRectTransform()->SetAnchoredPosition(Vector2(0, -88));
    selected.SetRaycastTarget(false);
    link.SelectedObject = &selected.GetGameObject();
    auto& number = UiFactory::CreateText(entry, "Number", "", 36, Vector2(60, 50));
    number.GetRectTransform()->SetAnchoredPosition(Vector2(-68, -66));
    number.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    number.SetColor(InkColor);
    number.SetRaycastTarget(false);
    link.ItemNumberLabel = &number;
    // The arrow sits in the gap to the next entry.
    link.Arrow = &Picture(entry, "Arrow", Vector2(40, 40), "Icons/ArrowRight",
                          Vector2(ChainCell.x / 2 + ChainSpacing.x / 2, 0))
                      .GetGameObject();
    // The star is made after the arrow and sits in the upper right corner of the cell, opposite
    // the number at the lower left.
    auto& star = Items::StarLevelPresenter::Create(entry, 70);
    star.GetGameObject().SetName("Star");
    star.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->SetAnchoredPosition(Vector2(62, 62));
    link.StarLevelPresenter = &star;
    // Only stored on the link here; the item picture itself starts without a sprite.
    link.UndiscoveredIcon = Platform::Ui::Sprite::Create("Icons/Undiscovered");
    return link;
}

// The rect is sized to hold the grid exactly: each column adds a cell and each gap between columns
// a spacing. Four columns, for example, would need 4 * 190 + 3 * 40 = 880. The height is fixed for
// three rows, 3 * 190 + 2 * 30 = 630, so a change to ChainEntries or ChainColumns must keep the
// entries within three rows.
ItemChainPresenter& Chain(Transform& content, float y) {
    auto& rect = UiFactory::CreateRect(content, "Chain",
                                       Vector2(ItemInfoUITemplates::ChainColumns * ChainCell.x +
                                                   (ItemInfoUITemplates::ChainColumns - 1) * ChainSpacing.x,
                                               3 * ChainCell.y + 2 * ChainSpacing.y));
    rect.SetAnchoredPosition(Vector2(0, y));
    auto& grid = rect.GetGameObject().AddComponent<Platform::Ui::GridLayoutGroup>();
    grid.SetCellSize(ChainCell);
    grid.SetSpacing(ChainSpacing);
    // The column count is fixed so that the layout matches the width computed above.
    grid.SetConstraint(Platform::Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(ItemInfoUITemplates::ChainColumns);
    grid.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    auto& chain = rect.GetGameObject().AddComponent<ItemChainPresenter>();
    chain.LayoutGroup = &grid;
    for (int index = 0; index < ItemInfoUITemplates::ChainEntries; ++index) {
        // Links are made and stored in the same order, so an index in Presenters is also the place
        // in the grid.
        chain.Presenters.emplace_back(&ChainLink(rect));
    }
    return chain;
}

// A hidden item icon that lists copy.
SimpleItemPresenter& ItemIconTemplate(Transform& parent, const std::string& name, float size) {
    auto& holder = UiFactory::CreateRect(parent, name, Vector2(size, size));
    auto& presenter = holder.GetGameObject().AddComponent<SimpleItemPresenter>();
    presenter.Icon = &Picture(holder, "Icon", Vector2(size, size), nullptr);
    // Hidden so that the template itself doesn't show up on the screen beside its copies.
    holder.GetGameObject().SetActive(false);
    return presenter;
}

// A hidden resource icon with its amount that lists copy.
GameObject& ResourceTemplate(Transform& parent, const std::string& name,
                             std::shared_ptr<Quillmoor::UI::SpriteCatalog> catalog) {
    auto& presenter =
        PlayerResources::ResourceIconTemplate::Build(parent, name, std::move(catalog), Vector2(96, 96));
    presenter.GetGameObject().SetActive(false);
    return presenter.GetGameObject();
}

// The game context's resource icons, read from the build resources when there is none.
std::shared_ptr<Quillmoor::UI::SpriteCatalog> ResourceCatalog() {
    using Quillmoor::UI::SpriteCatalogInstaller;
    // Falls through to loading from resources in two cases: there is no container, or the
    // container has no catalog bound under this id.
    if (const auto container = Root::RootContext::Container()) {
        if (auto bound = container->TryResolveId<Quillmoor::UI::SpriteCatalog>(
                SpriteCatalogInstaller::ResourceSpriteCatalog)) {
            return bound;
        }
    }
    return Quillmoor::UI::SpriteCatalog::Load(
        SpriteCatalogInstaller::ResourcePath(SpriteCatalogInstaller::ResourceSpriteCatalog));
}

void Sources(Transform& content, ItemInfoUIRoot& screen, float y) {
    auto& block = UiFactory::CreateRect(content, "Sources", Vector2(880, 260));
    block.SetAnchoredPosition(Vector2(0, y));
    auto& presenter = block.GetGameObject().AddComponent<ItemSourcesInfoPresenter>();
    Label(block, "Title", ItemInfoUITemplates::SourcesTerm, 44, Vector2(800, 64), Vector2(0, 90));
    auto& row = Row(block, "SourceItems", Vector2(880, 150), Vector2(0, -30), 24);
    auto& view = row.GetGameObject().AddComponent<ItemSourcesView>();
    // The template is a child of the block and not of the row, which keeps it out of the row's
    // layout and apart from the items shown there.
    view.Template = &ItemIconTemplate(block, "SourceItem", 140).GetGameObject();
    presenter.SourceItemsView = &view;
    screen.ItemSourcesInfoPresenter = &presenter;
}

// The rows are 120 high and centred at 30 and -100, so the first ends at -30 and the second starts
// at -40. The second ends at -160, exactly the lower edge of the 320 high block; taller rows need
// a taller block.
ItemCreatesPresenter& Creates(Transform& content, float y) {
    auto& block = UiFactory::CreateRect(content, "Creates", Vector2(880, 320));
    block.SetAnchoredPosition(Vector2(0, y));
    auto& presenter = block.GetGameObject().AddComponent<ItemCreatesPresenter>();
    Label(block, "Title", ItemInfoUITemplates::CreatesTerm, 44, Vector2(800, 64), Vector2(0, 125));
    presenter.FirstRow = &Row(block, "FirstRow", Vector2(880, 120), Vector2(0, 30), 20);
    presenter.SecondRow = &Row(block, "SecondRow", Vector2(880, 120), Vector2(0, -100), 20);
    presenter.ItemPresenterTemplate = &ItemIconTemplate(block, "CreatesItem", 110);
    return presenter;
}

// Icon and text share a 420 wide strip: the icon spans -205 to -135 and the text -120 to 200. Two
// strips and the row's spacing take 420 + 20 + 420 = 860 of the 880 available, so there is little
// room to widen them.
GameObject& Improvement(Transform& parent, const std::string& name, const char* sprite,
                        std::string_view term) {
    auto& rect = UiFactory::CreateRect(parent, name, Vector2(420, 90));
    Picture(rect, "Icon", Vector2(70, 70), sprite, Vector2(-170, 0));
    auto& text = Label(rect, "Text", term, 36, Vector2(320, 80), Vector2(40, 0));
    // Replaces the centring done by Label, so that the text starts next to the icon whatever its
    // length.
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    return rect.GetGameObject();
}

ItemCreatorNextLevelInfoPresenter& NextLevel(Transform& content, float y) {
    auto& block = UiFactory::CreateRect(content, "NextLevel", Vector2(880, 360));
    block.SetAnchoredPosition(Vector2(0, y));
    auto& presenter = block.GetGameObject().AddComponent<ItemCreatorNextLevelInfoPresenter>();
    Label(block, "Title", ItemInfoUITemplates::NextLevelTerm, 44, Vector2(800, 64), Vector2(0, 145));

    auto& general = Row(block, "Improvements", Vector2(880, 100), Vector2(0, 55), 20);
    presenter.ImprovementsContainer = &general.GetGameObject();
    presenter.FasterRechargeImprovement =
        &Improvement(general.GetGameObject().GetTransform(), "FasterRecharge", "Icons/Clock",
                     ItemInfoUITemplates::FasterRechargeTerm);
    presenter.IncreasedCapacityImprovement =
        &Improvement(general.GetGameObject().GetTransform(), "IncreasedCapacity", "Icons/Chest",
                     ItemInfoUITemplates::IncreasedCapacityTerm);

    // Six outputs, the presenter's default limit without a general improvement, take 6 * 110 + 5 *
    // 20 = 760 of the 880. Seven would need 890 and overrun the row, so raising that limit means
    // smaller icons or a wider row.
    auto& outputs = Row(block, "Spawnables", Vector2(880, 130), Vector2(0, -85), 20);
    auto& view = outputs.GetGameObject()
                     .AddComponent<Quillmoor::UI::ReactiveUtilities::SpawnableDataReactiveCollectionView>();
    auto& templates = outputs.GetGameObject().AddComponent<SpawnableDataTemplateProvider>();
    auto& factory = outputs.GetGameObject().AddComponent<SpawnableDataPresenterFactoryComponent>();
    // Looked up once and shared by both resource templates; each call takes its own copy of the
    // pointer, so it is still set for the second.
    const auto resources = ResourceCatalog();
    templates.ItemPresenter = &ItemIconTemplate(block, "SpawnableItem", 110).GetGameObject();
    templates.ResourcePresenter = &ResourceTemplate(block, "SpawnableResource", resources);
    templates.CreatorCurrencyPresenter = &ResourceTemplate(block, "SpawnableCreatorCurrency", resources);
    // The factory and the view must be given the same provider, so that both work with the
    // templates set above.
    factory.TemplateProviderOverride = &templates;
    view.TemplateProviderOverride = &templates;
    view.ItemFactoryOverride = &factory;
    presenter.SpawnablesCollectionView = &view;
    return presenter;
}

}  // namespace

// The panel reaches from 570 to -570. Inside it the title ends at 445, the chain spans 430 to -200
// and the sources -250 to -510, so the blocks don't overlap.
void ItemInfoUITemplates::BuildItemInfo(GameObject& root) {
    // Added before Frame runs, because the dimmer is stretched and needs a parent rect to fill.
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<ItemInfoUIRoot>();
    Transform& content = Frame(root, screen, Vector2(980, 1140));
    screen.TitleLocalize = &Title(content, 495);
    screen.CloseButton = &Quillmoor::UI::TemplateParts::CloseButton(content, Vector2(420, 505));
    screen.ItemChainPresenter = &Chain(content, 115);
    Sources(content, screen, -380);
}

// Same frame, title and chain as the item screen on a taller panel, with two blocks below the
// chain in place of the sources. The creates block ends at -350 and the next level block spans
// -360 to -720, within the panel's lower edge at -740.
void ItemInfoUITemplates::BuildItemCreatorInfo(GameObject& root) {
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<ItemCreatorInfoUIRoot>();
    Transform& content = Frame(root, screen, Vector2(980, 1480));
    screen.TitleLocalize = &Title(content, 665);
    screen.CloseButton = &Quillmoor::UI::TemplateParts::CloseButton(content, Vector2(420, 678));
    screen.ItemChainPresenter = &Chain(content, 280);
    screen.ItemCreatesPresenter = &Creates(content, -190);
    screen.ItemCreatorNextLevelInfoPresenter = &NextLevel(content, -540);
}

void ItemInfoUITemplates::BuildStarLevelTutorial(GameObject& root) {
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<ItemStarLevelTutorialUIRoot>();
    Transform& content = Frame(root, screen, Vector2(900, 940));
    // Has to follow Frame, which sets the background. The button goes on the dimmer's own object,
    // so a tap anywhere on the dimmer can reach it.
    screen.BackgroundButton = &screen.Background()->GetGameObject().AddComponent<Platform::Ui::Button>();
    // The texts of this screen are fixed, so their terms are attached here and not left for the
    // screen to set as with Title.
    Label(content, "Title", StarLevelIntroTitleTerm, 64, Vector2(800, 100), Vector2(0, 360));
    Picture(content, "Star", Vector2(200, 200), "Icons/Star", Vector2(0, 170));
    auto& text = Label(content, "Text", StarLevelIntroTextTerm, 42, Vector2(800, 280), Vector2(0, -80));
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    auto& ok = UiFactory::CreateButton(content, "OkButton", std::string(OkTerm), Vector2(400, 130));
    ok.GetRectTransform()->SetAnchoredPosition(Vector2(0, -350));
    // The image and label are looked up on the finished button and may be absent; the button then
    // keeps its default look or its unlocalized text.
    if (auto* image = ok.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(0.45F, 0.75F, 0.4F, 1));
    }
    if (auto* label = ok.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        // The button was created with the bare term as its text; attaching the term makes the
        // label localized like the others.
        Platform::Localization::Localize::AttachTo(*label, OkTerm);
    }
    screen.OkButton = &ok;
}

// Hands the builder functions to the catalog without building anything itself. An address that is
// already present is skipped, so calling this twice is harmless and a template registered earlier
// under the same address stays in place.
void ItemInfoUITemplates::Register() {
    const auto add = [](std::string_view address, void (*build)(GameObject&)) {
        if (!Platform::Assets::AssetCatalog::Contains(address)) {
            Platform::Assets::AssetCatalog::RegisterTemplate(std::string(address), build);
        }
    };
    add(ItemInfoAddress, &BuildItemInfo);
    add(ItemCreatorInfoAddress, &BuildItemCreatorInfo);
    add(StarLevelTutorialAddress, &BuildStarLevelTutorial);
}

}  // namespace Tarnwick::Quillmoor::Items::UI
