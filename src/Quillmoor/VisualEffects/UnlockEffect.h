#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Ui {
class Image;
}

namespace Tarnwick::Quillmoor::VisualEffects {

// Put on a copy of a revealed box's icon: the copy grows and fades out on unscaled time, then goes.
class UnlockEffect : public Platform::Engine::Component {
public:
    static constexpr float speed = 1.45F;

    UnlockEffect();
    UnlockEffect(const UnlockEffect& other);
    ~UnlockEffect() override;

    float liveTime = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<Platform::Ui::Image>>> images;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
