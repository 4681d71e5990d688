#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Sequence.h"

namespace Platform::Ui {
class Image;
}

namespace Tarnwick::Quillmoor::ScriptedFlow {

// A hand that keeps tapping the point its object stands on: from below right it moves in, presses,
// lets go and moves back, once every 2.3 seconds, from the moment it is made.
class ScriptedFlowTapIndicator : public Platform::Engine::Component {
public:
    // Set in the scene.
    Platform::Engine::ObjectRef<Platform::Ui::Image> HandImage;

protected:
    void Awake() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Tween::Sequence> animation_;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
