#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class CanvasGroup;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::UI::UITween {
class JumpOnDemandUITween;
}

namespace Tarnwick::Quillmoor::Teams {

// "+n" beside the avatar row: the contributors without a portrait; hidden until there is one.
class TeamsEnergyWaveExtraAvatarsPresenter : public Platform::Engine::Component {
public:
    TeamsEnergyWaveExtraAvatarsPresenter();
    // Out of line: the components it refers to stay declared only.
    TeamsEnergyWaveExtraAvatarsPresenter(const TeamsEnergyWaveExtraAvatarsPresenter& other);
    ~TeamsEnergyWaveExtraAvatarsPresenter() override;

    // Each defaults to the component on this object.
    Platform::Engine::ObjectRef<Platform::Ui::Text> ExtraCountText;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> CanvasGroup;
    Platform::Engine::ObjectRef<UI::UITween::JumpOnDemandUITween> JumpAnimation;

    void SetText(int count);
    void Setup(int count);
    // The first extra contributor fades the label in.
    void TweenSetExtraValue(int count, float duration);

protected:
    void Awake() override;
};

}  // namespace Tarnwick::Quillmoor::Teams
