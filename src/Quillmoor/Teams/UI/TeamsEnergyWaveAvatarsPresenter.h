#pragma once

#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Sequence.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Teams {

class TeamsEnergyWaveAvatarPresenter;

// The portraits of the latest contributors. Slot 0 is the entrance, transparent at rest; a swap pops the
// newest contributor into it while every portrait slides one slot along and the last one fades away.
class TeamsEnergyWaveAvatarsPresenter : public Platform::Engine::Component {
public:
    TeamsEnergyWaveAvatarsPresenter();
    // Out of line: the components it refers to stay declared only.
    TeamsEnergyWaveAvatarsPresenter(const TeamsEnergyWaveAvatarsPresenter& other);
    ~TeamsEnergyWaveAvatarsPresenter() override;

    using Profiles = std::vector<PlayerProfile::PublicProfileOption>;

    std::vector<Platform::Engine::ObjectRef<TeamsEnergyWaveAvatarPresenter>> AvatarPresenters;

    // The entrance slot shows nobody at rest.
    [[nodiscard]] int VisibleAvatarsPresenter() const {
        return static_cast<int>(AvatarPresenters.size()) - 1;
    }

    // Slot j gets element j (none beyond the list) and every slot rests at its place.
    void Setup(const Profiles& avatars);
    // Assigns the profiles and plays the swap over `duration` seconds.
    void TweenAvatarSwap(const Profiles& profiles, float duration);
    void Inject(Platform::Di::Container& container);

    [[nodiscard]] TeamsEnergyWaveAvatarPresenter* Avatar(int index) const;

protected:
    void Awake() override;

private:
    // Built once from the slots' places and sizes, kept paused between plays.
    void EnsureTween();
    void SetupPlayersAvatars(const Profiles& profiles);

    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<Platform::Tween::Sequence>> swapTween_;
};

}  // namespace Tarnwick::Quillmoor::Teams
