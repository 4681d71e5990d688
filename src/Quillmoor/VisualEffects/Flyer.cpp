/*
 * Animates an amount of a resource as a cloud of particles and keeps the outside counters in
 * balance. Setup creates the particles, raises the overlay's render counter and reports the whole
 * amount as started; Update moves each particle and reports it on landing. Finish, or OnDestroy
 * when the flight is cut short, reports the remainder and lowers the counter, with reported_
 * ensuring that only one of them does so. The curves, the sprites and flyingResources must be set
 * before Setup, which reads them.
 */
#include "Quillmoor/VisualEffects/Flyer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Async/Delay.h"
#include "Platform/Core/Random.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/SpriteRenderer.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerResources/IFlyingResources.h"
#include "Quillmoor/VisualEffects/FlyerOverlayCanvas.h"

using Platform::Engine::Vector3;

void Flyer::Setup(std::shared_ptr<Tarnwick::Quillmoor::Haptics::IHapticsController> haptics,
                  Tarnwick::Quillmoor::OverlayEffects::FlyerOverlayCanvas* overlay, Vector3 start,
                  Vector3 end, int32_t flyerType, int32_t amount, Platform::Ui::SpritePtr sprite,
                  Tarnwick::Common::Option<Vector3> scaleFactor) {
    flyerOverlayCanvas = overlay;
    hapticsController = std::move(haptics);
    // Remembers whether the counts belong to a component, so that Counts can tell an owner that
    // has since gone from one that was never a component.
    countsOwner_ = dynamic_cast<Platform::Engine::Component*>(flyingResources);
    countsFromObject_ = countsOwner_ != nullptr;
    if (overlay != nullptr) {
        overlay->IncreaseRenderCounter();
    }
    type = flyerType;
    // The start is flattened to z 0; the original start.z is still used below to choose the
    // sorting order.
    startPos = Vector3(start.x, start.y, 0);
    endPos = end;
    defScale = scaleFactor.GetOrElse(Vector3::One());
    // Above 100 the rest rides along unseen; a negative amount (a spend) flies no particle but is still
    // reported in and out, so the counts stay balanced.
    const int32_t particles = std::clamp(amount, 0, MaxParticles);
    // An amount of 130 gives 100 particles and an overFlow of 30; -5 gives 0 particles and an
    // overFlow of -5.
    overFlow = amount - particles;
    amountOfParticles = particles;

    // A sprite passed in wins over the one for the type. A type outside the list leaves the sprite
    // null.
    if (!sprite && type >= 0 && static_cast<std::size_t>(type) < sprites.size()) {
        sprite = sprites[static_cast<std::size_t>(type)];
    }
    Platform::Random& random = Platform::Random::Shared();
    for (int i = 0; i < particles; ++i) {
        const float angle = random.Range(0.0F, 360.0F) * std::numbers::pi_v<float> / 180.0F;
        // These lists and flyers run in parallel: index i means the same particle in all of them.
        initialDirection.emplace_back(std::cos(angle), std::sin(angle), 0.0F);
        initialDistance.push_back(random.Range(0.6F, 1.7F));
        speed.push_back(random.Range(1.0F, 1.2F));
        startRotation.push_back(random.Range(0.0F, 360.0F));

        auto* particle = Platform::Engine::GameObject::Create("Particle", &GetTransform());
        particle->SetLayer(ParticleLayer);
        auto& renderer = particle->AddComponent<Platform::Ui::SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSortingOrder(start.z > 50 ? AboveScreensSortingOrder : SortingOrder);
        particle->GetTransform().SetPosition(startPos);
        particle->GetTransform().SetLocalScale(defScale * scaleCurve.Evaluate(0));
        flyers.emplace_back(&particle->GetTransform());
    }
    // Until this is set, Update does nothing and OnDestroy reports nothing.
    setUp_ = true;
    if (auto* counts = Counts()) {
        counts->FlyersStartedFlying(type, overFlow + amountOfParticles);
    }
}

