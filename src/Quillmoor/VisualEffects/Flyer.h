#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Ui/Sprite.h"

namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::OverlayEffects {
class FlyerOverlayCanvas;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IFlyingResources;
}

// A cloud of small sprites that bursts out of a start point and gathers at an end point: collected coins,
// gems, energy or experience flying to the header. Positions are in board world units. It reports its
// particles to the flying-resource counts as they set off and arrive (one unit a particle, the rest of an
// amount above 100 when the last one lands), ticks the haptics at the first arrival, and goes once all
// have landed. Destroyed early, it reports what had not landed yet, so the counts always return to 0.
class Flyer : public Platform::Engine::Component {
public:
    static constexpr int MaxParticles = 100;
    static constexpr int ParticleLayer = 10;
    // Sorting orders of the particles; a start z above 50 marks a flyer that draws above the screens.
    static constexpr int SortingOrder = 50;
    static constexpr int AboveScreensSortingOrder = 10200;

    // Set in the template: curves over normalised time, and the sprites by flyer type.
    Platform::Tween::AnimationCurve initialMoveCurve;
    Platform::Tween::AnimationCurve endMoveCurve;
    Platform::Tween::AnimationCurve scaleCurve;
    std::vector<Platform::Ui::SpritePtr> sprites;

    // Where the particle counts go; none when unset. Counts kept by a scene object are left alone once that
    // object is gone.
    Tarnwick::Quillmoor::PlayerResources::IFlyingResources* flyingResources = nullptr;

    void Setup(std::shared_ptr<Tarnwick::Quillmoor::Haptics::IHapticsController> haptics,
               Tarnwick::Quillmoor::OverlayEffects::FlyerOverlayCanvas* overlay,
               Platform::Engine::Vector3 start, Platform::Engine::Vector3 end, int32_t flyerType,
               int32_t amount, Platform::Ui::SpritePtr sprite = nullptr,
               Tarnwick::Common::Option<Platform::Engine::Vector3> scaleFactor = {});
    // Completes when the flyer is gone (landed or destroyed).
    [[nodiscard]] Platform::Async::Task<> ToTask();
    // Kept until the flyer goes (SpawnFlyer's cancellation registration).
    void HoldUntilDestroyed(Platform::Subscription subscription) { *held_ = std::move(subscription); }

    [[nodiscard]] int32_t Type() const { return type; }
    [[nodiscard]] int32_t AmountOfParticles() const { return amountOfParticles; }
    [[nodiscard]] int32_t OverFlow() const { return overFlow; }
    [[nodiscard]] int ActiveParticles() const;
    [[nodiscard]] const std::vector<Platform::Engine::ObjectRef<Platform::Engine::Transform>>& Particles()
        const {
        return flyers;
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Tarnwick::Quillmoor::PlayerResources::IFlyingResources* Counts() const;
    void Finish();

    Platform::Engine::ObjectRef<Platform::Engine::Component> countsOwner_;
    bool countsFromObject_ = false;
    int32_t type = 0;
    Platform::Engine::Vector3 startPos;
    Platform::Engine::Vector3 endPos;
    int32_t amountOfParticles = 0;
    int32_t overFlow = 0;
    Platform::Engine::Vector3 defScale{1, 1, 1};
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::OverlayEffects::FlyerOverlayCanvas> flyerOverlayCanvas;
    std::shared_ptr<Tarnwick::Quillmoor::Haptics::IHapticsController> hapticsController;

    std::vector<Platform::Engine::Vector3> initialDirection;
    std::vector<float> initialDistance;
    std::vector<float> speed;
    std::vector<float> startRotation;
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::Transform>> flyers;

    float animTime = 0;
    bool hasHit = false;
    int32_t landed_ = 0;
    bool setUp_ = false;
    // The end was reported (landed, or reported by an early destruction).
    bool reported_ = false;
    Platform::Engine::RuntimeOnly<Platform::Subscription> held_;
};
