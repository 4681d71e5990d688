/*
 * Builds the energy wave card in code: a header that is visible when folded, and a progress part
 * below it with people, slider and portraits. Build creates the root and its presenter first, then
 * each Build function adds its objects and stores references to them in that presenter, which is
 * how the presenter reaches its parts. Callers get a card either straight from BuildInto or as a
 * copy of a registered template from Instantiate. Positions are mostly given from the top-left
 * corner and derived from the shared size constants, so the people, the slider and the portraits
 * stay aligned when one of them changes.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardTemplate.h"

#include <memory>
#include <string>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectMask2D.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Audio/AudioClipCatalog.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarTemplate.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveAvatarPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveAvatarsPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveContributorNamePresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveDescriptionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveExtraAvatarsPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplePresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplesPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveSliderRewardPresenter.h"
#include "Quillmoor/Teams/UI/TeamsUITemplateParts.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/Time/UI/TextLocalizedTimeSpanFormatter.h"
#include "Quillmoor/UI/Common/BooleanSceneObjectGroup.h"
#include "Quillmoor/UI/Common/Layout/ContentOffsetView.h"
#include "Quillmoor/UI/Common/Tweens/JumpOnDemandUITween.h"
#include "Quillmoor/UI/Common/Tweens/TransformScalingWave.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace Parts = UI::TemplateParts;

// The progress part fills the difference between the two heights, 437 - 216 = 221, so both heights
// have to change together with what is placed in it.
constexpr float CardWidth = 960;
constexpr float FoldedHeight = 216;
constexpr float UnfoldedHeight = 437;
// Normalized anchor and pivot: x 0 is the left edge and y 1 is the top edge.
const Vector2 TopLeft(0, 1);
// The people stand one slot apart; the slider spans one slot fewer than there are people.
constexpr float PersonSize = 60;
constexpr float PersonSpacing = 60;
// The distance between the centres of two neighbours: 60 + 60 = 120.
constexpr float Slot = PersonSize + PersonSpacing;
constexpr float SliderWidth = Slot * (TeamsEnergyWaveCardTemplate::PeopleCount - 1);
// Centres the slider on the card. Six people, for example, would give a width of 120 * 5 = 600 and
// a left edge at (960 - 600) / 2 = 180.
constexpr float SliderLeft = (CardWidth - SliderWidth) / 2;
constexpr float AvatarSize = 64;
// Measured from centre to centre, which leaves a gap of 78 - 64 = 14 between portraits.
constexpr float AvatarStep = 78;
// A fresh green sets the card apart from the page it sits on.
const Color CardColor(0.9F, 0.96F, 0.87F, 1);
const Color SliderBack(0.86F, 0.82F, 0.74F, 1);
const Color SliderFill(0.98F, 0.78F, 0.25F, 1);
const Color Bubble(1, 0.93F, 0.6F, 1);
constexpr const char* CheerClip = "EnergyWaveCheer";
constexpr const char* ClipsPath = "Audio/clips";
constexpr const char* CardName = "EnergyWaveCard";

// `at` is the top-left corner, measured right and down from the parent's top-left corner.
Platform::Ui::RectTransform& PlaceTopLeft(Platform::Ui::RectTransform& rect, Vector2 at, Vector2 size) {
    // The y axis points up, so a distance down becomes negative: (30, 18) turns into an anchored
    // position of (30, -18). Anchors and pivot share the corner, so the size grows right and down
    // and does not move that corner.
    rect.Set(TopLeft, TopLeft, TopLeft, Vector2(at.x, -at.y), size);
    return rect;
}

Platform::Ui::Text& TextAt(Transform& parent, const std::string& name, float fontSize, Vector2 at,
                           Vector2 size,
                           Platform::Ui::TextAnchor alignment = Platform::Ui::TextAnchor::MiddleLeft) {
    // The label is created at a neutral offset because PlaceTopLeft replaces its anchors, pivot,
    // position and size right after.
    auto& text = Parts::Label(parent, name, fontSize, size, Vector2(0, 0), alignment);
    PlaceTopLeft(*text.GetRectTransform(), at, size);
    return text;
}

Platform::Ui::Image& Icon(Transform& parent, const std::string& name, const char* sprite, Vector2 size) {
    auto& image =
        UiFactory::CreateImage(parent, name, size, Color::White(), Platform::Ui::Sprite::Create(sprite));
    image.SetPreserveAspect(true);
    // Icons are decoration and must not catch taps meant for what lies under them.
    image.SetRaycastTarget(false);
    return image;
}

Platform::Ui::Image& Round(Platform::Ui::Image& image) {
    image.SetSprite(Parts::RoundedPanel());
    // Slicing keeps the corners of the panel sprite undistorted at any size, from a small person
    // backdrop to the whole card.
    image.SetType(Platform::Ui::Image::Type::Sliced);
    return image;
}

// Adds a jump to an object that already has a RectTransform. Height and duration vary by caller,
// while the scale punch of 0.15 is the same for the people, the reward count and the extra count.
UI::UITween::JumpOnDemandUITween& Jump(Platform::Engine::GameObject& object, float height, float duration) {
    auto& jump = object.AddComponent<UI::UITween::JumpOnDemandUITween>();
    jump.rectTransform = object.GetComponent<Platform::Ui::RectTransform>();
    jump.JumpHeight = height;
    jump.Duration = duration;
    jump.JumpPunchScale = Vector2(0.15F, 0.15F);
    return jump;
}

// Reads and parses the whole catalogue on each call, so call it once and share the result. A
// missing catalogue or a missing entry gives null, and the people are then built with an empty
// clip. The shared pointer keeps the clip alive after the parsed catalogue is gone.
std::shared_ptr<const Platform::Audio::AudioClip> LoadCheerClip() {
    const auto text = Platform::Engine::Resources::LoadText(ClipsPath);
    if (!text) {
        return nullptr;
    }
    const auto loaded = Audio::AudioClipCatalog::Parse(*text);
    const auto clip = loaded.clips.find(CheerClip);
    return clip != loaded.clips.end() ? clip->second : nullptr;
}

// Fills the folded part of the card. From left to right it holds the texts, the two reward counts
// in a column from x 595 to 735, and the button viewport from x 740 to 940; the timer sits above
// the last two.
void BuildHeader(Transform& card, TeamsEnergyWavePresenter& presenter) {
    auto& title = TextAt(card, "Title", 44, Vector2(30, 18), Vector2(560, 60));
    title.SetFontStyle(Platform::Ui::FontStyle::Bold);
    Platform::Localization::Localize::AttachTo(title, "Teams/EnergyWave/Title");

    // Town names go in as typed: no markup.
    auto& description = TextAt(card, "Description", 30, Vector2(30, 82), Vector2(CardWidth - 400, 118),
                               Platform::Ui::TextAnchor::UpperLeft);
    description.SetSupportRichText(false);
    description.SetColor(UI::TextColors::SoftInk);
    // The term attached here is only the starting one; the presenter gets the component itself and
    // can switch the term later.
    auto& term = Platform::Localization::Localize::AttachTo(description, "Teams/EnergyWave/ReadyToStart");
    auto& descriptionParams =
        description.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& descriptionPresenter =
        description.GetGameObject().AddComponent<TeamsEnergyWaveDescriptionPresenter>();
    descriptionPresenter.DescriptionText = &term;
    descriptionPresenter.DescriptionParams = &descriptionParams;
    presenter.DescriptionPresenter = &descriptionPresenter;

    auto& timer = TextAt(card, "Timer", 34, Vector2(CardWidth - 380, 18), Vector2(350, 60),
                         Platform::Ui::TextAnchor::MiddleRight);
    // One formatter serves twice: it supplies the term for the text and is then shared with the
    // countdown, so both agree on the minutes format.
    auto formatter = std::make_shared<Time::UI::TextLocalizedTimeSpanFormatter>();
    auto& timerTerm = Platform::Localization::Localize::AttachTo(timer, formatter->TermMinutes);
    auto& timerParams =
        timer.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& countdown = timer.GetGameObject().AddComponent<Time::UI::LocalizedDeadlinePresenter>();
    countdown.TimePresentationBehaviour = formatter;
    countdown.TimeRemainingText = &timerTerm;
    countdown.LocalizationParamsManager = &timerParams;
    // Starts hidden, and the card dump reports no timer while this object is inactive.
    timer.GetGameObject().SetActive(false);
    presenter.LocalizedDeadlinePresenter = &countdown;

    // What one cheer adds, and what the wave holds so far.
    auto& single = UiFactory::CreateRect(card, "SingleReward", Vector2(140, 56));
    PlaceTopLeft(single, Vector2(CardWidth - 365, 88), Vector2(140, 56));
    Parts::At(*Icon(single, "Icon", "Resources/Energy", Vector2(48, 48)).GetRectTransform(), Vector2(-44, 0));
    auto& singleText = Parts::Label(single, "SingleContributionRewardAmountText", 36, Vector2(90, 56),
                                    Vector2(26, 0), Platform::Ui::TextAnchor::MiddleLeft);
    singleText.SetText("+2");
    presenter.SingleContributionRewardAmountText = &singleText;

    // Same x and size as the single reward, 60 lower, so the two icons and the two numbers line
    // up.
    auto& total = UiFactory::CreateRect(card, "TotalReward", Vector2(140, 56));
    PlaceTopLeft(total, Vector2(CardWidth - 365, 148), Vector2(140, 56));
    Parts::At(*Icon(total, "Icon", "Resources/Energy", Vector2(48, 48)).GetRectTransform(), Vector2(-44, 0));
    auto& totalText = Parts::Label(total, "RewardAmountText", 36, Vector2(90, 56), Vector2(26, 0),
                                   Platform::Ui::TextAnchor::MiddleLeft);
    totalText.SetFontStyle(Platform::Ui::FontStyle::Bold);
    totalText.SetText("0");
    presenter.RewardAmountText = &totalText;

    // The buttons slide out to the right, out of their masked viewport.
    auto& viewport = UiFactory::CreateRect(card, "ButtonContainer", Vector2(200, 120));
    PlaceTopLeft(viewport, Vector2(CardWidth - 220, 84), Vector2(200, 120));
    // Clips the content to the viewport; without it the buttons would stay visible over the card
    // while they slide out.
    viewport.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();
    auto& content = UiFactory::CreateRect(viewport, "Content", Vector2(200, 120));
    // The content fills the viewport exactly, so it is the one rectangle that has to move to carry
    // both buttons out.
    content.Stretch();
    // The look is reused: the cheer button is built while it is green, and the colour is changed
    // only before the collect button.
    Parts::ButtonLook look{Vector2(190, 110), TeamsUITemplateParts::Green, 40};
    auto& cheer =
        Parts::LabelledButton(content, "CheerButton", "Teams/EnergyWave/Cheer", Vector2(0, 0), look);
    look.color = TeamsUITemplateParts::Blue;
    auto& collect =
        Parts::LabelledButton(content, "CollectButton", "Teams/EnergyWave/Collect", Vector2(0, 0), look);
    // Both buttons lie on the same spot, so only one may be active; the card starts with cheer.
    collect.GetGameObject().SetActive(false);
    auto& offset = viewport.GetGameObject().AddComponent<Tarnwick::UI::Common::ContentOffsetView>();
    offset.Viewport = &viewport;
    offset.Content = &content;
    offset.Edge = Platform::Ui::RectTransform::Edge::Right;
    // Key true stands for collect and key false for cheer. Swapping the keys here would turn
    // around what the presenter shows through ButtonsStateSwapper.
    auto& swapper = viewport.GetGameObject().AddComponent<Tarnwick::UI::Common::BooleanSceneObjectGroup>();
    Tarnwick::UI::Common::BooleanSceneObjectGroup::Entry collectEntry;
    collectEntry.Key = true;
    collectEntry.SceneObjects.emplace_back(&collect.GetGameObject());
    Tarnwick::UI::Common::BooleanSceneObjectGroup::Entry cheerEntry;
    cheerEntry.Key = false;
    cheerEntry.SceneObjects.emplace_back(&cheer.GetGameObject());
    swapper.Entries = {collectEntry, cheerEntry};
    presenter.ButtonContainerOffsetView = &offset;
    presenter.ButtonsStateSwapper = &swapper;
    presenter.CheerButton = &cheer;
    presenter.CollectButton = &collect;
}

// Builds one person of the row with all its components on the backdrop object: size for the
// layout, group, icon toggle, sound and jump. The clip may be null and is shared between the
// people.
TeamsEnergyWavePeoplePresenter& Person(Transform& row, int index,
                                       const std::shared_ptr<const Platform::Audio::AudioClip>& clip) {
    auto& backdrop =
        Round(UiFactory::CreateImage(row, "People" + std::to_string(index), Vector2(PersonSize, PersonSize)));
    backdrop.SetRaycastTarget(false);
    auto& object = backdrop.GetGameObject();
    auto& element = object.AddComponent<Platform::Ui::LayoutElement>();
    // Repeats the size of the rectangle for the layout system; keep it equal to PersonSize, since
    // the slot distance is derived from that.
    element.SetPreferredWidth(PersonSize);
    element.SetPreferredHeight(PersonSize);
    auto& group = object.AddComponent<Platform::Ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    auto& idle = Icon(backdrop.GetTransform(), "Idle", "Icons/IdlePerson", Vector2(50, 50));
    auto& cheering = Icon(backdrop.GetTransform(), "Cheering", "Icons/CheerPerson", Vector2(54, 54));
    // Matches the false entry of the toggle below, where the idle icon is the visible one.
    cheering.GetGameObject().SetActive(false);
    auto& toggle = object.AddComponent<Tarnwick::UI::Common::BooleanSceneObjectGroup>();
    Tarnwick::UI::Common::BooleanSceneObjectGroup::Entry cheers;
    cheers.Key = true;
    cheers.SceneObjects.emplace_back(&cheering.GetGameObject());
    Tarnwick::UI::Common::BooleanSceneObjectGroup::Entry rests;
    rests.Key = false;
    rests.SceneObjects.emplace_back(&idle.GetGameObject());
    toggle.Entries = {cheers, rests};
    auto& sound = object.AddComponent<Platform::Audio::AudioSource>();
    sound.SetClip(clip);
    // Without this the sound would start by itself as soon as the card appears.
    sound.SetPlayOnAwake(false);
    auto& person = object.AddComponent<TeamsEnergyWavePeoplePresenter>();
    person.RectTransform = backdrop.GetRectTransform();
    person.CanvasGroup = &group;
    person.StateToggle = &toggle;
    person.JumpAnimation = &Jump(object, 24, 0.4F);
    person.InactiveIcon = &backdrop;
    person.CheerSound = &sound;
    // Comes last, when the references above are all assigned.
    person.SetAvailability(true);
    return person;
}

void BuildPeople(Transform& progress, TeamsEnergyWavePresenter& presenter) {
    // The frame stands where the row rests at offset 1: its first person one slot right of the slider's
    // start.
    auto& frame = UiFactory::CreateRect(progress, "PeopleRow",
                                        Vector2(Slot * TeamsEnergyWaveCardTemplate::PeopleCount, PersonSize));
    // The first person's centre lies half a person inside the frame: SliderLeft + 120 - 30 + 30 is
    // SliderLeft + 120, one slot after the slider's start. With SliderLeft at 180 the frame begins
    // at 270 and that centre is at 300.
    PlaceTopLeft(frame, Vector2(SliderLeft + Slot - PersonSize / 2, 14), frame.SizeDelta());
    // The row is a separate child, so it can be shifted while the frame keeps marking the resting
    // place.
    auto& row = UiFactory::CreateRect(frame, "Peoples", frame.SizeDelta());
    PlaceTopLeft(row, Vector2(0, 0), frame.SizeDelta());
    auto& layout = row.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(PersonSpacing);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    // The layout must neither resize nor spread the people: they keep their 60 by 60 size, and the
    // spacing of 60 then gives exactly one slot from centre to centre.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& wave = row.GetGameObject().AddComponent<UI::TransformScalingWave>();
    wave.MinScaleFactor = 0.8F;
    wave.MaxScaleFactor = 1.2F;
    wave.EnergyWaveScaleEffectRange = 2;
    auto& peoples = row.GetGameObject().AddComponent<TeamsEnergyWavePeoplesPresenter>();
    peoples.PeopleScalingWave = &wave;
    peoples.LayoutGroup = &layout;
    // Loaded once before the loop, so the catalogue is not parsed again for each person.
    const auto clip = LoadCheerClip();
    for (int i = 0; i < TeamsEnergyWaveCardTemplate::PeopleCount; ++i) {
        auto& person = Person(row, i, clip);
        peoples.Peoples.emplace_back(&person);
        // Both lists are filled in the same pass, so index i means the same person in the
        // presenter and in the scaling wave.
        wave.Transforms.emplace_back(person.RectTransform.Get());
    }
    presenter.PeoplesPresenter = &peoples;
}

// Builds the progress bar and the bubble on its handle. The bar sits from 92 to 118 below the top
// of the progress part, between the people, who end at 74, and the portraits, which start at 144.
void BuildSlider(Transform& progress, TeamsEnergyWavePresenter& presenter) {
    auto& slider = UiFactory::CreateSlider(progress, "ProgressSlider", Vector2(SliderWidth, 26));
    PlaceTopLeft(*slider.GetGameObject().GetComponent<Platform::Ui::RectTransform>(), Vector2(SliderLeft, 92),
                 Vector2(SliderWidth, 26));
    // The bar only displays progress; the player must not drag it.
    slider.SetInteractable(false);
    // Allows fractional values, so the bar can move smoothly between whole amounts.
    slider.SetWholeNumbers(false);
    // Passing true includes inactive children, so no image of the slider is left square or able to
    // catch taps.
    for (auto* image : slider.GetGameObject().GetComponentsInChildren<Platform::Ui::Image>(true)) {
        image->SetRaycastTarget(false);
        Round(*image);
    }
    if (auto* background = slider.GetGameObject().GetTransform().Find("Background")) {
        background->GetGameObject().GetComponent<Platform::Ui::Image>()->SetColor(SliderBack);
    }
    if (auto* fill = slider.FillRect()) {
        fill->GetGameObject().GetComponent<Platform::Ui::Image>()->SetColor(SliderFill);
    }
    // Assigned before the handle is checked, so a slider without a handle still shows progress;
    // only the bubble's group and reward presenter stay unset then.
    presenter.ProgressSlider = &slider;
    auto* handle = slider.HandleRect();
    if (handle == nullptr) {
        return;
    }
    // Higher than the bar, 50 against 26, so the bubble has room for the number.
    handle->SetSizeDelta(Vector2(76, 50));
    handle->GetGameObject().GetComponent<Platform::Ui::Image>()->SetColor(Bubble);
    auto& handleGroup = handle->GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    handleGroup.SetAlpha(0);
    presenter.SliderHandleCanvasGroup = &handleGroup;
    auto& count = Parts::Label(handle->GetGameObject().GetTransform(), "ContributedEnergyCount", 34,
                               Vector2(76, 50), Vector2(0, 0));
    count.SetFontStyle(Platform::Ui::FontStyle::Bold);
    count.SetText("0");
    auto& reward = count.GetGameObject().AddComponent<TeamsEnergyWaveSliderRewardPresenter>();
    reward.ContributedEnergyCount = &count;
    // The jump sits on the number inside the handle, so the number can hop while the slider keeps
    // control of the handle's position.
    reward.JumpAnimation = &Jump(count.GetGameObject(), 16, 0.4F);
    presenter.SliderRewardPresenter = &reward;
}

// Builds the portrait row, the count of further contributors and the contributor's name side by
// side: the row takes x 30 to 342, the count 342 to 432 and the name 440 to 930.
void BuildAvatars(Transform& progress, TeamsEnergyWavePresenter& presenter) {
    auto& row = UiFactory::CreateRect(progress, "Avatars", Vector2(AvatarStep * 4, AvatarSize));
    PlaceTopLeft(row, Vector2(30, 144), row.SizeDelta());
    auto& avatars = row.GetGameObject().AddComponent<TeamsEnergyWaveAvatarsPresenter>();
    for (int j = 0; j < TeamsEnergyWaveCardTemplate::AvatarSlotCount; ++j) {
        // The entrance slot sits small and clear on the first shown slot; a swap grows it into that slot.
        const float size = j == 0 ? AvatarSize / 2 : AvatarSize;
        // Gives the centre of the slot. Slots 0 and 1 both get 32, slot 2 gets 110 and slot 3 gets
        // 188. The swap sequence reads these places and sizes, so they define its movement.
        const float x = AvatarSize / 2 + AvatarStep * static_cast<float>(j == 0 ? 0 : j - 1);
        auto& slotRect = UiFactory::CreateRect(row, "Avatar" + std::to_string(j), Vector2(size, size));
        // The pivot is in the middle, unlike in PlaceTopLeft, so a slot that changes size during a
        // swap grows around its centre: the entrance goes from 32 to 64 without drifting.
        slotRect.Set(TopLeft, TopLeft, Vector2(0.5F, 0.5F), Vector2(x, -AvatarSize / 2), Vector2(size, size));
        auto& group = slotRect.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
        group.SetAlpha(j == 0 ? 0.0F : 1.0F);
        group.SetBlocksRaycasts(false);
        auto& view = PlayerProfile::PlayerAvatarTemplate::BuildView(slotRect, "Avatar", size);
        if (auto* viewRect = view.GetGameObject().GetComponent<Platform::Ui::RectTransform>()) {
            // Ties the view to the slot's rectangle, so the portrait follows when the swap resizes
            // the slot.
            viewRect->Stretch();
        }
        auto& slot = slotRect.GetGameObject().AddComponent<TeamsEnergyWaveAvatarPresenter>();
        slot.PlayerAvatarPresenter = &view;
        slot.CanvasGroup = &group;
        // Slots start inactive and without a profile, so an unfilled card shows no empty frames.
        slotRect.GetGameObject().SetActive(false);
        // The order matters: the swap treats the first element as the entrance and moves each
        // later slot to the place of the one after it.
        avatars.AvatarPresenters.emplace_back(&slot);
    }
    presenter.PlayerAvatarsPresenter = &avatars;

    auto& extra =
        TextAt(progress, "ExtraAvatars", 34, Vector2(30 + AvatarStep * 4, 144), Vector2(90, AvatarSize));
    extra.SetFontStyle(Platform::Ui::FontStyle::Bold);
    extra.SetText("+0");
    auto& extraGroup = extra.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    // Starts transparent but active, so the \"+0\" is not seen before the count is faded in.
    extraGroup.SetAlpha(0);
    auto& extraPresenter = extra.GetGameObject().AddComponent<TeamsEnergyWaveExtraAvatarsPresenter>();
    extraPresenter.ExtraCountText = &extra;
    extraPresenter.CanvasGroup = &extraGroup;
    extraPresenter.JumpAnimation = &Jump(extra.GetGameObject(), 14, 0.4F);
    presenter.ExtraAvatarsPresenter = &extraPresenter;

    auto& name =
        TextAt(progress, "ContributorName", 32, Vector2(440, 144), Vector2(CardWidth - 470, AvatarSize));
    // A contributor's name is filled into this text, so markup in it must stay plain characters.
    name.SetSupportRichText(false);
    name.SetColor(UI::TextColors::SoftInk);
    Platform::Localization::Localize::AttachTo(name, "Teams/EnergyWave/Contributor");
    auto& nameParams = name.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& nameGroup = name.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    nameGroup.SetAlpha(0);
    auto& namePresenter = name.GetGameObject().AddComponent<TeamsEnergyWaveContributorNamePresenter>();
    namePresenter.RectTransform = name.GetRectTransform();
    namePresenter.ContributorNameParamsManager = &nameParams;
    namePresenter.CanvasGroup = &nameGroup;
    presenter.ContributorNamePresenter = &namePresenter;
}

// Builds the whole card onto an empty object, in its folded size. It serves both as the template's
// builder and for BuildInto, so a change here reaches both ways of getting a card.
void Build(Platform::Engine::GameObject& root) {
    root.SetLayer(TeamsUITemplateParts::UiLayer);
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.SetSizeDelta(Vector2(CardWidth, FoldedHeight));
    auto& background = root.AddComponent<Platform::Ui::Image>();
    Round(background);
    background.SetColor(CardColor);
    background.SetRaycastTarget(false);
    auto& group = root.AddComponent<Platform::Ui::CanvasGroup>();
    // Folding clips the progress part instead of letting it spill over the page below.
    root.AddComponent<Platform::Ui::RectMask2D>();
    // Has to exist before the Build functions run, because they write their references into it.
    auto& presenter = root.AddComponent<TeamsEnergyWavePresenter>();
    presenter.CanvasGroup = &group;
    auto& card = root.GetTransform();
    BuildHeader(card, presenter);

    auto& progress = UiFactory::CreateRect(card, "EnergyWaveProgressContent",
                                           Vector2(CardWidth, UnfoldedHeight - FoldedHeight));
    // Starts exactly at the folded height, so the mask hides all of it at 216 and shows all of it
    // at 437.
    PlaceTopLeft(progress, Vector2(0, FoldedHeight), progress.SizeDelta());
    auto& progressGroup = progress.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    // Transparent and not blocking taps at first, in keeping with the folded start.
    progressGroup.SetAlpha(0);
    progressGroup.SetBlocksRaycasts(false);
    presenter.EnergyWaveProgressContent = &progressGroup;
    auto& progressTransform = progress.GetGameObject().GetTransform();
    BuildPeople(progressTransform, presenter);
    BuildSlider(progressTransform, presenter);
    BuildAvatars(progressTransform, presenter);
}

}  // namespace

void TeamsEnergyWaveCardTemplate::Register() {
    // Makes repeated calls harmless: the first registration stays.
    if (!Platform::Engine::Resources::HasTemplate(Path)) {
        Platform::Engine::Resources::RegisterTemplate(std::string(Path), &Build);
    }
}

TeamsEnergyWavePresenter& TeamsEnergyWaveCardTemplate::BuildInto(Platform::Engine::Transform& parent) {
    auto* object = Platform::Engine::GameObject::Create(CardName, &parent);
    Build(*object);
    auto* rect = object->GetComponent<Platform::Ui::RectTransform>();
    // Hangs the card from the top centre of the parent, so a later change of height extends it
    // downwards only.
    rect->Set(Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0, 0),
              Vector2(CardWidth, FoldedHeight));
    // Build has just added the presenter, so the lookup finds it.
    return *object->GetComponent<TeamsEnergyWavePresenter>();
}

// Makes a card by copying the template, which is registered on first use, and returns null when
// the template cannot be loaded. Unlike BuildInto it sets no anchors or position, so placing the
// copy is left to the caller.
TeamsEnergyWavePresenter* TeamsEnergyWaveCardTemplate::Instantiate(Platform::Engine::Transform& parent) {
    Register();
    const auto* original = Platform::Engine::Resources::LoadTemplate(Path);
    if (original == nullptr) {
        return nullptr;
    }
    auto* copy = Platform::Engine::Object::Instantiate(*original, &parent);
    // Gives the copy the same name as a card from BuildInto, so a lookup by name works for both.
    copy->SetName(CardName);
    return copy->GetComponent<TeamsEnergyWavePresenter>();
}

}  // namespace Tarnwick::Quillmoor::Teams
