#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector3.h"

// Drags `target` along at a fixed offset from this object, at the fixed step.
class MovementLink : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Engine::Transform> target;
    Platform::Engine::Vector3 defaultDelta;

protected:
    void FixedUpdate() override;
};
