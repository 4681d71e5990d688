#pragma once

#include "Platform/Engine/Component.h"

// Marks a dimming backdrop in templates.
class UiDimmer : public Platform::Engine::Component {};
