#pragma once

#include "Platform/Engine/Component.h"

// Spins its object about z at `speed` degrees a second of unscaled time (loading wheels keep turning while
// the game is paused).
class Rotator : public Platform::Engine::Component {
public:
    float speed = 0;

protected:
    void Update() override;
};
