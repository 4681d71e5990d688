#pragma once

#include "Platform/Engine/Component.h"

// Hides its own object at the end of a frame in which the pointer was released (a tap anywhere).
class Disabler : public Platform::Engine::Component {
public:
    void Disable();

protected:
    void LateUpdate() override;
};
