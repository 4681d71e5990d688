#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/Tween.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Ui {
class CanvasGroup;
}
namespace Tarnwick::Quillmoor::Teams {

// One portrait slot of the energy wave's avatar row: shown only while it holds a contributor.
class TeamsEnergyWaveAvatarPresenter : public Platform::Engine::Component {
public:
    TeamsEnergyWaveAvatarPresenter();
    // Out of line: the components it refers to stay declared only.
    TeamsEnergyWaveAvatarPresenter(const TeamsEnergyWaveAvatarPresenter& other);
    ~TeamsEnergyWaveAvatarPresenter() override;

    // The avatar view: an IPlayerAvatarPresenter that the container injects.
    Platform::Engine::ObjectRef<Platform::Engine::Component> PlayerAvatarPresenter;
    // Defaults to the group on this object.
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> CanvasGroup;

    void Setup(const PlayerProfile::PublicProfileOption& profile);
    [[nodiscard]] Platform::Tween::Tween TweenFade(float endValue, float duration);
    void Inject(Platform::Di::Container& container);

    [[nodiscard]] const PlayerProfile::PublicProfileOption& Profile() const { return profile_; }

protected:
    void Awake() override;

private:
    PlayerProfile::PublicProfileOption profile_;
};

}  // namespace Tarnwick::Quillmoor::Teams
