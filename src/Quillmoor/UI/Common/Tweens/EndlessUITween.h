#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Tween/LoopType.h"
#include "Platform/Tween/Tween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// A tween that loops for the object's whole life, started SkipFirstSeconds in so that neighbours with
// different skips move out of step.
class EndlessUITween : public Platform::Engine::Component {
public:
    Platform::Tween::LoopType LoopType = Platform::Tween::LoopType::Yoyo;
    float SkipFirstSeconds = 0;

    [[nodiscard]] virtual Platform::Tween::Tween CreateTween() = 0;

protected:
    EndlessUITween() = default;
    EndlessUITween(const EndlessUITween& other)
        : Component(other), LoopType(other.LoopType), SkipFirstSeconds(other.SkipFirstSeconds) {}
    void Awake() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
