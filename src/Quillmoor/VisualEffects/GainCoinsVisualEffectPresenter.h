#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}

namespace Tarnwick::Quillmoor::VisualEffects {

class GainCoinsVisualEffectSingleItemPresenter;

// The coin burst: up to ten coins rising one after another, each with a bling.
class GainCoinsVisualEffectPresenter : public Platform::Engine::Component {
public:
    static constexpr int32_t MAX_EFFECT_PRESENTERS_COUNT = 10;

    GainCoinsVisualEffectPresenter();
    GainCoinsVisualEffectPresenter(const GainCoinsVisualEffectPresenter& other);
    ~GainCoinsVisualEffectPresenter() override;

    // The one coin of the template; the others are copies of it.
    Platform::Engine::ObjectRef<GainCoinsVisualEffectSingleItemPresenter> Presenter;
    // Seconds between two coins.
    float Interval = 0.15F;

    void Setup(std::shared_ptr<Audio::IAudioController> audioController);
    using InjectMethod = Platform::Di::InjectMethod<&GainCoinsVisualEffectPresenter::Setup,
                                                    Platform::Di::Optional<Audio::IAudioController>>;

    // min(amount, 10) coins, one at least; cancelling `ct` stops them.
    Platform::Async::Task<> Play(int32_t amount, Platform::Async::CancellationToken ct);

private:
    std::shared_ptr<Audio::IAudioController> audioController_;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
