/*
 * Collects the object's images on Awake, then scales the object and fades the images from one
 * clock, liveTime, until it destroys itself.
 */
#include "Quillmoor/VisualEffects/UnlockEffect.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"

namespace Tarnwick::Quillmoor::VisualEffects {

namespace {

// In liveTime units: the scale runs from 1.25 to about 2.03 at kEnd. With speed at 1.45 that takes
// about 0.9 real seconds.
constexpr float kStartScale = 1.25F;
constexpr float kGrowth = 0.6F;
constexpr float kFadeDelay = 0.3F;
constexpr float kEnd = 1.3F;

}  // namespace

UnlockEffect::UnlockEffect() = default;
UnlockEffect::UnlockEffect(const UnlockEffect& other) = default;
UnlockEffect::~UnlockEffect() = default;

void UnlockEffect::Awake() {
    for (auto* image : GetGameObject().GetComponentsInChildren<Platform::Ui::Image>(true)) {
        images->emplace_back(image);
    }
}

void UnlockEffect::Update() {
    liveTime += Platform::Engine::Time::UnscaledDeltaTime() * speed;
    const float scale = kStartScale + kGrowth * liveTime;
    GetTransform().SetLocalScale(Platform::Engine::Vector3(scale, scale, scale));
    for (const auto& ref : *images) {
        if (auto* image = ref.Get()) {
            // Alpha stays at 1 or above until kFadeDelay, is 0.5 at 0.8 and reaches 0 at 1.3,
            // which is kEnd; change these constants together.
            image->SetColor(Platform::Ui::Color(1, 1, 1, 1 - (liveTime - kFadeDelay)));
        }
    }
    if (liveTime > kEnd) {
        Platform::Engine::Object::Destroy(&GetGameObject());
    }
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
