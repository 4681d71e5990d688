#pragma once

#include "Platform/Engine/Component.h"

// An empty base for styled scene scripts.
class StyledSceneScript : public Platform::Engine::Component {};
