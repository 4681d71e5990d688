/*
 * Builds the town map's object tree in code and wires it into the task popup. BuildMap makes the
 * sky, a clipping viewport and the map inside it, fills the map with background, pins and houses
 * in that order, and gives the popup the map, its scales and its curves. BuildControls adds the
 * zoom button and the town name badge. Both take listTop, the fraction of the view's height where
 * the map area begins, and need the same value for the zoom button to sit in the map's corner.
 */
#include "Quillmoor/TownMap/TownMapTemplate.h"

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectMask2D.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarTemplate.h"
#include "Quillmoor/TownMap/HousePresenter.h"
#include "Quillmoor/TownMap/HouseWarmingPinPresenter.h"
#include "Quillmoor/TownMap/MapPinPresenter.h"
#include "Quillmoor/TownMap/MapProgressionPresenter.h"
#include "Quillmoor/TownMap/MapZoomButtonPresenter.h"
#include "Quillmoor/TownMap/TownNamePresenter.h"
#include "Quillmoor/UI/Common/Layout/ContentOffsetView.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::TownMap {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Tween::AnimationCurve;
using Platform::Tween::Keyframe;
using Platform::Ui::Color;
using Platform::Ui::Image;
using Platform::Ui::RectTransform;
using Platform::Ui::Sprite;
using Platform::Ui::UiFactory;

const Color kSky(0.733F, 0.871F, 0.984F, 1);    // #BBDEFB
const Color kGrass(0.647F, 0.839F, 0.655F, 1);  // #A5D6A7
const Color kPath(0.937F, 0.922F, 0.914F, 1);   // #EFEBE9
const Color kPlot(0.553F, 0.431F, 0.388F, 1);   // #8D6E63
// The colour of all text built here: pin levels, the zoom sign and the town's name.
const Color kInk(0.2F, 0.3F, 0.45F, 1);
constexpr float kMargin = 30;
constexpr float kPinSize = 110;
constexpr float kPortraitSize = 80;
constexpr float kNumberSize = 56;
constexpr float kHouseSize = 260;
constexpr float kWarmingPinSize = 70;
constexpr float kZoomSize = 150;
constexpr float kAvatarSize = 96;

// A pin's object name, which is its chain's type, and its centre measured from the middle of the
// map, y upwards.
struct Spot {
    const char* name;
    Vector2 position;
};

// The task pins, one per chain that is not a house chain, where its place in town is.
const std::vector<Spot>& PinSpots() {
    static const std::vector<Spot> spots = {
        {"TildaRenovates", {-330, 60}}, {"BramBakes", {430, 250}},        {"OddJobs", {-420, -250}},
        {"CafeRenovates", {380, -250}}, {"GardenRenovates", {-80, -390}},
    };
    return spots;
}

// Where the houses stand, in the order of their build chains in the chain settings.
const std::vector<Vector2>& HouseSpots() {
    // The length of this list is also the limit on houses: BuildHouses makes none beyond it.
    static const std::vector<Vector2> spots = {{130, 170}, {-520, 420}, {560, -520}};
    return spots;
}

const std::vector<Vector2>& TreeSpots() {
    static const std::vector<Vector2> spots = {{-680, 560}, {-560, 620},  {640, 580},   {520, 630},
                                               {720, -420}, {-700, -520}, {-300, -600}, {280, 600},
                                               {-660, 60},  {700, 80}};
    return spots;
}

// Anchors and pivot all go to the middle, so the position is the offset of the rect's centre from
// its parent's centre. Position and size replace whatever the rect had before.
RectTransform& Placed(RectTransform& rect, Vector2 position, Vector2 size) {
    rect.Set(Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), position, size);
    return rect;
}

// Takes no taps or drags unless asked to, so that they reach what lies beneath.
Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 position,
               Vector2 size, bool raycast = false) {
    auto& image = UiFactory::CreateImage(parent, name, size, Color::White(), Sprite::Create(sprite));
    Placed(*image.GetRectTransform(), position, size);
    image.SetRaycastTarget(raycast);
    return image;
}

