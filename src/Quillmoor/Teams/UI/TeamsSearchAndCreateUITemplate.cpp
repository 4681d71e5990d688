/*
 * Builds the object tree of the search-and-create screen in code and registers it as an asset
 * template. Register hands Build to the catalog; Build makes the frame, the tab headers and one
 * page per tab, leaving the page contents to BuildSearchPage and BuildCreatePage. Row makes both
 * the template for result rows and the tutorial's example rows. Along the way the builders store
 * pointers to the new components in the presenters' and the root's public fields, which is how the
 * runtime code finds its controls. Positions are hand-computed offsets, so a changed size usually
 * means moving its neighbours too.
 */
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUITemplate.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/FlowLayoutGroup.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectMask2D.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Teams/LocalizedTeamsError.h"
#include "Quillmoor/Teams/UI/TeamTypeIconPresenter.h"
#include "Quillmoor/Teams/UI/TeamTypePickerPresenter.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionSceneObjectGroup.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionStatus.h"
#include "Quillmoor/Teams/UI/TeamsCreateContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsInformationFormPresenter.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsSearchContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsSearchResultItemPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsUITemplateParts.h"
#include "Quillmoor/Teams/UI/TeamsUITemplates.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"
#include "Quillmoor/UI/Common/Tabs/ButtonInteractabilityFromTabActivity.h"
#include "Quillmoor/UI/Common/Tabs/Tab.h"
#include "Quillmoor/UI/Common/Tabs/TabContent.h"
#include "Quillmoor/UI/Common/Tabs/TabsGroup.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
using T = TeamsSearchAndCreateUITemplate;
namespace Parts = TeamsUITemplateParts;
namespace UITabs = Tarnwick::Engine::UIUtility::UITabs;

// The vertical split of the panel depends on these sizes and on the offsets in Build. The page is
// 1500 high and centred at -90, so it reaches from -840 to 660; the tab bar is 120 high at 720, so
// it starts at 660, exactly where the page ends, and stops at 780. The title, 100 high at 840,
// takes 790 to 890, inside the panel's top edge at 910.
const Vector2 PanelSize(1020, 1820);
const Vector2 PageSize(980, 1500);
const Vector2 RowSize(940, 200);
const Vector2 SmallChip(170, 56);

