/*
 * Builds the activity feed's object tree in code and hands its presenters pointers to the parts
 * they drive. Build makes the scroll view, then a hidden Templates holder; GroupTemplate puts a
 * day group there and passes back the group's row collection, whose slots RowTemplates fills with
 * one template per message kind. AvatarRow and PlainRow share Card, Sentence and TimeSince, while
 * HelpRequestRow lays out a taller row of its own. No message data is read here: labels start on a
 * term or a placeholder.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineUITemplate.h"

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectOffset.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarTemplate.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineEnergyWaveEndedMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineEnergyWaveStartedMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineFullTeamMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingHelpPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingHelpRequestPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingThankYouMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineJoinMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMembersMilestoneMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageCollectionPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupCollectionPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePromotionMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineTeamCreationMessagePresenter.h"
#include "Quillmoor/Time/UI/TimeSincePresenter.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
using T = TeamsTimelineUITemplate;

// Height of every row but the help request. Measured from the card's centre it runs from -75 to
// 75, so a time label 40 high at y -50 ends 5 above the bottom edge.
constexpr float RowHeight = 150;
// Twice a plain row: the upper half holds the avatar and sentence, the lower half mainly the item,
// progress and buttons.
constexpr float HelpRequestRowHeight = 300;
// Shared by the rows made through Card; the four colours after it belong to the help request's
// backgrounds.
const Color RowColor(0.97F, 0.94F, 0.88F, 1);
const Color OwnOpenColor(0.86F, 0.92F, 1, 1);
const Color OwnCompleteColor(0.84F, 0.95F, 0.82F, 1);
const Color OtherOpenColor(1, 0.95F, 0.84F, 1);
const Color OtherCompleteColor(0.9F, 0.9F, 0.88F, 1);
// Button colours of the help request: green for help, blue for cancel, orange for claim.
const Color Green(0.33F, 0.66F, 0.35F, 1);
const Color Blue(0.27F, 0.5F, 0.78F, 1);
const Color Orange(0.93F, 0.55F, 0.2F, 1);

// Takes over child heights but not widths: a child keeps the width it was made with, while its
// height comes from its preferred height. With expansion off, spare room stays empty instead of
// stretching the rows.
Platform::Ui::VerticalLayoutGroup& Stack(Platform::Ui::RectTransform& rect, float spacing) {
    auto& stack = rect.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    stack.SetSpacing(spacing);
    stack.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(true);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    return stack;
}

// Fixes a part's height inside a Stack, which controls child heights and so would not keep the
// height the part was created with.
void PreferredHeight(Platform::Engine::Component& part, float height) {
    auto& element = part.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
    element.SetPreferredHeight(height);
}

// The height goes in twice, once as the rectangle's size and once as the preferred height that the
// enclosing stack reads.
Platform::Ui::Image& Card(Transform& parent, const std::string& name, float height, Color color) {
    auto& card = UiFactory::CreateImage(parent, name, Vector2(T::RowWidth, height), color,
                                        UI::TemplateParts::RoundedPanel());
    // Sliced drawing keeps the rounded corners in proportion when the panel is stretched to 920 by
    // 150.
    card.SetType(Platform::Ui::Image::Type::Sliced);
    card.SetRaycastTarget(false);
    PreferredHeight(card, height);
    // The card's own flag is off as well as the holder's, so a card must be switched on itself
    // before it can show. Callers add the presenter only after this.
    card.GetGameObject().SetActive(false);
    return card;
}

Transform& Of(Platform::Engine::Component& part) {
    return part.GetGameObject().GetTransform();
}

// The sentence of a row: plain text, so the names in it are shown as typed and never read as markup.
Platform::Localization::Localize& Sentence(Transform& at, std::string_view term, Vector2 size,
                                           Vector2 position,
                                           Platform::Localization::LocalizationParamsManager** parameters) {
    // The child name matters: TeamsTimelineViewDump finds the sentence by looking up MessageText
    // under the row.
    auto& text =
        UI::TemplateParts::Label(at, "MessageText", 36, size, position, Platform::Ui::TextAnchor::MiddleLeft);
    text.SetSupportRichText(false);
    // A long sentence shrinks from 36 to fit its box, but goes no smaller than 26.
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(26);
    text.SetResizeTextMaxSize(36);
    auto& localize = Platform::Localization::Localize::AttachTo(text, term);
    // Null means the caller wants no parameters, and no manager is added. Otherwise PLAYER starts
    // out as SomePlayerTerm, so the placeholder has a value before a presenter sets a name.
    if (parameters != nullptr) {
        *parameters = &text.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
        (*parameters)->SetParameterValue("PLAYER", std::string(T::SomePlayerTerm), true);
    }
    return localize;
}

// Builds the age label and gives its presenter the localizer, the parameters and the five terms to
// choose from. The label begins on JustNowTerm, so it has a term before the presenter picks one.
Time::UI::TimeSincePresenter& TimeSince(Transform& at, Vector2 position) {
    auto& text = UI::TemplateParts::Label(at, "TimeSince", 28, Vector2(300, 40), position,
                                          Platform::Ui::TextAnchor::MiddleRight, UI::TextColors::SoftInk);
    auto& localize = Platform::Localization::Localize::AttachTo(text, T::JustNowTerm);
    auto& parameters = text.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& since = text.GetGameObject().AddComponent<Time::UI::TimeSincePresenter>();
    since.TextLocalize = &localize;
    since.TextParamsManager = &parameters;
    since.DaysAgo = std::string(T::DaysAgoTerm);
    since.HoursAgo = std::string(T::HoursAgoTerm);
    since.MinutesAgo = std::string(T::MinutesAgoTerm);
    since.SecondsAgo = std::string(T::SecondsAgoTerm);
    since.JustNow = std::string(T::JustNowTerm);
    return since;
}

Platform::Engine::Component& Avatar(Transform& at, Vector2 position) {
    auto& view = PlayerProfile::PlayerAvatarTemplate::BuildView(at, "PlayerAvatar", 110);
    // A view without a RectTransform cannot be placed and stays where BuildView put it.
    if (auto* rect = view.GetComponent<Platform::Ui::RectTransform>()) {
        rect->SetAnchoredPosition(position);
    }
    return view;
}

// A row with the player's avatar on the left.
template <class TRow>
TRow& AvatarRow(Transform& templates, const std::string& name, std::string_view term,
                Platform::Localization::Localize** sentence) {
    // The card must come first: the presenter is added to the card's own object and the other
    // parts hang below it. TeamsTimelineViewDump relies on finding the presenter directly on the
    // row object.
    auto& card = Card(templates, name, RowHeight, RowColor);
    auto& row = card.GetGameObject().AddComponent<TRow>();
    // On a card from x -460 to 460, a 110 wide avatar at -385 spans -440 to -330, leaving 20 at
    // the edge. The sentence, 700 wide around 70, then runs from -280 to 420.
    row.PlayerAvatarPresenter = &Avatar(Of(card), Vector2(-385, 0));
    Platform::Localization::LocalizationParamsManager* parameters = nullptr;
    auto& localize = Sentence(Of(card), term, Vector2(700, 96), Vector2(70, 16), &parameters);
    // Sentence was given a non-null address, so parameters is set by now. TRow must have a
    // MessageParamsManager member for this to compile.
    row.MessageParamsManager = parameters;
    row.TimeSincePresenter = &TimeSince(Of(card), Vector2(290, -50));
    // Rows that switch between several sentences ask for the localizer; the others pass null.
    if (sentence != nullptr) {
        *sentence = &localize;
    }
    return row;
}

// A row with a sentence only.
template <class TRow>
TRow& PlainRow(Transform& templates, const std::string& name, std::string_view term,
               Platform::Localization::Localize** sentence,
               Platform::Localization::LocalizationParamsManager** parameters) {
    // Unlike AvatarRow, this hands the parameter manager to the caller instead of storing it, so
    // TRow needs no particular member for it. The wave-started and help rows keep it under
    // different names, and others take none.
    auto& card = Card(templates, name, RowHeight, RowColor);
    auto& row = card.GetGameObject().AddComponent<TRow>();
    // With no avatar the sentence can be 840 wide, from -420 to 420, and so ends at the same right
    // edge as in AvatarRow.
    auto& localize = Sentence(Of(card), term, Vector2(840, 96), Vector2(0, 16), parameters);
    row.TimeSincePresenter = &TimeSince(Of(card), Vector2(290, -50));
    if (sentence != nullptr) {
        *sentence = &localize;
    }
    return row;
}

// Adds no LayoutElement, unlike Card: the backgrounds overlap inside the help request's rectangle,
// which carries the preferred height itself. Each starts hidden, so an untouched row shows none.
Platform::Ui::Image& Background(Transform& card, const std::string& name, Color color) {
    auto& image = UiFactory::CreateImage(card, name, Vector2(T::RowWidth, HelpRequestRowHeight), color,
                                         UI::TemplateParts::RoundedPanel());
    image.SetType(Platform::Ui::Image::Type::Sliced);
    image.SetRaycastTarget(false);
    image.GetGameObject().SetActive(false);
    return image;
}

// The position is fixed, so the row's buttons lie on top of each other, from x 210 to 430, and
// would overlap if more than one were on. Each starts hidden.
Platform::Ui::Button& RowButton(Transform& card, const std::string& name, std::string_view term,
                                Color color) {
    UI::TemplateParts::ButtonLook look;
    look.size = Vector2(220, 110);
    look.color = color;
    look.fontSize = 38;
    auto& button = UI::TemplateParts::LabelledButton(card, name, term, Vector2(320, -50), look);
    button.GetGameObject().SetActive(false);
    return button;
}

// Uses a bare rectangle instead of a Card, because the row's colour comes from whichever of its
// four backgrounds is switched on.
TeamsTimelineGiftingHelpRequestPresenter& HelpRequestRow(Transform& templates) {
    auto& rect = UiFactory::CreateRect(templates, "GiftingHelpRequestMessage",
                                       Vector2(T::RowWidth, HelpRequestRowHeight));
    PreferredHeight(rect, HelpRequestRowHeight);
    rect.GetGameObject().SetActive(false);
    // Added before the parts because the sentence below takes its starting term from this
    // presenter's own OtherOpenRequestMessageTerm, not from a constant of the template.
    auto& row = rect.GetGameObject().AddComponent<TeamsTimelineGiftingHelpRequestPresenter>();
    Transform& at = rect.GetGameObject().GetTransform();
    // The backgrounds are made before the avatar, sentence and controls, so they come first among
    // the children and the content follows them.
    row.OwnRequestOpenBackground = &Background(at, "OwnRequestOpenBackground", OwnOpenColor);
    row.OwnRequestCompleteBackground = &Background(at, "OwnRequestCompleteBackground", OwnCompleteColor);
    row.OtherRequestOpenBackground = &Background(at, "OtherRequestOpenBackground", OtherOpenColor);
    row.OtherRequestCompleteBackground =
        &Background(at, "OtherRequestCompleteBackground", OtherCompleteColor);
    row.PlayerAvatarPresenter = &Avatar(at, Vector2(-385, 75));
    Platform::Localization::LocalizationParamsManager* parameters = nullptr;
    row.MessageLabel =
        &Sentence(at, row.OtherOpenRequestMessageTerm, Vector2(700, 96), Vector2(70, 90), &parameters);
    row.LocalizationParamsManager = parameters;

    // Sits under the avatar on the same x: 120 high around -70, it spans y -130 to -10, while a
    // 110 high avatar around 75 spans 20 to 130.
    auto& item = UiFactory::CreateImage(at, "ItemImage", Vector2(120, 120));
    item.GetRectTransform()->SetAnchoredPosition(Vector2(-385, -70));
    item.SetRaycastTarget(false);
    row.ItemImage = &item;
    auto& progress = UI::TemplateParts::Label(at, "ProgressLabel", 40, Vector2(200, 56), Vector2(-160, -40),
                                              Platform::Ui::TextAnchor::MiddleLeft);
    // A placeholder until the real count is written.
    progress.SetText("0/1");
    row.ProgressLabel = &progress;
    // The bar and the label above it share a left edge: 300 wide around -110 and 200 wide around
    // -160 both begin at -260.
    auto& slider = UiFactory::CreateSlider(at, "ProgressSlider", Vector2(300, 30));
    slider.GetRectTransform()->SetAnchoredPosition(Vector2(-110, -95));
    // The bar only displays progress. Turning interaction off does not by itself stop its graphics
    // from catching touches, so the loop below clears their raycast flags too.
    slider.SetInteractable(false);
    // Fractions are allowed, so a value such as 0.5 is kept and not rounded.
    slider.SetWholeNumbers(false);
    for (auto* graphic : slider.GetGameObject().GetComponentsInChildren<Platform::Ui::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
    // The knob is hidden because it cannot be dragged; a slider without one is accepted as well.
    if (auto* handle = slider.HandleRect()) {
        handle->GetGameObject().SetActive(false);
    }
    row.ProgressSlider = &slider;

    row.HelpButton = &RowButton(at, "HelpButton", T::HelpButtonTerm, Green);
    row.CancelButton = &RowButton(at, "CancelButton", T::CancelButtonTerm, Blue);
    row.ClaimButton = &RowButton(at, "ClaimButton", T::ClaimButtonTerm, Orange);
    // Covers the same 220 by 110 area as the buttons, so what is placed in it appears at their
    // spot.
    auto& coins = UiFactory::CreateRect(at, "CoinsAnimationContainer", Vector2(220, 110));
    coins.SetAnchoredPosition(Vector2(320, -50));
    row.CoinsAnimationContainer = &coins;
    // Lower than in the other rows: 40 high around -125, its top is at -105, exactly where the
    // buttons end (-50 - 55).
    row.TimeSincePresenter = &TimeSince(at, Vector2(290, -125));
    return row;
}

// Returns the day template and, through rows, the collection nested inside it, which the caller
// needs for attaching the row templates. Whatever rows held before is overwritten.
TeamsTimelineMessageGroupPresenter& GroupTemplate(Transform& templates,
                                                  TeamsTimelineMessageCollectionPresenter*& rows) {
    // The 200 here and the 100 of Messages are only starting heights: neither gets a
    // PreferredHeight, so their size is left to the stacks inside them.
    auto& group = UiFactory::CreateRect(templates, "MessageGroup", Vector2(T::RowWidth, 200));
    Stack(group, 12);
    group.GetGameObject().SetActive(false);
    auto& day = group.GetGameObject().AddComponent<TeamsTimelineMessageGroupPresenter>();
    auto& header = UI::TemplateParts::Label(Of(group), "HeaderText", 42, Vector2(T::RowWidth, 70),
                                            Vector2(0, 0), Platform::Ui::TextAnchor::MiddleLeft);
    header.SetFontStyle(Platform::Ui::FontStyle::Bold);
    // The group's stack controls heights, so the 70 has to be repeated as a preferred height.
    PreferredHeight(header, 70);
    // Monday is only the starting term; the presenter also receives the terms of all seven
    // weekdays.
    day.HeaderText = &Platform::Localization::Localize::AttachTo(header, T::MondayTerm);
    day.Monday = std::string(T::MondayTerm);
    day.Tuesday = std::string(T::TuesdayTerm);
    day.Wednesday = std::string(T::WednesdayTerm);
    day.Thursday = std::string(T::ThursdayTerm);
    day.Friday = std::string(T::FridayTerm);
    day.Saturday = std::string(T::SaturdayTerm);
    day.Sunday = std::string(T::SundayTerm);
    auto& messages = UiFactory::CreateRect(Of(group), "Messages", Vector2(T::RowWidth, 100));
    Stack(messages, 12);
    rows = &messages.GetGameObject().AddComponent<TeamsTimelineMessageCollectionPresenter>();
    day.MessageCollectionPresenter = rows;
    return day;
}

// Fills one slot of the collection per message kind. A new kind needs a template and a slot here,
// and a name in KindOf of TeamsTimelineViewDump, which otherwise reports it as Unknown.
void RowTemplates(Transform& templates, TeamsTimelineMessageCollectionPresenter& rows) {
    rows.TeamCreationMessagePresenter = &AvatarRow<TeamsTimelineTeamCreationMessagePresenter>(
        templates, "TeamCreationMessage", T::TeamCreationTerm, nullptr);
    // Reused by several calls below. A call given its address overwrites it, so the value must be
    // stored in its row before the next such call.
    Platform::Localization::Localize* sentence = nullptr;
    auto& join =
        AvatarRow<TeamsTimelineJoinMessagePresenter>(templates, "JoinMessage", T::JoinTerm1, &sentence);
    join.LocalizedMessage = sentence;
    // The list includes JoinTerm1, the term the template starts with, so the first wording stays
    // among the choices.
    join.LocalizationVariants = {std::string(T::JoinTerm1), std::string(T::JoinTerm2)};
    rows.JoinMessagePresenter = &join;

    // The last argument is null, so this sentence gets no parameter manager. The four join terms
    // below are complete alternatives to the starting MilestoneTerm.
    auto& milestone = PlainRow<TeamsTimelineMembersMilestoneMessagePresenter>(
        templates, "MembersMilestoneMessage", T::MilestoneTerm, &sentence, nullptr);
    milestone.LocalizedMessage = sentence;
    milestone.FifthJoinMessage = std::string(T::FifthJoinTerm);
    milestone.TenthJoinMessage = std::string(T::TenthJoinTerm);
    milestone.TwentiethJoinMessage = std::string(T::TwentiethJoinTerm);
    milestone.ThirtiethJoinMessage = std::string(T::ThirtiethJoinTerm);
    rows.MembersMilestoneMessagePresenter = &milestone;

    rows.FullTeamMessagePresenter = &PlainRow<TeamsTimelineFullTeamMessagePresenter>(
        templates, "FullTeamMessage", T::FullTeamTerm, nullptr, nullptr);
    rows.PromotionMessagePresenter = &AvatarRow<TeamsTimelinePromotionMessagePresenter>(
        templates, "PromotionMessage", T::PromotionTerm, nullptr);
    Platform::Localization::LocalizationParamsManager* parameters = nullptr;
    auto& started = PlainRow<TeamsTimelineEnergyWaveStartedMessagePresenter>(
        templates, "EnergyWaveStartedMessage", T::CheerStartTerm, nullptr, &parameters);
    // Must be copied now, because the help row below writes its own manager into the same
    // variable.
    started.MessageParamsManager = parameters;
    rows.EnergyWaveStartedMessagePresenter = &started;
    rows.EnergyWaveEndedMessagePresenter = &PlainRow<TeamsTimelineEnergyWaveEndedMessagePresenter>(
        templates, "EnergyWaveEndedMessage", T::CheerEndTerm, nullptr, nullptr);
    rows.GiftingHelpRequestPresenter = &HelpRequestRow(templates);
    auto& help = PlainRow<TeamsTimelineGiftingHelpPresenter>(templates, "GiftingHelpMessage",
                                                             T::GiftingHelpTerm, nullptr, &parameters);
    help.LocalizationParamsManager = parameters;
    rows.GiftingHelpPresenter = &help;
    auto& thanks = AvatarRow<TeamsTimelineGiftingThankYouMessagePresenter>(templates, "ThankYouMessage",
                                                                           T::ThankYouTerm1, &sentence);
    thanks.LocalizedMessage = sentence;
    thanks.LocalizationVariants = {std::string(T::ThankYouTerm1), std::string(T::ThankYouTerm2)};
    rows.ThankYouMessagePresenter = &thanks;
}

}  // namespace

// The group collection must exist before the templates are attached to it. The returned presenter
// sits on the scroll view's own object and so shares its lifetime.
TeamsTimelinePresenter& TeamsTimelineUITemplate::Build(Transform& parent, const std::string& name,
                                                       Vector2 size) {
    auto& scroll = UiFactory::CreateScrollView(parent, name, size);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(Platform::Ui::ScrollRect::MovementType::Clamped);
    if (auto* image = scroll.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        // Makes the scroll view's panel fully transparent while the Image component stays on it.
        image->SetColor(Color(0, 0, 0, 0));
    }
    auto& feed = scroll.GetGameObject().AddComponent<TeamsTimelinePresenter>();
    feed.ScrollView = &scroll;
    // The path must match the child names that CreateScrollView gives its viewport and content.
    auto& content = *scroll.GetGameObject().GetTransform().Find("Viewport/Content");
    // Follows the same rules as Stack but adds padding, and separates days by 20 where rows are 12
    // apart.
    auto& days = content.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    days.SetSpacing(20);
    days.SetPadding(Platform::Ui::RectOffset{0, 0, 10, 40});
    days.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    days.SetChildControlWidth(false);
    days.SetChildControlHeight(true);
    days.SetChildForceExpandWidth(false);
    days.SetChildForceExpandHeight(false);
    // Makes the content as tall as the stacked days, so the scroll range follows the number and
    // height of the rows.
    content.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>().SetVerticalFit(
        Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
    feed.ScrollLayoutGroup = &days;
    auto& groups = content.GetGameObject().AddComponent<TeamsTimelineMessageGroupCollectionPresenter>();
    feed.TeamsTimelineMessageGroupCollectionPresenter = &groups;

    // The templates wait, hidden, beside the feed; copies are made into it.
    auto& templates = UiFactory::CreateRect(scroll.GetGameObject().GetTransform(), "Templates", size);
    // Switched off before the templates are built, so nothing under the holder is ever active
    // while it is put together.
    templates.GetGameObject().SetActive(false);
    TeamsTimelineMessageCollectionPresenter* rows = nullptr;
    // Has to run before RowTemplates, because it is what points rows at the collection.
    groups.Template = &GroupTemplate(templates, rows);
    RowTemplates(templates, *rows);
    return feed;
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
