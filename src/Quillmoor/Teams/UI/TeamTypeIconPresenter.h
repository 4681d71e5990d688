#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Teams {

// One of the two type icons: full size while its type is chosen, a little smaller otherwise.
class TeamTypeIconPresenter final : public Platform::Engine::Component {
public:
    TeamTypeIconPresenter() = default;
    TeamTypeIconPresenter(const TeamTypeIconPresenter&) = default;

    float AnimationTime = 0.2F;
    float DisabledScaleFactor = 0.9F;

    // At once.
    void Initialize(bool active);
    // Tweened from the other state's scale.
    void SetActive(bool active);
    [[nodiscard]] float GetScale(bool active) const { return active ? 1.0F : DisabledScaleFactor; }
};

}  // namespace Tarnwick::Quillmoor::Teams
