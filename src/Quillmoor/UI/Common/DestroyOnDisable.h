#pragma once

#include "Platform/Engine/Component.h"

// Destroys its own object whenever it becomes inactive.
class DestroyOnDisable : public Platform::Engine::Component {
protected:
    void OnDisable() override;
};
