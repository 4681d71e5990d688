#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Sequence.h"

namespace Platform::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}

namespace Tarnwick::Quillmoor::Shop {

// A balance that collects: a swarm of small icons spreads from a start point, flies into the counter's icon
// and the number counts up from the old balance to the new one.
class AnimatedCollectingResourcePresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Text> AmountText;
    // The icons fly in as its children and land on its centre.
    Platform::Engine::ObjectRef<Platform::Ui::Image> ResourceIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Image> FlyingIconTemplate;
    // Where the icons appear; a child of the counter's icon.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> FlyingIconStartTransform;
    int32_t MaxFlyingIconCount = 25;
    float IconSpreadDurationSeconds = 0.3F;
    float IconFlyDurationSeconds = 0.3F;
    float IconAdditionalWaitDurationSeconds = 0.01F;
    float IconSpreadCircleRadius = 150;
    float IconSpreadCircleThickness = 50;
    float IconWiggleMinRotation = -50;
    float IconWiggleMaxRotation = 50;
    float IconWiggleMinDuration = 0.1F;
    float IconWiggleMaxDuration = 0.6F;
    float IconDisappearDuration = 0.1F;
    float IconDisappearScale = 1.5F;

    void SetGlobalStartLocation(Platform::Engine::Vector3 position);
    // Shows `beforeAmount` and prepares the swarm and the count-up, paused.
    void SetupAnimation(int32_t rewardAmount, int32_t beforeAmount,
                        std::shared_ptr<Haptics::IHapticsController> hapticsController,
                        std::shared_ptr<Audio::IAudioController> audioController);
    // Plays what SetupAnimation prepared; cancelling `ct` stops it.
    Platform::Async::Task<> PlayAnimation(Platform::Async::CancellationToken ct);
    void SetAmount(int32_t amount);

    // The shown number of a count-up value: the nearest whole number, ties to the even one.
    [[nodiscard]] static int32_t RoundHalfToEven(double value);

protected:
    void OnDestroy() override;

private:
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<Platform::Tween::Sequence>> animation_;
};

}  // namespace Tarnwick::Quillmoor::Shop
