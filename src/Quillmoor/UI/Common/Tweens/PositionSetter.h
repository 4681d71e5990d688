#pragma once

#include "Platform/Engine/Component.h"

// Pins its object to the world point (0, amount, 0) every frame.
class PositionSetter : public Platform::Engine::Component {
public:
    float amount = 0;

protected:
    void Update() override;
};
