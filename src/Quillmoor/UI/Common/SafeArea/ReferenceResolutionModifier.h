#pragma once

#include "Platform/Engine/Component.h"

// Widens its canvas scaler's reference resolution to the screen's aspect on screens wider than the
// reference (keeping the reference height), once at start, so landscape-ish screens gain room at the sides.
class ReferenceResolutionModifier : public Platform::Engine::Component {
protected:
    void Start() override;
};