// Makes one team card with a presenter whose fields point at the card's own children. Text that
// depends on the team is left open: the name is a plain label without a term, and the member count
// gets its numbers through a parameters manager. The card is returned active, so callers that need
// it hidden must switch it off themselves.
TeamsSearchResultItemPresenter& Row(Transform& parent, const std::string& name,
                                    const std::shared_ptr<UI::SpriteCatalog>& logos) {
    auto& card =
        UiFactory::CreateImage(parent, name, RowSize, Color::White(), UI::TemplateParts::RoundedPanel());
    card.SetType(Platform::Ui::Image::Type::Sliced);
    auto& row = card.GetGameObject().AddComponent<TeamsSearchResultItemPresenter>();
    Transform& at = card.GetGameObject().GetTransform();
    auto& logo = UiFactory::CreateImage(at, "TeamLogo", Vector2(140, 140));
    // Across the 940-wide card, whose edges lie at -470 and 470, the logo takes -455 to -315, the
    // name -290 to 130 and the action button 270 to 460.
    logo.GetRectTransform()->SetAnchoredPosition(Vector2(-385, 0));
    logo.SetRaycastTarget(false);
    row.TeamLogo = &logo;
    row.TeamsLogosCatalog = logos;
    row.NameLabel = &Parts::Left(Parts::PlainLabel(at, "NameLabel", 44, Vector2(420, 60), Vector2(-80, 60)));
    auto& members = Parts::Left(
        Parts::Caption(at, "MemberCount", T::MembersTerm, 36, Vector2(160, 50), Vector2(220, 60)));
    members.SetColor(UI::TextColors::SoftInk);
    row.LocalizationParamsManager =
        &members.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    // The tag area holds two lines of chips exactly: 56 + 8 + 56 = 120. Three chips of the
    // template's width fit on a line, 3 * 170 + 2 * 10 = 530 of 560, while a fourth would need 710
    // and wraps. Its right edge at 260 stays clear of the action button at 270.
    auto& tags = UiFactory::CreateRect(at, "Tags", Vector2(560, 120));
    tags.SetAnchoredPosition(Vector2(-20, -35));
    auto& flow = tags.GetGameObject().AddComponent<Platform::Ui::FlowLayoutGroup>();
    flow.SetSpacing(Vector2(10, 8));
    flow.SetChildAlignment(Platform::Ui::TextAnchor::UpperLeft);
    row.TagsContainer = &tags.GetTransform();
    // The chip template hangs on the card and not in the Tags container, and is inactive, so it
    // neither shows nor takes a place in the flow of real tags.
    auto& chip = Parts::Chip(at, "TagTemplate", 26, SmallChip);
    chip.GetGameObject().SetActive(false);
    row.TeamsTagPresenterTemplate = &chip;

    // The group maps an action status to the objects that stand for it. The three buttons and the
    // caption below share the spot at x 365, so they rely on the group to show the one that fits
    // the status.
    auto& group = card.GetGameObject().AddComponent<TeamsAvailableActionSceneObjectGroup>();
    // Creates a button and files it under its status in one step, so that a button cannot be added
    // to the card without an entry in the group. The captured references are used within Row
    // alone, which keeps them valid.
    const auto action = [&](const std::string& objectName, std::string_view term, Color color,
                            TeamsAvailableActionStatus status) -> Platform::Ui::Button& {
        auto& button = Parts::Button(at, objectName, term, Vector2(365, 0), Vector2(190, 100), color, 36);
        TeamsAvailableActionSceneObjectGroup::Entry entry;
        entry.Key = status;
        entry.SceneObjects.emplace_back(&button.GetGameObject());
        group.Entries.push_back(std::move(entry));
        return button;
    };
    row.JoinButton = &action("JoinButton", T::RowJoinTerm, Parts::Green, TeamsAvailableActionStatus::Join);
    row.RequestButton =
        &action("RequestButton", T::RowRequestTerm, Parts::Green, TeamsAvailableActionStatus::Request);
    row.CancelButton =
        &action("CancelButton", T::RowCancelTerm, Parts::Blue, TeamsAvailableActionStatus::CancelRequest);
    // The Leave status means the player is already in this team, so the row shows a caption here
    // and offers no button to press.
    auto& yours = Parts::Caption(at, "YourTeam", T::YourTeamTerm, 34, Vector2(190, 100), Vector2(365, 0));
    TeamsAvailableActionSceneObjectGroup::Entry leave;
    leave.Key = TeamsAvailableActionStatus::Leave;
    leave.SceneObjects.emplace_back(&yours.GetGameObject());
    group.Entries.push_back(std::move(leave));
    // Runs after the last of the four entries has been added, so it sees the complete table. A new
    // status entry belongs above this call.
    group.Validate();
    row.AvailableActionSceneObjectGroup = &group;
    return row;
}

// Makes the background of one tab page and returns its image, while the tab content comes back
// through the reference parameter, which the caller needs to link the header to the page. The
// background ignores raycasts, so it does not catch clicks itself. The page's own canvas nests in
// the one on the root.
Platform::Ui::Image& Page(Transform& pages, const std::string& name, UITabs::TabContent*& content) {
    auto& page = UiFactory::CreateImage(pages, name, PageSize, Parts::Paper);
    page.SetRaycastTarget(false);
    page.GetGameObject().AddComponent<Platform::Ui::Canvas>();
    auto& tab = page.GetGameObject().AddComponent<UITabs::TabContent>();
    tab.ApplyTemplateDefaults();
    content = &tab;
    return page;
}

