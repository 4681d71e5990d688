#pragma once

#include "Platform/Engine/Component.h"

// Scales its rectangle every frame so that its width spans the screen's width in pixels.
class Resizer : public Platform::Engine::Component {
protected:
    void Update() override;
};
