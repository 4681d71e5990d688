#include "Quillmoor/VisualEffects/EffectSpawner.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Board/Controls.h"

namespace Tarnwick::Quillmoor::VisualEffects {

EffectSpawner* EffectSpawner::instance = nullptr;

void EffectSpawner::Awake() {
    instance = this;
}

void EffectSpawner::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void EffectSpawner::MergeEffect(Platform::Engine::Vector3 /*worldPosition*/) {}

void EffectSpawner::SpawnText(const std::string& text, Platform::Engine::Vector3 location, float duration) {
    auto& label = Platform::Ui::UiFactory::CreateText(GetTransform(), "FloatingText", text, 44);
    label.GetTransform().SetPosition(location * Board::Controls::WorldUnit);
    texts_.push_back({&label.GetGameObject(), text, duration});
}

std::vector<std::string> EffectSpawner::ShownTexts() const {
    std::vector<std::string> shown;
    for (const auto& entry : texts_) {
        if (entry.object.Get() != nullptr) {
            shown.push_back(entry.text);
        }
    }
    return shown;
}

void EffectSpawner::Update() {
    const float elapsed = Platform::Engine::Time::UnscaledDeltaTime();
    for (auto& entry : texts_) {
        entry.remaining -= elapsed;
        if (entry.remaining <= 0 && entry.object.Get() != nullptr) {
            Platform::Engine::Object::Destroy(entry.object.Get());
        }
    }
    std::erase_if(texts_, [](const FloatingText& entry) { return entry.remaining <= 0; });
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
