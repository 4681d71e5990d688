#include "Quillmoor/VisualEffects/EffectTemplates.h"

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Quillmoor/VisualEffects/EffectBurst.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"

namespace Tarnwick::Quillmoor::VisualEffects {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::RectTransform;

struct BurstLook {
    const char* name;
    const char* sprite;
    Color colour;
    int count;
    float size;
    float radius;
};

constexpr const char* kMerge = "Merge";
constexpr const char* kSpawnFlash = "SpawnFlash";
constexpr const char* kConsumeDestroy = "ConsumeDestroy";
constexpr const char* kFluff = "Fluff";
constexpr const char* kShine = "Shine";
constexpr const char* kFloatingText = "FreeFloatingText";
constexpr const char* kFlyer = "Flyer";

const std::vector<BurstLook>& Bursts() {
    static const std::vector<BurstLook> bursts{
        {kMerge, "Icons/Sparkle", Color(1.0F, 0.9F, 0.45F, 1), 8, 46, 110},
        {kSpawnFlash, "Icons/Sparkle", Color(1, 1, 1, 0.9F), 5, 36, 70},
        {kConsumeDestroy, "Icons/Sparkle", Color(0.85F, 0.85F, 0.9F, 1), 6, 34, 80},
        {kFluff, "Board/Cloud", Color(1, 1, 1, 0.85F), 6, 60, 120},
        {kShine, "Icons/Sparkle", Color(1, 0.97F, 0.8F, 1), 4, 52, 60},
    };
    return bursts;
}

std::string PathOf(std::string_view name) {
    return std::string(EffectTemplates::Folder) + std::string(name);
}

void BuildBurst(GameObject& root, const BurstLook& look) {
    root.AddComponent<RectTransform>().SetSizeDelta(Vector2(0, 0));
    root.AddComponent<EffectBurst>().radius = look.radius;
    for (int i = 0; i < look.count; ++i) {
        auto* piece = GameObject::Create("Piece", &root.GetTransform());
        piece->AddComponent<RectTransform>().SetSizeDelta(Vector2(look.size, look.size));
        auto& image = piece->AddComponent<Platform::Ui::Image>();
        image.SetSprite(Platform::Ui::Sprite::Create(look.sprite));
        image.SetColor(look.colour);
        image.SetRaycastTarget(false);
    }
}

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

// Out of the start in the first third of the flight, then drawn in to the end; small at the start, fullest
// in the burst, a little smaller on arrival.
void BuildFlyer(GameObject& root) {
    auto& flyer = root.AddComponent<Flyer>();
    flyer.initialMoveCurve = Platform::Tween::AnimationCurve({{0, 0, 0, 4.5F}, {0.3F, 1}, {1, 1}});
    flyer.endMoveCurve = Platform::Tween::AnimationCurve({{0, 1}, {0.3F, 1}, {1, 0, -2.2F, 0}});
    flyer.scaleCurve = Platform::Tween::AnimationCurve({{0, 0.12F}, {0.2F, 0.42F}, {0.8F, 0.38F}, {1, 0.28F}});
    for (const char* key :
         {"Resources/Experience", "Resources/Energy", "Resources/Coins", "Resources/Gems"}) {
        flyer.sprites.push_back(Platform::Ui::Sprite::Create(key));
    }
}

GameObject* Template(std::string_view name) {
    EffectTemplates::Register();
    return Platform::Engine::Resources::LoadTemplate(PathOf(name));
}

template <class Field>
void Fill(Field& field, std::string_view name) {
    if (field.Get() == nullptr) {
        field = Template(name);
    }
}

}  // namespace

void EffectTemplates::Register() {
    using Platform::Engine::Resources;
    for (const BurstLook& look : Bursts()) {
        if (!Resources::HasTemplate(PathOf(look.name))) {
            Resources::RegisterTemplate(PathOf(look.name),
                                        [look](GameObject& root) { BuildBurst(root, look); });
        }
    }
    if (!Resources::HasTemplate(PathOf(kFloatingText))) {
        Resources::RegisterTemplate(PathOf(kFloatingText), &BuildFloatingText);
    }
    if (!Resources::HasTemplate(PathOf(kFlyer))) {
        Resources::RegisterTemplate(PathOf(kFlyer), &BuildFlyer);
    }
}

void EffectTemplates::FillMissing(EffectSpawner& spawner) {
    Fill(spawner.mergeTemplate, kMerge);
    Fill(spawner.spawnFlashTemplate, kSpawnFlash);
    Fill(spawner.consumeDestroy, kConsumeDestroy);
    Fill(spawner.fluffyTemplate, kFluff);
    Fill(spawner.shineTemplate, kShine);
    Fill(spawner.FreeFloatingTextTemplate, kFloatingText);
    Fill(spawner.flyerTemplate, kFlyer);
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
