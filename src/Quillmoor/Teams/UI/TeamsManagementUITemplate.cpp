/*
 * Builds the management screen's object tree in code and registers the builder under the root's
 * address. Build lays out the panel, then makes one page and one tab header for each entry of a
 * small table. Helpers fill the members page with the team card, the scrolling list, the tutorial
 * examples and a row template, and return the components they make so that the caller can wire
 * them into the presenters' reference fields. Parts that are shown only on some condition are
 * switched off as they are built.
 */
#include "Quillmoor/Teams/UI/TeamsManagementUITemplate.h"

#include <array>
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
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarTemplate.h"
#include "Quillmoor/Teams/UI/TeamMemberProfileCollectionPresenter.h"
#include "Quillmoor/Teams/UI/TeamPresenter.h"
#include "Quillmoor/Teams/UI/TeamsActivityContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsActivityContentTemplate.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberCountPresenter.h"
#include "Quillmoor/Teams/UI/TeamsMemberListContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsMemberListProfilePresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsCollectionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsUITemplateParts.h"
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
using T = TeamsManagementUITemplate;
namespace Parts = TeamsUITemplateParts;
namespace UITabs = Tarnwick::Engine::UIUtility::UITabs;

const Vector2 PanelSize(1020, 1820);
// Shared by both pages and by the rectangle that holds them, so a change here moves the room for
// the members list and the activity content alike. The positions on the members page are fixed
// numbers and do not follow it.
const Vector2 PageSize(980, 1500);
const Vector2 RowSize(940, 180);
const Vector2 SmallChip(170, 56);

Platform::Ui::Image& Icon(Transform& parent, const std::string& name, const char* sprite, float size,
                          Vector2 at) {
    auto& icon = UiFactory::CreateImage(parent, name, Vector2(size, size), Color::White(),
                                        Platform::Ui::Sprite::Create(sprite));
    icon.GetRectTransform()->SetAnchoredPosition(at);
    // An icon takes no pointer hits, so a tap on it reaches whatever lies behind.
    icon.SetRaycastTarget(false);
    return icon;
}

// One member: avatar, town name with the leader's crown or a request's note under it, and the leader's
// buttons on the right (accept and promote share a place: a row never shows both).
TeamsMemberListProfilePresenter& Row(Transform& parent, const std::string& name) {
    auto& card =
        UiFactory::CreateImage(parent, name, RowSize, Color::White(), UI::TemplateParts::RoundedPanel());
    // Sliced drawing stretches the middle of the rounded sprite and keeps its corners in shape at
    // the row's wide format.
    card.SetType(Platform::Ui::Image::Type::Sliced);
    auto& row = card.GetGameObject().AddComponent<TeamsMemberListProfilePresenter>();
    Transform& at = card.GetGameObject().GetTransform();
    auto& avatar = PlayerProfile::PlayerAvatarTemplate::BuildView(at, "Avatar", 140);
    avatar.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->SetAnchoredPosition(Vector2(-385, 0));
    row.PlayerAvatarPresenter = &avatar;
    // Offsets count from the row's centre, which leaves 470 to each side. The avatar spans -455 to
    // -315, this label -275 to 85, accept and promote 95 to 275, and reject 290 to 460. Widening
    // one part therefore soon runs into the next.
    row.NameLabel = &Parts::Left(Parts::PlainLabel(at, "NameLabel", 44, Vector2(360, 64), Vector2(-95, 30)));
    // The crown spans -273 to -217 and the note on the same line starts at -275, so a row showing
    // both would draw one over the other.
    row.LeaderIcon = &Icon(at, "LeaderIcon", "Icons/Crown", 56, Vector2(-245, -35));
    auto& note = Parts::Left(Parts::Caption(at, "JoinDescriptionLabel", T::JoinRequestTerm, 34,
                                            Vector2(360, 50), Vector2(-95, -35)));
    note.SetColor(UI::TextColors::SoftInk);
    row.JoinDescriptionLabel = &note;
    row.AcceptButton = &Parts::Button(at, "AcceptButton", T::AcceptTerm, Vector2(185, 0), Vector2(180, 110),
                                      Parts::Green, 36);
    row.PromoteButton = &Parts::Button(at, "PromoteButton", T::PromoteTerm, Vector2(185, 0),
                                       Vector2(180, 110), Parts::Blue, 32);
    row.RejectButton =
        &Parts::Button(at, "RejectButton", T::RejectTerm, Vector2(375, 0), Vector2(170, 110), Parts::Red, 36);
    // Parts that depend on a member's role or state start hidden, so a row nobody sets up, such as
    // a tutorial example, shows just its avatar and name.
    row.LeaderIcon->GetGameObject().SetActive(false);
    row.JoinDescriptionLabel->GetGameObject().SetActive(false);
    for (auto* button : {row.AcceptButton.Get(), row.PromoteButton.Get(), row.RejectButton.Get()}) {
        button->GetGameObject().SetActive(false);
    }
    return row;
}

