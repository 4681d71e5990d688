/*
 * Builds the visual effect templates in code and registers them by path, so a spawner can work
 * without templates assigned in the scene. Register pairs each name with a builder that dresses an
 * empty root object: bursts come from a table of looks, pictures from one shared builder with
 * different arguments, the others from builders of their own. FillMissing goes through a spawner's
 * fields and, for an unset one, has Template register what is missing and then load by the same
 * name. A name therefore has to match in Register and FillMissing.
 */
#include "Quillmoor/VisualEffects/EffectTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Quillmoor/UI/Common/Tweens/ScaleEndlessUITween.h"
#include "Quillmoor/Utilities/FingerPointer.h"
#include "Quillmoor/VisualEffects/EffectBurst.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"

namespace Tarnwick::Quillmoor::VisualEffects {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::RectTransform;

// One row of the burst table. The two pointers refer to string literals, so a copied row stays
// valid for the whole run.
struct BurstLook {
    const char* name;
    const char* sprite;
    Color colour;
    int count;
    float size;
    float radius;
};

// Last part of each template's path: "Merge" becomes "VisualEffects/Effects/Merge". Register and
// FillMissing both use these constants, so changing a string moves both sides together.
constexpr const char* kMerge = "Merge";
constexpr const char* kSpawnFlash = "SpawnFlash";
constexpr const char* kConsumeDestroy = "ConsumeDestroy";
constexpr const char* kFluff = "Fluff";
constexpr const char* kShine = "Shine";
constexpr const char* kFloatingText = "FreeFloatingText";
constexpr const char* kFlyer = "Flyer";
constexpr const char* kFireWorks = "FireWorks";
constexpr const char* kHover = "Hover";
constexpr const char* kArrow = "Arrow";
constexpr const char* kSpawnerGlow = "SpawnerGlow";
constexpr const char* kTapText = "TapText";
constexpr const char* kTapTextUI = "TapTextUI";
constexpr const char* kTapTextOnItem = "TapTextOnItem";
constexpr const char* kHandPointer = "HandPointer";

// Built on the first call and kept until exit, so the returned reference stays valid.
const std::vector<BurstLook>& Bursts() {
    static const std::vector<BurstLook> bursts{
        {kMerge, "Icons/Sparkle", Color(1.0F, 0.9F, 0.45F, 1), 8, 46, 110},
        {kSpawnFlash, "Icons/Sparkle", Color(1, 1, 1, 0.9F), 5, 36, 70},
        {kConsumeDestroy, "Icons/Sparkle", Color(0.85F, 0.85F, 0.9F, 1), 6, 34, 80},
        {kFluff, "Board/Cloud", Color(1, 1, 1, 0.85F), 6, 60, 120},
        {kShine, "Icons/Sparkle", Color(1, 0.97F, 0.8F, 1), 4, 52, 60},
        {kFireWorks, "Icons/Firework", Color(1, 1, 1, 1), 14, 90, 360},
    };
    return bursts;
}

// Both parts are turned into std::string first, since the folder and the name are string views.
std::string PathOf(std::string_view name) {
    return std::string(EffectTemplates::Folder) + std::string(name);
}

// Creates look.count square pieces under a root of zero size; the merge look gives 8 pieces of 46
// by 46 and a radius of 110. The pieces get no position here, and the radius is only stored on the
// EffectBurst component.
void BuildBurst(GameObject& root, const BurstLook& look) {
    root.AddComponent<RectTransform>().SetSizeDelta(Vector2(0, 0));
    root.AddComponent<EffectBurst>().radius = look.radius;
    for (int i = 0; i < look.count; ++i) {
        auto* piece = GameObject::Create("Piece", &root.GetTransform());
        piece->AddComponent<RectTransform>().SetSizeDelta(Vector2(look.size, look.size));
        auto& image = piece->AddComponent<Platform::Ui::Image>();
        image.SetSprite(Platform::Ui::Sprite::Create(look.sprite));
        image.SetColor(look.colour);
        // Keeps the piece out of pointer hit tests, so it does not take taps meant for what lies
        // beneath it.
        image.SetRaycastTarget(false);
    }
}

// Sets only the style. Unlike BuildTapText it gives no wording and no localization term, so the
// string has to come from the code that uses the effect.
void BuildFloatingText(GameObject& root) {
    root.AddComponent<RectTransform>().SetSizeDelta(Vector2(420, 70));
    auto& text = root.AddComponent<Platform::Ui::Text>();
    text.SetFontSize(46);
    text.SetFontStyle(Platform::Ui::FontStyle::Bold);
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    text.SetColor(Color::White());
    text.SetOutlineColor(Color(0.2F, 0.15F, 0.3F, 1));
    text.SetOutlineWidth(3);
    text.SetRaycastTarget(false);
}

// One picture of `size` canvas units centred on the effect, pulsing gently so it reads as alive. The root
// keeps scale 1: linked effects scale it themselves.
void BuildPulsingPicture(GameObject& root, const char* sprite, Color colour, float size, float pulse) {
    root.AddComponent<RectTransform>().SetSizeDelta(Vector2(size, size));
    auto* picture = GameObject::Create("Picture", &root.GetTransform());
    picture->AddComponent<RectTransform>().SetSizeDelta(Vector2(size, size));
    auto& image = picture->AddComponent<Platform::Ui::Image>();
    image.SetSprite(Platform::Ui::Sprite::Create(sprite));
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    // The tween sits on the child, so its pulsing never overwrites a scale that is set on the
    // root.
    auto& tween = picture->AddComponent<UI::UITween::ScaleEndlessUITween>();
    tween.DurationInSeconds = 0.45F;
    tween.TargetScale = Vector2(pulse, pulse);
}

// Two levels, as in BuildPulsingPicture: the label pulses while the root's own scale stays free
// for others to set.
void BuildTapText(GameObject& root) {
    root.AddComponent<RectTransform>().SetSizeDelta(Vector2(220, 70));
    auto* label = GameObject::Create("Text", &root.GetTransform());
    label->AddComponent<RectTransform>().SetSizeDelta(Vector2(220, 70));
    auto& text = label->AddComponent<Platform::Ui::Text>();
    text.SetText("Tap!");
    text.SetFontSize(44);
    text.SetFontStyle(Platform::Ui::FontStyle::Bold);
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    text.SetColor(Color::White());
    text.SetOutlineColor(Color(0.2F, 0.15F, 0.3F, 1));
    text.SetOutlineWidth(3);
    text.SetRaycastTarget(false);
    // The label is tied to the term TapTerm, in addition to the literal wording set above.
    label->AddComponent<Platform::Localization::Localize>(std::string(EffectTemplates::TapTerm));
    auto& tween = label->AddComponent<UI::UITween::ScaleEndlessUITween>();
    tween.DurationInSeconds = 0.4F;
    tween.TargetScale = Vector2(0.15F, 0.15F);
}

// Out of the start in the first third of the flight, then drawn in to the end; small at the start, fullest
// in the burst, a little smaller on arrival.
void BuildFlyer(GameObject& root) {
    auto& flyer = root.AddComponent<Flyer>();
    // Flyer::Update reads the three curves at a time t that runs from 0 to 1. This one pushes the
    // particle out to its full burst distance by t = 0.3 and keeps it there.
    flyer.initialMoveCurve = Platform::Tween::AnimationCurve({{0, 0, 0, 4.5F}, {0.3F, 1}, {1, 1}});
    // Weight of the burst position against the end position. It is 1 up to t = 0.3 and falls to 0
    // at t = 1, where a particle sits on the end point whatever its burst was.
    flyer.endMoveCurve = Platform::Tween::AnimationCurve({{0, 1}, {0.3F, 1}, {1, 0, -2.2F, 0}});
    flyer.scaleCurve =
        Platform::Tween::AnimationCurve({{0, 0.12F}, {0.2F, 0.42F}, {0.8F, 0.38F}, {1, 0.28F}});
    // The order matters: Flyer::Setup uses the flyer type as an index into this list, so type 2
    // picks the coins. New sprites belong at the end.
    for (const char* key :
         {"Resources/Experience", "Resources/Energy", "Resources/Coins", "Resources/Gems"}) {
        flyer.sprites.push_back(Platform::Ui::Sprite::Create(key));
    }
}

// A hand whose fingertip (the top of the picture) is the pointer's position.
void BuildHandPointer(GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(Vector2(130, 130));
    // Middle of the top edge, so the rect extends downwards from its position.
    rect.SetPivot(Vector2(0.5F, 1.0F));
    auto& image = root.AddComponent<Platform::Ui::Image>();
    image.SetSprite(Platform::Ui::Sprite::Create("Icons/HandPointer"));
    image.SetRaycastTarget(false);
    root.AddComponent<Utilities::FingerPointer>();
}

// Registers first, so loading works even if nobody has called Register before; repeated calls only
// find the paths taken.
GameObject* Template(std::string_view name) {
    EffectTemplates::Register();
    return Platform::Engine::Resources::LoadTemplate(PathOf(name));
}

// Works for any field type that has Get() and accepts a GameObject pointer. A field that is
// already set is left alone, and its template is not even loaded.
template <class Field>
void Fill(Field& field, std::string_view name) {
    if (field.Get() == nullptr) {
        field = Template(name);
    }
}

}  // namespace