// A rounded, tinted panel of any size: the 32 wide borders of the 96 wide sprite keep their shape
// and only the middle stretches. It takes no taps; a caller that wants them turns them on again.
Image& Plate(Transform& parent, const std::string& name, const Color& color, Vector2 position, Vector2 size) {
    auto& image = UiFactory::CreateImage(
        parent, name, size, color,
        Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96), Platform::Ui::SpriteBorder{32, 32, 32, 32}));
    image.SetType(Image::Type::Sliced);
    Placed(*image.GetRectTransform(), position, size);
    image.SetRaycastTarget(false);
    return image;
}

Platform::Ui::Text& Label(Transform& parent, const std::string& name, const std::string& text, float size,
                          Vector2 box) {
    auto& label = UiFactory::CreateText(parent, name, text, size, box);
    // From here the text fills its parent, whatever box was passed in, and the centred alignment
    // puts it in the parent's middle.
    label.GetRectTransform()->Stretch();
    label.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    label.SetColor(kInk);
    label.SetFontStyle(Platform::Ui::FontStyle::Bold);
    label.SetRaycastTarget(false);
    return label;
}

// Child 0 of the map: grass with two crossing paths, trees and the pictures that appear with tasks.
void BuildBackground(Transform& map) {
    // Created before the pins and houses, so it is drawn under them. Its raycast target is left as
    // created, unlike that of the paths and trees on it, which are switched off.
    auto& grass = UiFactory::CreateImage(
        map, "Background", Vector2(TownMapTemplate::MapWidth, TownMapTemplate::MapHeight), kGrass,
        Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96), Platform::Ui::SpriteBorder{32, 32, 32, 32}));
    grass.SetType(Image::Type::Sliced);
    grass.GetRectTransform()->Stretch();
    auto& ground = grass.GetTransform();
    // Each path is 80 wide and shifted by -40, so this one covers y -80 to 0 and the other x -80
    // to 0. They cross in a square centred on (-40, -40), which is where the fountain stands.
    auto& across =
        UiFactory::CreateImage(ground, "PathAcross", Vector2(TownMapTemplate::MapWidth, 80), kPath);
    Placed(*across.GetRectTransform(), Vector2(0, -40), Vector2(TownMapTemplate::MapWidth, 80));
    across.SetRaycastTarget(false);
    auto& along = UiFactory::CreateImage(ground, "PathAlong", Vector2(80, TownMapTemplate::MapHeight), kPath);
    Placed(*along.GetRectTransform(), Vector2(-40, 0), Vector2(80, TownMapTemplate::MapHeight));
    along.SetRaycastTarget(false);
    int tree = 0;
    for (const auto& spot : TreeSpots()) {
        // Counted up before use, so the names run from Tree1.
        Picture(ground, "Tree" + std::to_string(++tree), "TownMap/Tree", spot, Vector2(120, 120));
    }
    // A picture of the town and the task whose completion brings it out.
    struct Sight {
        const char* name;
        const char* sprite;
        const char* task;
        Vector2 position;
    };
    for (const auto& sight : {Sight{"Fountain", "TownMap/Fountain", "TildaRenovates2", {-40, -40}},
                              Sight{"Garden", "TownMap/Garden", "TildaRenovates3", {-230, 380}}}) {
        auto& image = Picture(ground, sight.name, sight.sprite, sight.position, Vector2(150, 150));
        auto& progression = image.GetGameObject().AddComponent<MapProgressionPresenter>();
        // Set only after the component is added: an OnEnable that runs during the adding finds no
        // graphic and changes nothing.
        progression.Graphic = &image;
        progression.TaskId = sight.task;
        // Hidden from the start, until an update of the presenter finds the task complete.
        image.SetEnabled(false);
    }
}