TeamPresenter& Header(Transform& page) {
    auto& card = UiFactory::CreateImage(page, "Header", Vector2(940, 330), Parts::Plate,
                                        UI::TemplateParts::RoundedPanel());
    card.SetType(Platform::Ui::Image::Type::Sliced);
    // With a height of 330 the card reaches from 730 down to 400 on a page whose top edge is at
    // 750. The list below starts at 350, which leaves a gap of 50.
    card.GetRectTransform()->SetAnchoredPosition(Vector2(0, 565));
    auto& header = card.GetGameObject().AddComponent<TeamPresenter>();
    Transform& at = card.GetGameObject().GetTransform();

    // Created without a sprite; the swapper added to it gets the logo catalog and this image as
    // its target, ready for a logo chosen later.
    auto& logo = UiFactory::CreateImage(at, "TeamLogo", Vector2(200, 200));
    logo.GetRectTransform()->SetAnchoredPosition(Vector2(-345, 45));
    logo.SetRaycastTarget(false);
    auto& logos = logo.GetGameObject().AddComponent<UI::SpriteCatalogSpriteSwapper>();
    logos.Catalog = Parts::Logos();
    logos.Target = &logo;
    header.TeamsLogoPresenter = &logos;

    header.TeamName = &Parts::Left(Parts::PlainLabel(at, "TeamName", 60, Vector2(460, 84), Vector2(-5, 105)));
    auto& code = Parts::Left(Parts::PlainLabel(at, "TeamId", 40, Vector2(460, 56), Vector2(-5, 35)));
    code.SetColor(UI::TextColors::SoftInk);
    header.TeamID = &code;
    Icon(at, "MembersIcon", "Icons/Team", 56, Vector2(-205, -30));
    auto& count = Parts::Left(
        Parts::Caption(at, "MemberCount", T::MembersTerm, 44, Vector2(300, 60), Vector2(-15, -30)));
    // TeamsMemberCountPresenter looks for its parameters on the same object as the Localize, so
    // they are put there now and Setup need not add them.
    count.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& counter = count.GetGameObject().AddComponent<TeamsMemberCountPresenter>();
    // Relies on Caption having put a Localize on the label. If there were none this reference
    // would be null, and the presenter's Setup would return without writing a count.
    counter.LocalizedCount = count.GetGameObject().GetComponent<Platform::Localization::Localize>();
    header.TeamsMemberCountPresenter = &counter;
    header.InfoButton =
        &Parts::Button(at, "InfoButton", T::InfoTerm, Vector2(355, 95), Vector2(180, 110), Parts::Blue, 40);

    auto& tagsRect = UiFactory::CreateRect(at, "Tags", Vector2(880, 70));
    tagsRect.SetAnchoredPosition(Vector2(0, -115));
    auto& flow = tagsRect.GetGameObject().AddComponent<Platform::Ui::FlowLayoutGroup>();
    // At the template's width of 170, four chips take 4 * 170 + 3 * 10 = 710 of the 880 available,
    // while five would need 890 and wrap.
    flow.SetSpacing(Vector2(10, 8));
    flow.SetChildAlignment(Platform::Ui::TextAnchor::UpperLeft);
    auto& tags = tagsRect.GetGameObject().AddComponent<TeamsTagsCollectionPresenter>();
    // The template hangs on the card rather than in the flow, so the layout does not reserve a
    // place for it.
    auto& chip = Parts::Chip(at, "TagTemplate", 26, SmallChip);
    chip.GetGameObject().SetActive(false);
    tags.Template = &chip;
    // The header shows its tags for reading, so the chips are asked for as not interactable.
    tags.DisplayParams.Interactable = false;
    header.TeamsTagsCollectionPresenter = &tags;
    return header;
}

