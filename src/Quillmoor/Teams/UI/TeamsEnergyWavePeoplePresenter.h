#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Color.h"

namespace Platform::Audio {
class AudioSource;
}
namespace Platform::Ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Platform::Ui
namespace Tarnwick::UI::Common {
class BooleanSceneObjectGroup;
}
namespace Tarnwick::Quillmoor::UI::UITween {
class JumpOnDemandUITween;
}

namespace Tarnwick::Quillmoor::Teams {

// One small person along the energy wave's slider: resting or cheering, tinted by whether a team member
// stands for it, and hopping with a cheer sound when its contribution comes in.
class TeamsEnergyWavePeoplePresenter : public Platform::Engine::Component {
public:
    TeamsEnergyWavePeoplePresenter();
    // Out of line: the components it refers to stay declared only.
    TeamsEnergyWavePeoplePresenter(const TeamsEnergyWavePeoplePresenter& other);
    ~TeamsEnergyWavePeoplePresenter() override;

    // Each defaults to the component on this object.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> RectTransform;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> CanvasGroup;
    Platform::Engine::ObjectRef<Tarnwick::UI::Common::BooleanSceneObjectGroup> StateToggle;
    Platform::Engine::ObjectRef<UI::UITween::JumpOnDemandUITween> JumpAnimation;
    Platform::Engine::ObjectRef<Platform::Ui::Image> InactiveIcon;
    Platform::Engine::ObjectRef<Platform::Audio::AudioSource> CheerSound;
    Platform::Ui::Color AvailableColor =
        Platform::Ui::Color::Parse("#F6FDE8").value_or(Platform::Ui::Color::White());
    Platform::Ui::Color UnavailableColor =
        Platform::Ui::Color::Parse("#C9F3E5").value_or(Platform::Ui::Color::White());

    void SetCheering(bool cheering);
    void SetAvailability(bool available);
    void SetAlpha(float alpha);
    [[nodiscard]] float GetPreferredWidth() const;
    // Cheers, hops for `duration` seconds and plays the cheer sound.
    void TweenCheerAnimation(float duration);

    [[nodiscard]] bool IsCheering() const { return cheering_; }
    [[nodiscard]] bool IsAvailable() const { return available_; }

protected:
    void Awake() override;

private:
    void ResolveDefaults();

    bool cheering_ = false;
    bool available_ = true;
};

}  // namespace Tarnwick::Quillmoor::Teams