// Can be called repeatedly, since a path that is taken is skipped. Only builder functions are
// handed over here; no effect object is created.
void EffectTemplates::Register() {
    using Platform::Engine::Resources;
    // A template already registered under the path is kept.
    const auto add = [](const std::string& path, Resources::TemplateBuilder build) {
        if (!Resources::HasTemplate(path)) {
            Resources::RegisterTemplate(path, std::move(build));
        }
    };
    for (const BurstLook& look : Bursts()) {
        // The row is captured by value, so the builder carries its own look.
        add(PathOf(look.name), [look](GameObject& root) { BuildBurst(root, look); });
    }
    add(PathOf(kFloatingText), &BuildFloatingText);
    add(PathOf(kFlyer), &BuildFlyer);
    const auto picture = [&add](const char* name, const char* sprite, Color colour, float size, float pulse) {
        // Captures by value because the builder outlives this call; the sprite pointer stays good
        // since the calls below pass literals.
        add(PathOf(name), [=](GameObject& root) { BuildPulsingPicture(root, sprite, colour, size, pulse); });
    };
    picture(kHover, "Icons/MergeHover", Color(1, 0.95F, 0.6F, 0.9F), 190, 0.08F);
    picture(kArrow, "Icons/ArrowDown", Color::White(), 80, 0.15F);
    picture(kSpawnerGlow, "Icons/Glow", Color(1, 0.9F, 0.45F, 0.7F), 150, 0.1F);
    picture(kTapTextOnItem, "Board/TapHint", Color::White(), 58, 0.2F);
    // Both names share one builder but keep separate paths, so either can be replaced by
    // registering a template earlier.
    for (const char* name : {kTapText, kTapTextUI}) {
        add(PathOf(name), &BuildTapText);
    }
    add(PathOf(kHandPointer), &BuildHandPointer);
}

// Every name used here needs an entry in Register, otherwise the load asks for a path this code
// gave no builder. A new spawner field needs both.
void EffectTemplates::FillMissing(EffectSpawner& spawner) {
    Fill(spawner.mergeTemplate, kMerge);
    Fill(spawner.spawnFlashTemplate, kSpawnFlash);
    Fill(spawner.consumeDestroy, kConsumeDestroy);
    Fill(spawner.fluffyTemplate, kFluff);
    Fill(spawner.shineTemplate, kShine);
    Fill(spawner.FreeFloatingTextTemplate, kFloatingText);
    Fill(spawner.flyerTemplate, kFlyer);
    Fill(spawner.fireWorks, kFireWorks);
    Fill(spawner.hoverTemplate, kHover);
    Fill(spawner.arrowTemplate, kArrow);
    Fill(spawner.spawnerGlow, kSpawnerGlow);
    Fill(spawner.tapTextTemplate, kTapText);
    Fill(spawner.tapTextUITemplate, kTapTextUI);
    Fill(spawner.tapTextOnItemTemplate, kTapTextOnItem);
    Fill(spawner.handPointerTemplate, kHandPointer);
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