// Example rows of the management tutorial: the player's own row first, then a stranger's.
void ExampleRows(Transform& content, const std::string& prefix,
                 std::vector<Platform::Engine::ObjectRef<TeamsMemberListProfilePresenter>>& rows,
                 Platform::Engine::ObjectRef<Platform::Ui::Text>& playerName,
                 Platform::Engine::ObjectRef<UI::SpriteCatalogSpriteSwapper>& playerImage) {
    // With the prefix "LeaderExampleRow" this makes LeaderExampleRow1 and LeaderExampleRow2. The
    // first one's label and avatar swapper are handed back through the reference parameters, so
    // that SetFakeMainCharacterDetails can fill in the player's town and avatar once the members
    // are fetched.
    for (int index = 0; index < 2; ++index) {
        auto& example = Row(content, prefix + std::to_string(index + 1));
        if (index == 0) {
            playerName = example.NameLabel.Get();
            // Looks for the swapper on the avatar view's own object. A null result is tolerated
            // later, as the presenter checks both images before it sets a sprite.
            playerImage =
                example.PlayerAvatarPresenter->GetGameObject().GetComponent<UI::SpriteCatalogSpriteSwapper>();
        } else {
            // The stranger's name comes from a localised term. The player's label gets none,
            // because plain text is written to it.
            Platform::Localization::Localize::AttachTo(*example.NameLabel, T::ExampleMemberTerm);
        }
        // Hidden until SetFakeTeamMembersVisibility shows the set that fits the player's role.
        example.GetGameObject().SetActive(false);
        rows.emplace_back(&example);
    }
}

TeamsMemberListContentPresenter& BuildMembersPage(Transform& page) {
    auto& members = page.GetGameObject().AddComponent<TeamsMemberListContentPresenter>();
    members.TeamPresenter = &Header(page);

    auto& scroll = UiFactory::CreateScrollView(page, "Members", Vector2(940, 1090));
    // The team screen's tutorials point at the member list and at the activity tab by these names.
    Parts::Identify(scroll, "TeamMemberList");
    scroll.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->SetAnchoredPosition(Vector2(0, -195));
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(Platform::Ui::ScrollRect::MovementType::Clamped);
    // The background is made fully transparent rather than removed, so the page's paper shows
    // through and the object keeps its Image.
    if (auto* image = scroll.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(0, 0, 0, 0));
    }
    // The path has to match the children that CreateScrollView makes, since the result is
    // dereferenced at once.
    auto& content = *scroll.GetGameObject().GetTransform().Find("Viewport/Content");
    auto& list = content.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    list.SetSpacing(14);
    list.SetPadding(Platform::Ui::RectOffset{0, 0, 6, 40});
    list.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    // The layout neither stretches nor resizes its children, so rows keep their 940 by 180 and the
    // spacer its full height.
    list.SetChildForceExpandWidth(false);
    list.SetChildForceExpandHeight(false);
    list.SetChildControlWidth(false);
    list.SetChildControlHeight(false);
    // Lets the content grow with its rows, which gives the scroll view something to scroll. Three
    // rows come to 3 * 180 + 2 * 14 + 6 + 40 = 614 and fit the 1090 high view; six come to 1196
    // and scroll.
    content.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>().SetVerticalFit(
        Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);

    // The layout places children in the order they were created, so both example sets have to be
    // built before the spacer, and the spacer before real rows are added.
    ExampleRows(content, "LeaderExampleRow", members.FakeTeamMembersForLeaderTutorial,
                members.FakePlayerNameForLeaderTutorial, members.FakePlayerImageForLeaderTutorial);
    ExampleRows(content, "MemberExampleRow", members.FakeTeamMembersForNonLeaderTutorial,
                members.FakePlayerNameForNonLeaderTutorial, members.FakePlayerImageForNonLeaderTutorial);
    // Tall enough to push the real rows below the view while the examples show.
    auto& spacing = UiFactory::CreateRect(content, "SpacingToHideRealMembers", Vector2(940, 1200));
    // At 1200 it is higher than the 1090 of the list's view, so it fills the view even without the
    // example rows above it.
    spacing.GetGameObject().SetActive(false);
    members.SpacingToHideRealMembersInTutorial = &spacing.GetGameObject();

    // The real rows follow the examples and the spacer; the whole list hides while a refresh runs.
    auto& collection = content.GetGameObject().AddComponent<TeamMemberProfileCollectionPresenter>();
    // Parented to the page and not to the list's content, so that the layout and the fitted height
    // do not count the template as a member.
    auto& rowTemplate = Row(page, "MemberRowTemplate");
    rowTemplate.GetGameObject().SetActive(false);
    collection.Template = &rowTemplate;
    members.TeamMemberProfileCollectionPresenter = &collection;
    return members;
}