// A pushpin named after its chain: the level (or the infinity sign) and the character's portrait.
void BuildPin(Transform& map, const Spot& spot) {
    auto& pin = Picture(map, spot.name, "TownMap/Pin", spot.position, Vector2(kPinSize, kPinSize));
    auto& presenter = pin.GetGameObject().AddComponent<MapPinPresenter>();
    // The centre is at 55 + 40 = 95 above the pin's, so the portrait spans 55 to 135 and stands
    // exactly on the pin's upper edge.
    auto& portrait =
        Picture(pin.GetTransform(), "Character", "", Vector2(0, kPinSize * 0.5F + kPortraitSize * 0.5F),
                Vector2(kPortraitSize, kPortraitSize));
    // Picture gives every image a sprite; the portrait starts with none.
    portrait.SetSprite(nullptr);
    // The number's disc and the infinity sign share one place and size, as only one of them is to
    // show at a time.
    auto& number = UiFactory::CreateImage(pin.GetTransform(), "Number", Vector2(kNumberSize, kNumberSize),
                                          Color::White(), Sprite::Create("UI/Builtin/Circle"));
    Placed(*number.GetRectTransform(), Vector2(40, -30), Vector2(kNumberSize, kNumberSize));
    number.SetRaycastTarget(false);
    presenter.NumberTextRootObject = &number.GetGameObject();
    presenter.NumberText = &Label(number.GetTransform(), "Text", "", 36, Vector2(kNumberSize, kNumberSize));
    auto& infinite = Picture(pin.GetTransform(), "Infinite", "Icons/Infinite", Vector2(40, -30),
                             Vector2(kNumberSize, kNumberSize));
    presenter.InfiniteIconRootObject = &infinite.GetGameObject();
    presenter.InfiniteIcon = &infinite;
    // Matches the presenter's initial mode, Number, since SetPinMode is not called while building.
    infinite.GetGameObject().SetActive(false);
}

// Registered as the builder of the warming pin template: it gets a bare object and turns it into a
// pin, adding the rect first because the placing and the portrait need it.
void BuildWarmingPin(Platform::Engine::GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    Placed(rect, Vector2(0, 0), Vector2(kWarmingPinSize, kWarmingPinSize));
    auto& image = root.AddComponent<Image>();
    image.SetSprite(Sprite::Create("TownMap/Pin"));
    image.SetRaycastTarget(false);
    auto& pin = root.AddComponent<HouseWarmingPinPresenter>();
    // Left of the pin: centred at -70 and 56 wide, it spans -98 to -42, which leaves a gap of 7 to
    // the pin's edge at -35.
    auto& portrait = Picture(rect, "CharacterImage", "", Vector2(-kWarmingPinSize, 0), Vector2(56, 56));
    portrait.SetSprite(nullptr);
    pin.CharacterImage = &portrait;
}

// A house per house-build chain of the chain settings, named "House_" + its character, with its building
// site, the character's icon and a warming pin for each warming chain of that character.
void BuildHouses(Transform& map) {
    using Platform::Engine::Resources;
    // The template is registered under its path once; building the map again finds it there and
    // reuses it.
    if (!Resources::HasTemplate(TownMapTemplate::WarmingPinPath)) {
        Resources::RegisterTemplate(TownMapTemplate::WarmingPinPath, &BuildWarmingPin);
    }
    const auto config = Gameplay::Tasks::TaskChainConfig::Load();
    std::size_t spot = 0;
    for (const auto& setting : config.TaskChainSettings) {
        // Chains of other kinds use up no spot, so the houses fill the spots in the order of their
        // build chains. With three spots, a fourth build chain gets no house, and the check keeps
        // the index below inside the list.
        if (!setting.HouseBuildChain || spot >= HouseSpots().size()) {
            continue;
        }
        auto& house = Picture(map, "House_" + setting.CharacterName, "TownMap/House/" + setting.CharacterName,
                              HouseSpots()[spot++], Vector2(kHouseSize, kHouseSize));
        // Only the house's own image is off. The object stays active, so the plot below it shows
        // from the start.
        house.SetEnabled(false);
        auto& presenter = house.GetGameObject().AddComponent<HousePresenter>();
        presenter.UnlockTaskChainType = setting.TaskType;
        for (const auto& other : config.TaskChainSettings) {
            // Warming chains belong to a house by an exact match of the character's name, wherever
            // they stand in the settings. A character without any leaves the list empty.
            if (other.HouseWarmingChain && other.CharacterName == setting.CharacterName) {
                presenter.HouseWarmingTasks.push_back(other.TaskType);
            }
        }
        // The house's lower edge is at -130. The plot is centred at -150 and 90 high, so it
        // reaches from -195 to -105 and overlaps the foot of the house by 25.
        auto& plot =
            Plate(house.GetTransform(), "Plot", kPlot, Vector2(0, -kHouseSize * 0.5F - 20), Vector2(240, 90));
        Picture(plot.GetTransform(), "Sign", "TownMap/Plot", Vector2(0, 0), Vector2(72, 72));
        auto& icon = Picture(house.GetTransform(), "CharacterIcon", "", Vector2(0, 0), Vector2(120, 120));
        icon.SetSprite(nullptr);
        // No sprite and switched off until the house is presented.
        icon.SetEnabled(false);
        presenter.CharacterIcon = &icon;
        presenter.pinTemplate = Resources::LoadTemplate(TownMapTemplate::WarmingPinPath);
    }
}

