#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Audio {
class AudioMixerGroup;
}
namespace Platform::Ui {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::UI {
class TransformScalingWave;
}

namespace Tarnwick::Quillmoor::Teams {

class TeamsEnergyWavePeoplePresenter;

// The row of small people over the energy wave's slider. It scrolls by one person (offset 0: shifted one
// place left, the first person hidden; 1: in place, the last hidden), swells around the slider's handle
// and lets the people up to the handle cheer.
class TeamsEnergyWavePeoplesPresenter : public Platform::Engine::Component {
public:
    TeamsEnergyWavePeoplesPresenter();
    // Out of line: the components it refers to stay declared only.
    TeamsEnergyWavePeoplesPresenter(const TeamsEnergyWavePeoplesPresenter& other);
    ~TeamsEnergyWavePeoplesPresenter() override;

    Platform::Engine::ObjectRef<UI::TransformScalingWave> PeopleScalingWave;
    // Only its spacing is read. Defaults to the one on this object.
    Platform::Engine::ObjectRef<Platform::Ui::HorizontalLayoutGroup> LayoutGroup;
    std::vector<Platform::Engine::ObjectRef<TeamsEnergyWavePeoplePresenter>> Peoples;
    float NormalizedOffset = 0;

    // One person is always out of view.
    [[nodiscard]] int VisiblePeopleCount() const { return static_cast<int>(Peoples.size()) - 1; }

    void SetNormalizedOffset(float offset);
    void SetScaleWaveNormalizedValue(float value);
    // Person i cheers when it stands at or before `value` along the slider.
    void SetupCheerStates(float value);
    // People 0..count stand for members; the rest are drawn unavailable.
    void SetupAvailablePeoples(int count);
    void TweenCheerAnimation(int index, float duration);
    // Every person's cheer plays through `group` (the effects channel) from now on.
    void RouteCheerSounds(const std::shared_ptr<Platform::Audio::AudioMixerGroup>& group);

    [[nodiscard]] TeamsEnergyWavePeoplePresenter* People(int index) const;

protected:
    void Awake() override;
};

}  // namespace Tarnwick::Quillmoor::Teams