// Waits for this component's destruction, which Finish also requests after a normal landing.
Platform::Async::Task<> Flyer::ToTask() {
    return Platform::Async::WaitUntilCanceled(GetCancellationTokenOnDestroy());
}

int Flyer::ActiveParticles() const {
    return static_cast<int>(std::count_if(flyers.begin(), flyers.end(), [](const auto& particle) {
        return particle.Get() != nullptr && particle->GetGameObject().ActiveSelf();
    }));
}

Tarnwick::Quillmoor::PlayerResources::IFlyingResources* Flyer::Counts() const {
    // The scene's resource object may go first when the scene closes.
    if (countsFromObject_ && countsOwner_ == nullptr) {
        return nullptr;
    }
    return flyingResources;
}

void Flyer::Update() {
    if (!setUp_ || reported_) {
        return;
    }
    animTime += Platform::Engine::Time::DeltaTime();
    bool anyActive = false;
    for (std::size_t i = 0; i < flyers.size(); ++i) {
        Platform::Engine::Transform* particle = flyers[i].Get();
        if (particle == nullptr || !particle->GetGameObject().ActiveSelf()) {
            continue;
        }
        // Each particle has its own pace: at speed 1.2 it lands once animTime passes about 0.83,
        // at speed 1.0 once it passes 1.
        const float t = animTime * speed[i];
        const Vector3 burst =
            startPos + initialDirection[i] * (initialDistance[i] * initialMoveCurve.Evaluate(t));
        const float h = endMoveCurve.Evaluate(t);
        // Blends from the burst point (h = 1) to the end (h = 0): with burst.x 2, endPos.x 10 and
        // h 0.25, x is 8. The sibling index spreads the particles in depth.
        particle->SetPosition(Vector3(endPos.x + (burst.x - endPos.x) * h,
                                      endPos.y + (burst.y - endPos.y) * h,
                                      static_cast<float>(particle->GetSiblingIndex()) * 0.05F));
        const Vector3 scale = defScale * scaleCurve.Evaluate(t);
        particle->SetLocalScale(scale);
        // The rotation follows the size, so a particle turns one way as it grows and back as it
        // shrinks.
        particle->SetRotationZ(startRotation[i] + 100.0F * scale.Magnitude());
        if (t > 1) {
            ++landed_;
            if (auto* counts = Counts()) {
                counts->FlyersLanded(type, 1, true);
            }
            if (!hasHit) {
                hasHit = true;
                if (hapticsController) {
                    hapticsController->Play(Tarnwick::Quillmoor::Haptics::HapticType::SoftImpact);
                }
            }
            // Landed particles are switched off, not removed, so the indices of the parallel lists
            // stay valid.
            particle->GetGameObject().SetActive(false);
            continue;
        }
        anyActive = true;
    }
    // With no particles at all, this is reached on the first Update after Setup.
    if (!anyActive) {
        Finish();
    }
}

void Flyer::Finish() {
    // Set before Destroy, so that OnDestroy does not report a second time.
    reported_ = true;
    if (auto* overlay = flyerOverlayCanvas.Get(); overlay != nullptr) {
        overlay->DecreaseRenderCounter();
    }
    if (auto* counts = Counts()) {
        counts->FlyersLanded(type, overFlow, false);
    }
    Destroy(&GetGameObject());
}

void Flyer::OnDestroy() {
    // Comes before the early return, so the held subscription is released however the flyer ends.
    held_->Dispose();
    if (!setUp_ || reported_) {
        return;
    }
    // Cut short (its cancellation, or the scene going): what had not landed is reported now.
    reported_ = true;
    if (auto* overlay = flyerOverlayCanvas.Get(); overlay != nullptr) {
        overlay->DecreaseRenderCounter();
    }
    if (auto* counts = Counts()) {
        // With an amount of 130 and 40 landed, this reports 30 + 100 - 40 = 90.
        counts->FlyersLanded(type, overFlow + amountOfParticles - landed_, false);
    }
}