// Rises from 0 to 0.15 at half time and returns to 0, so an effect that adds this value ends where
// it began.
AnimationCurve Hump() {
    return AnimationCurve({Keyframe(0, 0), Keyframe(0.5F, 0.15F), Keyframe(1, 0)});
}

}  // namespace

void TownMapTemplate::BuildMap(VisualProgression::TaskPopup& popup, Transform& view, float listTop) {
    // First child of the view, behind the viewport: it is what shows where the map has been
    // dragged away.
    auto& sky = UiFactory::CreateImage(view, "Sky", Vector2(100, 100), kSky);
    sky.GetRectTransform()->Stretch();
    sky.SetRaycastTarget(false);

    auto& viewport = UiFactory::CreateRect(view, "Viewport");
    // The viewport takes the view's full width from listTop to the top: with 0.4 it covers the
    // upper 60 percent. The zero offsets below put its edges exactly on these anchors.
    viewport.SetAnchors(Vector2(0, listTop), Vector2(1, 1));
    viewport.SetOffsetMin(Vector2(0, 0));
    viewport.SetOffsetMax(Vector2(0, 0));
    // Clips the map, so that no part of it is drawn over the area below listTop.
    viewport.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();

    auto& map = UiFactory::CreateRect(viewport, "Map", Vector2(MapWidth, MapHeight));
    Placed(map, Vector2(0, 0), Vector2(MapWidth, MapHeight));
    popup.map = &map;
    popup.minMapScale = MinMapScale;
    popup.extraMapScale = ExtraMapScale;
    popup.moveMapCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    popup.zoomMapOnlyInCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    popup.bumbCurve = Hump();
    popup.shrinkCurve = AnimationCurve::Linear(0, 0, 1, 1);

    BuildBackground(map);
    UiFactory::CreateRect(map, "Center", Vector2(10, 10));
    for (const auto& spot : PinSpots()) {
        BuildPin(map, spot);
    }
    // Built after the pins, so a house is drawn over a pin it overlaps.
    BuildHouses(map);

    // The map drags freely: a focus move may take it past its edges, and the next focus brings it back.
    auto& scroll = viewport.GetGameObject().AddComponent<Platform::Ui::ScrollRect>();
    scroll.SetContent(&map);
    scroll.SetViewport(&viewport);
    scroll.SetMovementType(Platform::Ui::ScrollRect::MovementType::Unrestricted);
    // Sits on the same object as the scroll rect, so the popup hears of the beginning and end of
    // the very drags that move the map.
    auto& drag = viewport.GetGameObject().AddComponent<Platform::Ui::EventTrigger>();
    // The listeners keep a reference that can turn null, not the popup itself, so a drag that
    // outlives the popup does nothing.
    Platform::Engine::ObjectRef<VisualProgression::TaskPopup> screen(&popup);
    drag.Add(Platform::Ui::EventTriggerType::BeginDrag).AddListener([screen](auto&) {
        if (auto* shown = screen.Get()) {
            shown->MapScrollStart();
        }
    });
    drag.Add(Platform::Ui::EventTriggerType::EndDrag).AddListener([screen](auto&) {
        if (auto* shown = screen.Get()) {
            shown->MapScrollEnd();
        }
    });
}