// The TabContent comes back through the reference parameter, because the caller has to link it to
// a header that does not exist yet.
Platform::Ui::Image& Page(Transform& pages, const std::string& name, UITabs::TabContent*& content) {
    auto& page = UiFactory::CreateImage(pages, name, PageSize, Parts::Paper);
    page.SetRaycastTarget(false);
    page.GetGameObject().AddComponent<Platform::Ui::Canvas>();
    auto& tab = page.GetGameObject().AddComponent<UITabs::TabContent>();
    tab.ApplyTemplateDefaults();
    content = &tab;
    return page;
}

void Build(Platform::Engine::GameObject& root) {
    Parts::PrepareRoot(root, TeamsManagementUIRoot::TypeName);
    // Its own canvas from the start, so the pages' canvases nest in it.
    root.AddComponent<Platform::Ui::Canvas>();
    // Added before the frame is built, because BuildFrame takes the screen component as an
    // argument.
    auto& screen = root.AddComponent<TeamsManagementUIRoot>();
    Transform& panel = Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, PanelSize);
    Parts::Caption(panel, "Title", T::TitleTerm, 64, Vector2(700, 100), Vector2(0, 840));
    screen.CloseButton = &UI::TemplateParts::CornerCloseButton(panel, PanelSize);

    auto& tabsRect = UiFactory::CreateRect(panel, "Tabs", Vector2(960, 120));
    tabsRect.SetAnchoredPosition(Vector2(0, 720));
    auto& group = tabsRect.GetGameObject().AddComponent<UITabs::TabsGroup>();
    auto& pages = UiFactory::CreateRect(panel, "Pages", PageSize);
    // The tab strip is 120 high around 720 and ends at 660. The pages are 1500 high around -90, so
    // they start at that same 660 and reach down to -840, inside the panel's lower edge at -910.
    pages.SetAnchoredPosition(Vector2(0, -90));
    Transform& pagesTransform = pages.GetGameObject().GetTransform();

    const std::array<std::pair<const char*, std::string_view>, 2> tabs{
        {{"MembersTab", T::MembersTabTerm}, {"ActivityTab", T::ActivityTabTerm}}};
    // The two headers are centred at -240 and 240. Being 460 wide they span -470 to -10 and 10 to
    // 470, which leaves 20 between them inside the 960 wide strip. A third entry would land at
    // 720, outside it.
    float x = -240;
    for (const auto& [tabName, term] : tabs) {
        // Going through std::string compares the characters; two const char pointers would compare
        // by address.
        const bool isMembers = tabName == std::string("MembersTab");
        UITabs::TabContent* content = nullptr;
        auto& page = Page(pagesTransform, isMembers ? "MembersPage" : "ActivityPage", content);
        if (isMembers) {
            screen.TeamsMemberListContentPresenter = &BuildMembersPage(page.GetGameObject().GetTransform());
        } else {
            screen.TeamsActivityContentPresenter =
                &TeamsActivityContentTemplate::Build(page.GetGameObject().GetTransform(), PageSize);
        }
        auto& header = Parts::Button(tabsRect, tabName, term, Vector2(x, 0), Vector2(460, 110),
                                     Color(0.96F, 0.72F, 0.35F, 1), 46);
        x += 480;
        auto& interactability =
            header.GetGameObject().AddComponent<UITabs::ButtonInteractabilityFromTabActivity>();
        interactability.ApplyTemplateDefaults();
        // Inverted, so the header of the active tab cannot be pressed and the header of the other
        // one can.
        interactability.Inverted = true;
        auto& tab = header.GetGameObject().AddComponent<UITabs::Tab>();
        tab.ApplyTemplateDefaults();
        tab.Content = content;
        // The group lists its tabs in the order of the array: members at 0, activity at 1.
        group.Tabs.emplace_back(&tab);
        if (!isMembers) {
            // ShowOwnHelpRequest selects this tab before it highlights the player's request.
            screen.ActivityTab = &tab;
            Parts::Identify(header, "TeamActivityTab");
        }
    }
    screen.Tabs = &group;
}

}  // namespace

void TeamsManagementUITemplate::Register() {
    const std::string address = Parts::Address(TeamsManagementUIRoot::TypeName);
    // Repeated calls are harmless: when the address is already taken, the template registered
    // first stays.
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
