#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Text;
}
namespace Tarnwick::Quillmoor::UI::UITween {
class JumpOnDemandUITween;
}

namespace Tarnwick::Quillmoor::Teams {

// The energy gathered so far, riding on the slider's handle.
class TeamsEnergyWaveSliderRewardPresenter : public Platform::Engine::Component {
public:
    TeamsEnergyWaveSliderRewardPresenter();
    // Out of line: the components it refers to stay declared only.
    TeamsEnergyWaveSliderRewardPresenter(const TeamsEnergyWaveSliderRewardPresenter& other);
    ~TeamsEnergyWaveSliderRewardPresenter() override;

    // Each defaults to the component on this object.
    Platform::Engine::ObjectRef<Platform::Ui::Text> ContributedEnergyCount;
    Platform::Engine::ObjectRef<UI::UITween::JumpOnDemandUITween> JumpAnimation;

    void Setup(int amount);
    void TweenRewardAmount(int amount, float duration);

protected:
    void Awake() override;
};

}  // namespace Tarnwick::Quillmoor::Teams