// Lays out the search page: the input line on top, and below it a column with the collapsible
// filters over the result list. The hidden row template and the example rows are made last, as the
// latter need the list's content object. Presenter fields are filled in as the controls are
// created.
TeamsSearchContentPresenter& BuildSearchPage(Transform& page) {
    auto& search = page.GetGameObject().AddComponent<TeamsSearchContentPresenter>();
    search.SearchInputField = &Parts::Input(page, "SearchInputField", T::SearchPlaceholderTerm,
                                            Vector2(500, 110), Vector2(-230, 670));
    // The search tutorial points at the input and at the list with its example rows by these names.
    Parts::Identify(*search.SearchInputField, "TeamSearchInput");
    search.SearchButton = &Parts::Button(page, "SearchButton", T::SearchButtonTerm, Vector2(135, 670),
                                         Vector2(210, 110), Parts::Green, 40);
    search.ClearSearchInputButton = &Parts::Button(page, "ClearSearchInputButton", T::ClearButtonTerm,
                                                   Vector2(355, 670), Vector2(200, 110), Parts::Blue, 36);

    // The column spans -735 to 605, which leaves 10 units below the input line, whose lower edge
    // is at 670 - 55 = 615. The layout sets the heights of its children but not their widths, so
    // the filters can grow or shrink and the list moves with them, while both keep their width of
    // 940.
    auto& column = UiFactory::CreateRect(page, "Column", Vector2(960, 1340));
    column.SetAnchoredPosition(Vector2(0, -65));
    auto& layout = column.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    layout.SetSpacing(12);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    Transform& columnTransform = column.GetGameObject().GetTransform();

    // The filters: a header that opens and closes them, clipped to its animated height.
    auto& advanced = UiFactory::CreateImage(columnTransform, "AdvancedSearch", Vector2(940, 550),
                                            Parts::Plate, UI::TemplateParts::RoundedPanel());
    advanced.SetType(Platform::Ui::Image::Type::Sliced);
    advanced.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();
    auto& element = advanced.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
    // The layout element is handed over without a height; the presenter gets it together with the
    // collapsed and expanded values. The expanded value matches the height of the Top rect below,
    // so a new filter line means changing both.
    search.AdvancedSearchLayoutElement = &element;
    search.CollapsedAdvancedSearchHeight = 120;
    search.ExpandedAdvancedSearchHeight = 550;
    Transform& panel = advanced.GetGameObject().GetTransform();
    auto& top = UiFactory::CreateRect(panel, "Top", Vector2(940, 550));
    // Anchors and pivot sit at the top edge, so the contents stay in place while the panel's
    // height changes and the mask cuts them off from below. With centred anchors the header would
    // slide as the panel opens.
    top.Set(Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0, 0), Vector2(940, 550));
    Transform& inner = top.GetGameObject().GetTransform();
    // At y 215 in a rect that reaches up to 275, the button lies 10 to 110 units below the top
    // edge and so fits the collapsed height of 120. The first filter label, at y 95 and 90 high,
    // starts 135 below the edge and is therefore clipped until the panel opens.
    auto& expand = Parts::Button(inner, "AdvancedSearchExpandButton", T::FiltersTerm, Vector2(-250, 215),
                                 Vector2(380, 100), Parts::Blue, 40);
    search.AdvancedSearchExpandButton = &expand;
    // The arrow starts with the same sprite as the expand state, which matches a closed filter
    // panel; the opposite sprite is stored for the open one.
    auto& arrow = UiFactory::CreateImage(expand.GetGameObject().GetTransform(), "Arrow", Vector2(56, 56),
                                         Color::White(), Platform::Ui::Sprite::Create("Icons/ArrowDown"));
    arrow.GetRectTransform()->SetAnchoredPosition(Vector2(150, 0));
    arrow.SetRaycastTarget(false);
    search.AdvancedSearchExpandButtonImage = &arrow;
    search.AdvancedSearchExpandButtonSprite = Platform::Ui::Sprite::Create("Icons/ArrowDown");
    search.AdvancedSearchCollapseButtonSprite = Platform::Ui::Sprite::Create("Icons/ArrowUp");
    auto& indicator =
        UiFactory::CreateImage(inner, "AdvancedSearchActiveIndicator", Vector2(44, 44), Parts::ChipOn,
                               Platform::Ui::Sprite::Create("UI/Builtin/Circle"));
    indicator.GetRectTransform()->SetAnchoredPosition(Vector2(-30, 215));
    indicator.SetRaycastTarget(false);
    search.AdvancedSearchActiveIndicator = &indicator;
    Parts::Left(Parts::Caption(inner, "IncludeClosedLabel", T::IncludeClosedTerm, 40, Vector2(620, 90),
                               Vector2(-130, 95)));
    search.AdvancedSearchIncludeClosedTeamsToggle =
        &Parts::Switch(inner, "IncludeClosedTeamsToggle", Vector2(330, 95));
    Parts::Left(Parts::Caption(inner, "IncludeFullLabel", T::IncludeFullTerm, 40, Vector2(620, 90),
                               Vector2(-130, -15)));
    search.AdvancedSearchIncludeFullTeamsToggle =
        &Parts::Switch(inner, "IncludeFullTeamsToggle", Vector2(330, -15));
    search.AdvancedSearchTagsSelectionPresenter =
        &Parts::TagsPicker(inner, "SearchTags", Vector2(900, 220), Vector2(0, -165));

    auto& scroll = UiFactory::CreateScrollView(columnTransform, "Results", Vector2(940, 1200));
    Parts::Identify(scroll, "TeamSearchList");
    auto& scrollElement = scroll.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
    // With the filters collapsed, 120 + 12 + 1200 = 1332 of the column's 1340 units are asked for,
    // and the flexible height lets the list take the remaining 8.
    scrollElement.SetPreferredHeight(1200);
    scrollElement.SetFlexibleHeight(1);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(Platform::Ui::ScrollRect::MovementType::Clamped);
    if (auto* image = scroll.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        // Full transparency lets the page's paper colour show behind the rows while the image
        // component stays in place.
        image->SetColor(Color(0, 0, 0, 0));
    }
    // The result is dereferenced at once, so the scroll view must contain a child at exactly this
    // path.
    auto& content = *scroll.GetGameObject().GetTransform().Find("Viewport/Content");
    auto& list = content.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    // The list leaves child sizes alone, so rows keep their 940 by 200, and the fitter sizes the
    // content to them. Two rows give 6 + 200 + 14 + 200 + 40 = 460; that height is what the scroll
    // view moves over.
    list.SetSpacing(14);
    list.SetPadding(Platform::Ui::RectOffset{0, 0, 6, 40});
    list.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    list.SetChildForceExpandWidth(false);
    list.SetChildForceExpandHeight(false);
    list.SetChildControlWidth(false);
    list.SetChildControlHeight(false);
    content.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>().SetVerticalFit(
        Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
    search.SearchResultContainer = &list;

    const auto logos = Parts::Logos();
    // The template's parent is the page and not the list content, which keeps it out of the list's
    // layout and apart from the real rows.
    auto& row = Row(page, "SearchResultItemTemplate", logos);
    row.GetGameObject().SetActive(false);
    search.SearchResultItemTemplate = &row;
    // The search tutorial's example teams: open ones with room, as a player would join them.
    const std::array<int, 2> exampleMembers{12, 7};
    for (int index = 0; index < 2; ++index) {
        // Example rows are built afresh and not copied from the template, and they live in the
        // real list so that they look like found teams. Their name comes from a term, since there
        // is no team to supply it.
        auto& example = Row(content, "TutorialRow" + std::to_string(index + 1), logos);
        Platform::Localization::Localize::AttachTo(*example.NameLabel, T::ExampleTeamTerm);
        if (auto* parameters = example.LocalizationParamsManager.Get()) {
            // The two parameters fill the member label, so the first example counts 12 of 30
            // members and the second 7 of 30.
            parameters->SetParameterValue(example.ParamMemberCount,
                                          std::to_string(exampleMembers.at(static_cast<std::size_t>(index))),
                                          false);
            parameters->SetParameterValue(example.ParamMaxMemberCount, "30");
        }
        if (auto* actions = example.AvailableActionSceneObjectGroup.Get()) {
            // No search result sets the status of these rows, so the join button is chosen here,
            // before the row is hidden.
            actions->Show(TeamsAvailableActionStatus::Join);
        }
        // Hidden from the start; the presenter reaches the rows through its tutorial list, in the
        // order in which they were made.
        example.GetGameObject().SetActive(false);
        search.FakeTeamPresentersForTutorial.emplace_back(&example);
    }
    return search;
}

