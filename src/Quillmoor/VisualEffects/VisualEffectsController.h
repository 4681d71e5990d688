#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/VisualEffects/IVisualEffectsController.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::VisualEffects {

class GainCoinsVisualEffectPresenter;

// The asset that plays the coin burst from its template.
class VisualEffectsController final : public IVisualEffectsController {
public:
    static constexpr const char* ResourcePath = "VisualEffects/VisualEffectsController";
    static constexpr const char* GainCoinsTemplatePath = "VisualEffects/GainCoinsVisualEffect";

    VisualEffectsController();
    ~VisualEffectsController() override;

    // The asset from the build resources (registered on first use).
    [[nodiscard]] static std::shared_ptr<VisualEffectsController> Load();

    // The burst template.
    Platform::Engine::ObjectRef<VisualEffects::GainCoinsVisualEffectPresenter> GainCoinsVisualEffectPresenter;

    void Setup(Platform::Di::Container& container);
    using InjectMethod = Platform::Di::InjectMethod<&VisualEffectsController::Setup, Platform::Di::Container>;
    // The container that injects the bursts; null before Setup or after it went.
    [[nodiscard]] std::shared_ptr<Platform::Di::Container> Container() const { return container_.lock(); }

    Platform::Async::Task<> PlayGainCoins(Platform::Engine::Transform& parent, int32_t amount,
                                          Platform::Async::CancellationToken ct) override;

private:
    std::weak_ptr<Platform::Di::Container> container_;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