void TownMapTemplate::BuildControls(VisualProgression::TaskPopup& popup, Transform& view, float listTop) {
    auto& zoomImage = UiFactory::CreateImage(view, "ZoomButton", Vector2(kZoomSize, kZoomSize),
                                             Color::White(), Sprite::Create("UI/Builtin/Circle"));
    // Anchored where the right edge meets the listTop line. The centre is 30 + 75 = 105 in from
    // both, which leaves a margin of 30 between them and the button.
    zoomImage.GetRectTransform()->Set(Vector2(1, listTop), Vector2(1, listTop), Vector2(0.5F, 0.5F),
                                      Vector2(-(kMargin + kZoomSize / 2), kMargin + kZoomSize / 2),
                                      Vector2(kZoomSize, kZoomSize));
    auto& zoom = zoomImage.GetGameObject().AddComponent<Platform::Ui::Button>();
    zoom.SetTargetGraphic(&zoomImage);
    auto& zoomPresenter = zoomImage.GetGameObject().AddComponent<MapZoomButtonPresenter>();
    zoomPresenter.button = &zoom;
    // The sign starts as "-", which is what SetButtonState writes for a zoomed-in map.
    zoomPresenter.buttonText =
        &Label(zoomImage.GetTransform(), "Text", "-", 64, Vector2(kZoomSize, kZoomSize));
    popup.MapZoomButton = &zoomPresenter;

    auto& badge = UiFactory::CreateRect(view, "TownName", Vector2(400, 120));
    // Anchors and pivot are the top left corner, so the badge hangs 30 in from the left and 30
    // down from the top.
    badge.Set(Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), Vector2(kMargin, -kMargin), Vector2(400, 120));
    // Whatever part of the plate is moved outside the badge's 400 by 120 is cut off.
    badge.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();
    auto& content = Plate(badge, "Content", Color::White(), Vector2(0, 0), Vector2(400, 120));
    // Plate switches taps off, but this one is the badge button's target graphic and the badge has
    // no graphic of its own to catch them.
    content.SetRaycastTarget(true);
    auto& row = content.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    // Left, right, top, bottom. The 10 above and below leave 100 of the 120 height, enough for the
    // 96 high avatar; across, 400 - 36 - 96 - 16 leaves 252 for the name.
    row.SetPadding(Platform::Ui::RectOffset{12, 24, 10, 10});
    row.SetSpacing(16);
    row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& avatar =
        PlayerProfile::PlayerAvatarTemplate::BuildView(content.GetTransform(), "Avatar", kAvatarSize);
    // The row sets its children's sizes, so the avatar states the size it wants here; with forced
    // expansion off it is not stretched beyond it.
    auto& avatarSize = avatar.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
    avatarSize.SetPreferredWidth(kAvatarSize);
    avatarSize.SetPreferredHeight(kAvatarSize);
    auto& name = UiFactory::CreateText(content.GetTransform(), "NameText", "", 40, Vector2(300, 56));
    name.SetColor(kInk);
    name.SetFontStyle(Platform::Ui::FontStyle::Bold);
    name.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    // Lets taps on the name through to the plate behind it.
    name.SetRaycastTarget(false);

    auto& offset = badge.GetGameObject().AddComponent<Tarnwick::UI::Common::ContentOffsetView>();
    offset.Viewport = &badge;
    offset.Content = content.GetRectTransform();
    // The top is the edge the badge itself hangs from.
    offset.Edge = RectTransform::Edge::Top;
    auto& button = badge.GetGameObject().AddComponent<Platform::Ui::Button>();
    button.SetTargetGraphic(&content);
    // Added last, when the plate, offset view, button, name and avatar it refers to all exist.
    auto& presenter = badge.GetGameObject().AddComponent<TownNamePresenter>();
    presenter.Content = content.GetRectTransform();
    presenter.ContentOffsetView = &offset;
    presenter.Button = &button;
    presenter.NameText = &name;
    presenter.PlayerAvatarPresenter = &avatar;
}

}  // namespace Tarnwick::Quillmoor::TownMap