// Puts the create presenter and the form presenter on the same page object and links them. The
// shared Parts::Form fills in the form's controls, and this function adds what belongs to creating
// a team: the price, the create button and the error line.
TeamsCreateContentPresenter& BuildCreatePage(Transform& page) {
    auto& create = page.GetGameObject().AddComponent<TeamsCreateContentPresenter>();
    auto& form = page.GetGameObject().AddComponent<TeamsInformationFormPresenter>();
    create.TeamsInformationFormPresenter = &form;

    Parts::Form(page, form);

    auto& coin = UiFactory::CreateImage(page, "PriceIcon", Vector2(90, 90), Color::White(),
                                        Platform::Ui::Sprite::Create("Resources/Coins"));
    // Icon and price sit side by side around the centre: the icon covers -105 to -15 and the text
    // -10 to 190.
    coin.GetRectTransform()->SetAnchoredPosition(Vector2(-60, -320));
    coin.SetRaycastTarget(false);
    create.CreatePriceText = &Parts::Left(
        UI::TemplateParts::Label(page, "CreatePriceText", 52, Vector2(200, 90), Vector2(90, -320)));
    create.CreateTeamButton = &Parts::Button(page, "CreateTeamButton", T::CreateButtonTerm, Vector2(0, -470),
                                             Vector2(440, 130), Parts::Green, 46);

    // The message and its container are stored separately, so the presenter can address the text
    // and the box around it on their own.
    const Parts::ErrorLineParts error = Parts::ErrorLine(page, Vector2(0, -620));
    create.ErrorMessage = error.message;
    create.ErrorMessageContainer = error.container;
    create.DefaultErrorTerm = LocalizedTeamsError::DEFAULT_ERROR_LOCALIZATION_ID;
    return create;
}

