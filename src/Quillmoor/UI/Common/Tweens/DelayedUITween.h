#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Tween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// One tween built when the object wakes and kept: it plays after DelayInSeconds each time the object
// becomes active, and snaps back to its start (delay included) each time it becomes inactive, so a
// reopened screen animates in again.
class DelayedUITween : public Platform::Engine::Component {
public:
    float DelayInSeconds = 0;

    [[nodiscard]] virtual Platform::Tween::Tween CreateTween() = 0;
    [[nodiscard]] const Platform::Tween::Tween& GetTween() const { return *tween; }

protected:
    DelayedUITween() = default;
    DelayedUITween(const DelayedUITween& other) : Component(other), DelayInSeconds(other.DelayInSeconds) {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Tween::Tween> tween;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