// Assembles the screen on an empty root object. The root component is added before the frame
// because BuildFrame takes it as an argument, and the pages are made before the headers that point
// at them.
void Build(Platform::Engine::GameObject& root) {
    Parts::PrepareRoot(root, TeamsSearchAndCreateUIRoot::TypeName);
    // Its own canvas from the start, so the pages' canvases nest in it.
    root.AddComponent<Platform::Ui::Canvas>();
    auto& screen = root.AddComponent<TeamsSearchAndCreateUIRoot>();
    Transform& panel = Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, PanelSize);
    Parts::Caption(panel, "Title", T::TitleTerm, 64, Vector2(700, 100), Vector2(0, 840));
    screen.CloseButton = &UI::TemplateParts::CornerCloseButton(panel, PanelSize);

    auto& tabsRect = UiFactory::CreateRect(panel, "Tabs", Vector2(960, 120));
    tabsRect.SetAnchoredPosition(Vector2(0, 720));
    auto& group = tabsRect.GetGameObject().AddComponent<UITabs::TabsGroup>();
    auto& pages = UiFactory::CreateRect(panel, "Pages", PageSize);
    pages.SetAnchoredPosition(Vector2(0, -90));
    Transform& pagesTransform = pages.GetGameObject().GetTransform();

    const std::array<std::pair<const char*, std::string_view>, 2> tabs{
        {{"SearchTab", T::SearchTabTerm}, {"CreateTab", T::CreateTabTerm}}};
    // The headers are 460 wide and centred at -240 and 240, so they cover -470 to -10 and 10 to
    // 470 of a bar that reaches from -480 to 480.
    float x = -240;
    for (const auto& [tabName, term] : tabs) {
        UITabs::TabContent* content = nullptr;
        // The comparisons go through std::string because tabName is a const char*, and == on two
        // such pointers would compare addresses instead of text.
        auto& page =
            Page(pagesTransform, tabName == std::string("SearchTab") ? "SearchPage" : "CreatePage", content);
        Transform& pageTransform = page.GetGameObject().GetTransform();
        if (tabName == std::string("SearchTab")) {
            screen.SearchContentPresenter = &BuildSearchPage(pageTransform);
        } else {
            screen.CreateContentPresenter = &BuildCreatePage(pageTransform);
            // Stored for the create tab alone, since the root watches this content to offer the
            // create tutorial.
            screen.CreateTabContent = content;
        }
        auto& header = Parts::Button(tabsRect, tabName, term, Vector2(x, 0), Vector2(460, 110),
                                     Color(0.96F, 0.72F, 0.35F, 1), 46);
        x += 480;
        auto& interactability =
            header.GetGameObject().AddComponent<UITabs::ButtonInteractabilityFromTabActivity>();
        interactability.ApplyTemplateDefaults();
        interactability.Inverted = true;
        auto& tab = header.GetGameObject().AddComponent<UITabs::Tab>();
        tab.ApplyTemplateDefaults();
        tab.Content = content;
        // The order of the array above becomes the order in the group, with search first.
        group.Tabs.emplace_back(&tab);
        if (tabName != std::string("SearchTab")) {
            // The create tutorial points at the create tab by this name.
            Parts::Identify(header, "TeamCreateTab");
        }
    }
    screen.Tabs = &group;
}

}  // namespace

void TeamsSearchAndCreateUITemplate::Register() {
    const std::string address = Parts::Address(TeamsSearchAndCreateUIRoot::TypeName);
    // The check makes repeated calls harmless: the first one registers the builder, and later ones
    // leave the catalog as it is.
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
